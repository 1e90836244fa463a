#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// Paints one event-log row: the type's symbol in its colour, the entry's sentence (wrapped to
// the width of the list) and its time below, a one-pixel divider under it.
class LogRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit LogRowDelegate(QAbstractItemView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int textWidth(int rowWidth) const;

    QAbstractItemView* view_;
};
