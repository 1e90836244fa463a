/*
 * Turns key, mouse and focus events on a flat list into two requests, row actions and row
 * deletion, and leaves carrying them out to whoever listens. The current index ties the handlers
 * together: focus gives it a row, the keys act on it, and a context menu request moves it before
 * signalling. Selection plays no part.
 */
#include "history_list_view.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

HistoryListView::HistoryListView(QWidget* parent) : QListView(parent) {
    setObjectName(QStringLiteral("HistoryList"));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setResizeMode(QListView::Adjust);
    // The page's surface shows through, as under the placeholders' column.
    setStyleSheet(
        QStringLiteral("QListView#HistoryList { background: transparent; border: none; }"));
    viewport()->setAutoFillBackground(false);
}

void HistoryListView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey && current.isValid()) {
        const QRect row = visualRect(current);
        // The point lies near the row's lower right corner: right edge 799 and bottom edge 69 give
        // (751, 61) in the viewport.
        emit actionsRequested(current,
                              viewport()->mapToGlobal(QPoint(row.right() - 48, row.bottom() - 8)));
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Delete && current.isValid()) {
        emit deleteRequested(current);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void HistoryListView::contextMenuEvent(QContextMenuEvent* event) {
    // The mouse picks the row under the pointer, the keyboard the current row; a click on empty
    // space gives no valid index and so no signal.
    const QModelIndex index =
        event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()) : currentIndex();
    if (!index.isValid()) {
        return;
    }
    setCurrentIndex(index);
    emit actionsRequested(index, event->globalPos());
}

void HistoryListView::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    // Tabbing into the list lands on a row, so the keys above have one to act on.
    if (!currentIndex().isValid() && model() && model()->rowCount() > 0) {
        setCurrentIndex(model()->index(0, 0));
    }
}
