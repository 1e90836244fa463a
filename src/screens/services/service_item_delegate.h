#pragma once

#include <QStyledItemDelegate>

class AppLocalizations;
struct ColorScheme;

// What the views tell their delegate about the moment: whether services can be dragged, the row
// being dragged and the one it hovers over, and the spinners' phase.
struct ServiceViewPaintState {
    bool reorderEnabled = false;
    int dragRow = -1;
    int targetRow = -1;
    qint64 phaseMs = 0;
    // Set by the delegate when it drew a spinner, so that the view keeps animating.
    mutable bool spinnerPainted = false;
};

// What the list rows and the grid tiles share: the status mark and label, the acknowledge-alarm
// button and the drag handle (hit areas for the views, tool-tips for the pointer).
class ServiceItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ServiceItemDelegate(const ServiceViewPaintState& state, QObject* parent = nullptr);

    // Hit areas inside an item's rectangle; empty when the item shows no such control.
    virtual QRect acknowledgeRect(const QRect& item, const QModelIndex& index) const = 0;
    virtual QRect handleRect(const QRect& item, const QModelIndex& index) const = 0;
    // The copy of an item that follows the pointer while it is dragged.
    virtual void paintDragged(QPainter* painter, const QRect& rect,
                              const QModelIndex& index) const = 0;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    const AppLocalizations& textsOf(const QModelIndex& index) const;
    static void paintGlyph(QPainter& painter, char32_t glyph, const QRectF& box,
                           const QColor& color, int pixelSize);
    // The status label: bold, in the status colour, elided to width; returns the width used.
    static QFont statusLabelFont(const QFont& base);
    static void paintAcknowledge(QPainter& painter, const QRect& button, bool hovered);

    const ServiceViewPaintState& state_;
};
