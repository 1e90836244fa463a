/*
 * Turns mouse, keyboard and scroll events on a list of services into opening, acknowledging and
 * reordering them. A press records what was hit, a move past the drag distance makes it a drag,
 * and the release then opens, acknowledges or drops. Results leave through openRequested or calls
 * to the engine. The dragged row, the target row and the spinner phase sit in paintState_, from
 * which the delegate paints. The range of rows on screen is cached until a layout, scroll or
 * resize may have changed it. A subclass has to pass its delegate to setItemDelegateOf() before
 * mouse input arrives, since the press handler asks it for hit areas.
 */
#include "service_item_view.h"

#include "engine/monitor_engine.h"
#include "l10n/app_localizations.h"
#include "service_list_model.h"
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

// The speed grows linearly with the depth into an edge zone. With a height of 400, y = 36 gives
// -9, y = 0 gives -18 and y = 364 gives 9. It is not capped: a pointer 72 beyond the top edge
// gives -36. In an area too low for two zones the upper one wins, because it is tested first.
double ServiceItemView::autoScrollVelocityFor(double y, double height) {
    if (y < kEdgeZone) {
        return -(kEdgeZone - y) / kEdgeZone * kFullSpeed;
    }
    if (y > height - kEdgeZone) {
        return (y - (height - kEdgeZone)) / kEdgeZone * kFullSpeed;
    }
    return 0;
}

// Reordering stays disabled at the end of construction. A call to refreshReorderEnabled() here
// would reach the base canReorder() instead of the subclass's, so the first evaluation is left to
// setItemDelegateOf().
ServiceItemView::ServiceItemView(MonitorEngine& engine, ServiceListModel* model, QWidget* parent)
    : QListView(parent), engine_(engine), model_(model) {
    setModel(model);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    // dataChanged() relies on this: with equal sizes, new content in one item cannot move the
    // others.
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, move events would come only while a button is held, and the grab cursor
    // could not follow a free pointer.
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    autoScroll_.setInterval(kTickMs);
    connect(&autoScroll_, &QTimer::timeout, this, &ServiceItemView::autoScrollTick);
    // Single shot, so each paint has to ask for the next one. Once no painted item shows a
    // spinner, the animation stops by itself.
    spinner_.setSingleShot(true);
    spinner_.setInterval(40);
    connect(&spinner_, &QTimer::timeout, viewport(), qOverload<>(&QWidget::update));
    phase_.start();
    // Slots run in the order they were connected. The model connected in its constructor, so when
    // it uses this same engine it has already taken over the new sort mode by the time
    // manualOrder() is read.
    connect(&engine_, &MonitorEngine::settingsChanged, this,
            &ServiceItemView::refreshReorderEnabled);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(model_, signal, this, &ServiceItemView::refreshReorderEnabled);
    }
    // A reset makes the model read the sort mode again, so manual order may have been switched on
    // or off with it.
    connect(model_, &QAbstractItemModel::modelReset, this, &ServiceItemView::refreshReorderEnabled);
    // Rows that come, go or move change which rows are on screen.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(model_, signal, this, &ServiceItemView::forgetRowsOnScreen);
    }
    connect(model_, &QAbstractItemModel::rowsMoved, this, &ServiceItemView::forgetRowsOnScreen);
    connect(model_, &QAbstractItemModel::layoutChanged, this, &ServiceItemView::forgetRowsOnScreen);
    connect(model_, &QAbstractItemModel::modelReset, this, &ServiceItemView::forgetRowsOnScreen);
}

// The view does not take ownership of the delegate, which therefore has to live as long as the
// view uses it.
void ServiceItemView::setItemDelegateOf(ServiceItemDelegate* delegate) {
    delegate_ = delegate;
    setItemDelegate(delegate);
    refreshReorderEnabled();
}

bool ServiceItemView::canReorder() const {
    return true;
}

void ServiceItemView::refreshReorderEnabled() {
    const bool enabled = model_->manualOrder() && canReorder();
    if (enabled != paintState_.reorderEnabled) {
        // A drag cannot outlive the permission to reorder: it is cancelled without a drop, for
        // example when the sort mode changes while the button is held.
        if (!enabled && dragging()) {
            endDrag();
        }
        paintState_.reorderEnabled = enabled;
        viewport()->update();
    }
}

void ServiceItemView::setBottomPadding(int padding) {
    bottomPadding_ = padding;
    applyMargins();
}

void ServiceItemView::applyMargins() {
    // The margin makes the viewport itself smaller, so the room stays free at every scroll
    // position.
    setViewportMargins(0, 0, 0, bottomPadding_);
}

void ServiceItemView::setTargetRow(int row) {
    if (paintState_.targetRow != row) {
        paintState_.targetRow = row;
        viewport()->update();
    }
}

