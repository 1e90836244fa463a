#pragma once

#include "service_item_delegate.h"
#include <QElapsedTimer>
#include <QListView>
#include <QTimer>
#include <functional>
#include <optional>
#include <utility>

class MonitorEngine;
class ServiceListModel;

// What the services list and the services grid share: a click opens a service, the acknowledge
// button acknowledges its alarm, and in manual order a service is reordered by dragging it with
// the mouse (auto-scrolling in the edge zones) or by Ctrl+Up / Ctrl+Down. The drag is the view's
// own (no platform drag and drop): the copy under the pointer and the drop feedback are painted
// over the items. The subclasses say where a drag starts and where it drops.
// A check result changes one item: the view repaints it only when it is on screen, and finds
// that out from the range of rows on screen, worked out once per scroll or layout, so that a
// change off screen (or in a hidden view) costs the same whatever the number of items.
class ServiceItemView : public QListView {
    Q_OBJECT
public:
    // Auto-scroll: edge zones 72 deep, 18 units per 16 ms tick at the edge.
    static constexpr double kEdgeZone = 72;
    static constexpr double kFullSpeed = 18;
    static constexpr int kTickMs = 16;
    // Scroll step per tick for a pointer at y in an area of the given height (negative: up).
    static double autoScrollVelocityFor(double y, double height);

    ServiceItemView(MonitorEngine& engine, ServiceListModel* model, QWidget* parent = nullptr);

    ServiceListModel* serviceModel() const { return model_; }
    ServiceItemDelegate* serviceDelegate() const { return delegate_; }
    // Dragging to reorder is possible (manual order, and whatever the subclass asks for more).
    bool reorderEnabled() const { return paintState_.reorderEnabled; }
    bool dragging() const { return paintState_.dragRow >= 0; }
    int dragRow() const { return paintState_.dragRow; }
    double autoScrollVelocity() const { return velocity_; }
    bool autoScrolling() const { return autoScroll_.isActive(); }
    // One auto-scroll step (the timer's tick; tests call it to step virtual time).
    void autoScrollTick();
    // Room below the last item (for the floating add button).
    void setBottomPadding(int padding);
    int bottomPadding() const { return bottomPadding_; }
    // Opens the context menu of the current item (also the menu key and Shift+F10).
    void showItemMenu(const QPoint& viewportPos);
    // The first and last row that may be on screen (first > last: none).
    std::pair<int, int> rowsOnScreen() const;
    void doItemsLayout() override;

signals:
    // The user asked to open a service (click, Enter, the context menu).
    void openRequested(const QString& id, int position);

protected:
    void setItemDelegateOf(ServiceItemDelegate* delegate);
    // Subclass rules: whether a press at pos on index may begin a drag; the drop feedback for a
    // pointer at pos; the drop itself (moves the service in the engine).
    virtual bool dragStartsAt(const QPoint& pos, const QModelIndex& index) const = 0;
    virtual void updateDropTarget(const QPoint& pos) = 0;
    virtual void dropAt(const QPoint& pos) = 0;
    virtual void paintDropFeedback(QPainter& painter) = 0;
    virtual bool canReorder() const; // beyond manual order
    // Puts the padding around the items (the bottom padding included) into the view's margins.
    virtual void applyMargins();
    void refreshReorderEnabled();
    QPoint dragPointer() const { return pointer_; }
    void setTargetRow(int row);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = {}) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    MonitorEngine& engine_;
    ServiceListModel* model_;
    ServiceViewPaintState paintState_;

private:
    void beginDrag(const QPoint& pos);
    void endDrag();
    void updateAutoScroll(const QPoint& pos);
    void stopAutoScroll();
    void moveCurrentBy(int step);
    void acknowledge(const QModelIndex& index);
    void open(const QModelIndex& index);
    void forgetRowsOnScreen() { rowsOnScreen_.reset(); }
    // The first row whose item passes the test (false for all rows before it, true for all
    // after it), or rows when none does.
    int firstRowWhere(const std::function<bool(const QRect&)>& test, int rows) const;

    ServiceItemDelegate* delegate_ = nullptr;
    enum class Press { none, item, acknowledge, drag };
    Press press_ = Press::none;
    QPersistentModelIndex pressIndex_;
    QPoint pressPos_;
    QPoint pointer_;
    QPoint grabOffset_;
    QTimer autoScroll_;
    double velocity_ = 0;
    double scrollRemainder_ = 0;
    QTimer spinner_;
    QElapsedTimer phase_;
    int bottomPadding_ = 0;
    mutable std::optional<std::pair<int, int>> rowsOnScreen_;
};
