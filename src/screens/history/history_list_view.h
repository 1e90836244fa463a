#pragma once

#include <QListView>

// The list of the incidents and logs pages: flat rows painted by a delegate, no selection
// highlight (the focused row is marked), hover tracking, smooth scrolling. The context-menu key
// and Shift+F10 ask for the current row's actions, Delete asks to delete it.
class HistoryListView : public QListView {
    Q_OBJECT
public:
    explicit HistoryListView(QWidget* parent = nullptr);

signals:
    // globalPos: where a menu for the row should open.
    void actionsRequested(const QModelIndex& index, const QPoint& globalPos);
    void deleteRequested(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