// Only records what was hit; the action follows on release. A left press on an item is not passed
// to QListView, so the base class starts no selection or drag handling of its own. pressIndex_ is
// persistent and follows the item if rows move before the release.
void ServiceItemView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    press_ = Press::none;
    pressIndex_ = index;
    pressPos_ = pos;
    if (event->button() != Qt::LeftButton || !index.isValid()) {
        QListView::mousePressEvent(event);
        return;
    }
    setCurrentIndex(index);
    setFocus(Qt::MouseFocusReason);
    // The button is tested before the drag area, so that it still works where the whole item can
    // start a drag.
    if (delegate_->acknowledgeRect(visualRect(index), index).contains(pos)) {
        press_ = Press::acknowledge;
    } else if (reorderEnabled() && dragStartsAt(pos, index)) {
        press_ = Press::drag;
    } else {
        press_ = Press::item;
    }
    event->accept();
}

void ServiceItemView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (dragging()) {
        // Kept for autoScrollTick(), which has to find the drop target again while the mouse
        // itself is still.
        pointer_ = pos;
        updateDropTarget(pos);
        updateAutoScroll(pos);
        viewport()->update();
        event->accept();
        return;
    }
    // With a start distance of 10, a move of 6 across and 4 down begins the drag. Anything shorter
    // stays a click, and the release opens the item.
    if (press_ == Press::drag && (event->buttons() & Qt::LeftButton) &&
        (pos - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        beginDrag(pos);
        event->accept();
        return;
    }
    // The grab cursor over whatever starts a drag.
    const QModelIndex index = indexAt(pos);
    // Requiring Press::none keeps the open hand away while a button is held on an item. An item
    // without a handle shows the arrow, even where dragStartsAt() would allow a drag.
    const bool grab = reorderEnabled() && index.isValid() && press_ == Press::none &&
                      !delegate_->handleRect(visualRect(index), index).isEmpty() &&
                      dragStartsAt(pos, index);
    viewport()->setCursor(grab ? Qt::OpenHandCursor : Qt::ArrowCursor);
    QListView::mouseMoveEvent(event);
}

void ServiceItemView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Cleared at once, so that no path below leaves an old press behind. A drag under way does not
    // depend on it, because dragging() looks at dragRow.
    const Press press = std::exchange(press_, Press::none);
    if (event->button() != Qt::LeftButton) {
        QListView::mouseReleaseEvent(event);
        return;
    }
    if (dragging()) {
        // The drag row and target row are still set when dropAt() is entered; endDrag() clears
        // them afterwards. A release outside the viewport drops nothing and just cancels.
        if (viewport()->rect().contains(pos)) {
            dropAt(pos); // ends the drag first
        }
        endDrag();
        event->accept();
        return;
    }
    const QModelIndex index = indexAt(pos);
    // Press and release have to hit the same item. A press on the acknowledge button that is
    // released elsewhere on the item does nothing, rather than opening the service.
    if (index.isValid() && index == pressIndex_) {
        if (press == Press::acknowledge &&
            delegate_->acknowledgeRect(visualRect(index), index).contains(pos)) {
            acknowledge(index);
        } else if (press == Press::item || press == Press::drag) {
            open(index);
        }
    }
    event->accept();
}

void ServiceItemView::keyPressEvent(QKeyEvent* event) {
    // endDrag() also clears press_, so letting go of the button after Escape does not open the
    // service.
    if (dragging() && event->key() == Qt::Key_Escape) {
        endDrag();
        return;
    }
    const QModelIndex current = currentIndex();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current.isValid()) {
            open(current);
            return;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The key counts as handled even when moveCurrentBy() refuses the move, as at the ends or
        // in a sorted view. The current item then stays where it is.
        if (ctrl && current.isValid()) {
            moveCurrentBy(event->key() == Qt::Key_Up ? -1 : 1);
            return;
        }
        break;
    case Qt::Key_F10:
        if (event->modifiers() & Qt::ShiftModifier) {
            showItemMenu(current.isValid() ? visualRect(current).center() : QPoint());
            return;
        }
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

// A right click first makes the item under the pointer current, because the menu acts on the
// current item. On empty space the current item is kept. From the keyboard the menu opens at the
// centre of that item.
void ServiceItemView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse) {
        const QModelIndex index = indexAt(viewport()->mapFrom(this, event->pos()));
        if (index.isValid()) {
            setCurrentIndex(index);
        }
        showItemMenu(viewport()->mapFrom(this, event->pos()));
    } else {
        const QModelIndex current = currentIndex();
        showItemMenu(current.isValid() ? visualRect(current).center() : QPoint());
    }
    event->accept();
}

