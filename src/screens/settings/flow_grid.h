#pragma once

#include <QList>
#include <QWidget>

class QGridLayout;

// Lays its items out in two equal columns (row by row, with a gap) or stacked in one. In automatic
// mode it takes two columns from a width threshold of its own; otherwise its owner decides.
// A full-width item spans both columns.
class FlowGrid : public QWidget {
    Q_OBJECT
public:
    // threshold 0: the owner calls setTwoColumns.
    FlowGrid(int gap, int threshold = 0, QWidget* parent = nullptr);

    void addItem(QWidget* item, bool fullWidth = false);
    void setTwoColumns(bool two);
    bool twoColumns() const { return two_; }
    // Items side by side share their bottom edge instead of their top edge.
    void setBottomAligned(bool bottom) { bottomAligned_ = bottom; }

signals:
    void twoColumnsChanged(bool two);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    struct Item {
        QWidget* widget;
        bool fullWidth;
    };
    QList<Item> items_;
    QGridLayout* grid_;
    int gap_;
    int threshold_;
    bool two_ = false;
    bool bottomAligned_ = false;
};
