#pragma once

#include <QStyledItemDelegate>

// Paints one incident row of the incidents page: the state symbol, the title with the
// acknowledged seal, the start and the duration, the actions button at the end, a one-pixel
// divider below. Pressing the actions button asks for the row's menu.
class IncidentRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Where the actions button of a row with this rectangle is.
    static QRect actionsButtonRect(const QRect& row);

signals:
    // globalPos: where the menu should open.
    void actionsRequested(const QModelIndex& index, const QPoint& globalPos);
};