void ServiceItemView::showItemMenu(const QPoint& viewportPos) {
    // menu.exec() runs an event loop in which services can move or disappear. The persistent index
    // follows its row or becomes invalid, which is why the actions check it again.
    const QPersistentModelIndex index = currentIndex();
    if (!index.isValid()) {
        return;
    }
    const AppLocalizations& texts = model_->texts();
    QMenu menu(this);
    menu.addAction(texts.editService(), this, [this, index] {
        if (index.isValid()) {
            open(index);
        }
    });
    if (index.data(ServiceListModel::AlarmPendingRole).toBool()) {
        menu.addAction(texts.acknowledgeAlarm(), this, [this, index] {
            if (index.isValid()) {
                acknowledge(index);
            }
        });
    }
    if (reorderEnabled()) {
        // Both move actions work on the item that is current when they are triggered, with the
        // same limits as moveCurrentBy().
        QAction* up = menu.addAction(texts.moveServiceUp(), this, [this] { moveCurrentBy(-1); });
        up->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
        up->setEnabled(index.row() > 0);
        QAction* down = menu.addAction(texts.moveServiceDown(), this, [this] { moveCurrentBy(1); });
        down->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
        down->setEnabled(index.row() < model_->rowCount() - 1);
    }
    menu.exec(viewport()->mapToGlobal(viewportPos));
}

// Moves the current service by one place; a step past either end is ignored.
void ServiceItemView::moveCurrentBy(int step) {
    const QModelIndex current = currentIndex();
    if (!reorderEnabled() || !current.isValid()) {
        return;
    }
    const int from = model_->positionOfRow(current.row());
    const int to = from + step;
    if (to < 0 || to >= model_->rowCount()) {
        return;
    }
    // The engine takes the target among the services before removal.
    engine_.reorderService(from, step > 0 ? to + 1 : to);
    // The index is read again because a row move in the model carries the current index to its new
    // row.
    scrollTo(currentIndex());
}

void ServiceItemView::acknowledge(const QModelIndex& index) {
    engine_.acknowledgeAlarm(index.data(ServiceListModel::IdRole).toString());
}

// Passes on the position in the stored list, not the row, since the two differ in a sorted view.
void ServiceItemView::open(const QModelIndex& index) {
    emit openRequested(index.data(ServiceListModel::IdRole).toString(),
                       index.data(ServiceListModel::PositionRole).toInt());
}

void ServiceItemView::beginDrag(const QPoint& pos) {
    const QModelIndex index = pressIndex_;
    if (!index.isValid()) {
        return;
    }
    // Measured from the press, not from the present pointer, so the copy does not jump by the
    // start distance. For an item at (0, 100) pressed at (30, 110) the offset is (30, 10), and a
    // pointer at (30, 125) puts the copy at (0, 115).
    grabOffset_ = pressPos_ - visualRect(index).topLeft();
    pointer_ = pos;
    // Makes dragging() true before the subclass is asked for a drop target.
    paintState_.dragRow = index.row();
    paintState_.targetRow = -1;
    viewport()->setCursor(Qt::ClosedHandCursor);
    updateDropTarget(pos);
    updateAutoScroll(pos);
    viewport()->update();
}

// May also be called when no drag is under way: the timer and press are reset anyway, while the
// cursor and the repaint are left alone.
void ServiceItemView::endDrag() {
    stopAutoScroll();
    press_ = Press::none;
    if (paintState_.dragRow >= 0 || paintState_.targetRow >= 0) {
        paintState_.dragRow = -1;
        paintState_.targetRow = -1;
        viewport()->unsetCursor();
        viewport()->update();
    }
}

void ServiceItemView::focusOutEvent(QFocusEvent* event) {
    QListView::focusOutEvent(event);
}

void ServiceItemView::updateAutoScroll(const QPoint& pos) {
    // The zones are measured from the edges of the whole view, bottom padding included, not from
    // those of the viewport.
    const QPoint inView = viewport()->mapTo(this, pos);
    velocity_ = autoScrollVelocityFor(inView.y(), height());
    if (velocity_ == 0) {
        // A running timer is not restarted, since each mouse move would otherwise put off the next
        // tick.
        stopAutoScroll();
    } else if (!autoScroll_.isActive()) {
        autoScroll_.start();
    }
}

void ServiceItemView::stopAutoScroll() {
    autoScroll_.stop();
    velocity_ = 0;
    scrollRemainder_ = 0;
}

// The scroll bar takes whole units, so the fraction is carried over. From 100 at a speed of 2.5,
// the first tick goes to 102 and keeps 0.5, the second reaches 105. Without the carry, a downward
// speed below 1 would never move. At either end of the range the remainder is dropped.
void ServiceItemView::autoScrollTick() {
    QScrollBar* bar = verticalScrollBar();
    const double wanted = bar->value() + velocity_ + scrollRemainder_;
    const int target = qBound(bar->minimum(), int(wanted), bar->maximum());
    scrollRemainder_ = (target == int(wanted)) ? wanted - target : 0;
    if (target != bar->value()) {
        bar->setValue(target);
        if (dragging()) {
            // The items have moved under a still pointer, so another one may now be the target.
            updateDropTarget(pointer_);
            viewport()->update();
        }
    }
}

