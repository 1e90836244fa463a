#pragma once

#include <QCheckBox>

// An on/off switch with its label before it, the whole row clickable: a check box to the
// keyboard (Space toggles) and to assistive technology, drawn as a switch.
class SwitchRow : public QCheckBox {
    Q_OBJECT
public:
    explicit SwitchRow(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect(int width) const;

    static constexpr int kTrackWidth = 40;
    static constexpr int kTrackHeight = 22;
    static constexpr int kGap = 16;
    static constexpr int kRowHeight = 40;
};