void ServiceItemView::paintEvent(QPaintEvent* event) {
    // Phase and flag are set before the base class paints, because the delegate uses them during
    // that call.
    paintState_.phaseMs = phase_.elapsed();
    paintState_.spinnerPainted = false;
    QListView::paintEvent(event);
    // Created only after the base class has finished with its own painter, as a widget takes one
    // at a time. The dragged copy comes last and lies above the drop feedback.
    QPainter painter(viewport());
    if (dragging()) {
        paintDropFeedback(painter);
        const QModelIndex index = model_->index(paintState_.dragRow);
        const QRect rect(pointer_ - grabOffset_, visualRect(index).size());
        delegate_->paintDragged(&painter, rect, index);
    }
    if (paintState_.spinnerPainted && !spinner_.isActive()) {
        spinner_.start();
    }
}

void ServiceItemView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                  const QList<int>& roles) {
    if (!topLeft.isValid() || topLeft != bottomRight) {
        QListView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    // One item changed (a check result). The items all have the same size, whatever they show,
    // so nothing moves: the list view's own reaction (laying out every item again and repainting
    // them all) is left out; the item is repainted when it is on screen. Off screen or in a
    // hidden view only assistive technology is told.
    const int row = topLeft.row();
    // The range 0 to -1 matches no row, so a hidden view always takes the second branch and
    // triggers no layout.
    const auto [first, last] = isVisible() ? rowsOnScreen() : std::pair{0, -1};
    if (row >= first && row <= last) {
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles); // repaints the item
    } else if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(row);
        event.setLastRow(row);
        event.setFirstColumn(topLeft.column());
        event.setLastColumn(topLeft.column());
        QAccessible::updateAccessibility(&event);
    }
}

// Finds both ends by binary search and caches them. With 1000 rows of 60 pixels, scrolled by 150
// in a viewport 400 high, row 2 spans -30 to 29 and is the first, and row 10 starts at 450, so the
// last is 9. Partly visible rows count.
std::pair<int, int> ServiceItemView::rowsOnScreen() const {
    if (rowsOnScreen_) {
        return *rowsOnScreen_;
    }
    const int rows = model_->rowCount();
    if (rows == 0) {
        return {0, -1};
    }
    // Lays out the items now if a layout is pending (it would be before the next paint anyway).
    const_cast<ServiceItemView*>(this)->executeDelayedItemsLayout();
    const QRect firstItem = visualRect(model_->index(0));
    const QRect lastItem = visualRect(model_->index(rows - 1));
    if (!firstItem.isValid() || !lastItem.isValid()) {
        return {0, rows - 1}; // not laid out: every row may be on screen, ask again next time
    }
    const int height = viewport()->height();
    // Rows are laid out top to bottom (the grid fills a line before the next).
    const int first = firstRowWhere([](const QRect& item) { return item.bottom() >= 0; }, rows);
    const int last =
        firstRowWhere([height](const QRect& item) { return item.top() >= height; }, rows) - 1;
    // Stored only after the pending layout has run, because doItemsLayout() clears the cache.
    rowsOnScreen_ = std::pair{first, last};
    return *rowsOnScreen_;
}

// Halves the range each time, so 1000 rows need about ten tests. A row that passes stays in the
// range as a candidate; one that fails is excluded along with all before it.
int ServiceItemView::firstRowWhere(const std::function<bool(const QRect&)>& test, int rows) const {
    int low = 0;
    int high = rows; // the answer lies in [low, high]
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (test(visualRect(model_->index(middle)))) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

// Cleared a second time because something may ask for the range during the layout and cache
// rectangles that are about to change.
void ServiceItemView::doItemsLayout() {
    forgetRowsOnScreen();
    QListView::doItemsLayout();
    forgetRowsOnScreen();
}

// Changes of the scroll bar's value arrive here, those made by autoScrollTick() included.
void ServiceItemView::scrollContentsBy(int dx, int dy) {
    forgetRowsOnScreen();
    QListView::scrollContentsBy(dx, dy);
}

void ServiceItemView::updateGeometries() {
    forgetRowsOnScreen();
    QListView::updateGeometries();
}

// The viewport's height decides which row is the last on screen.
void ServiceItemView::resizeEvent(QResizeEvent* event) {
    forgetRowsOnScreen();
    QListView::resizeEvent(event);
}

void ServiceItemView::changeEvent(QEvent* event) {
    forgetRowsOnScreen(); // a new font or style may change the items' size
    QListView::changeEvent(event);
}

void ServiceItemView::showEvent(QShowEvent* event) {
    forgetRowsOnScreen();
    QListView::showEvent(event);
}
