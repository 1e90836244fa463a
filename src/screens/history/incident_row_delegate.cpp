/*
 * Paints incident rows and answers clicks and tooltips on the parts inside them, which are drawn
 * areas and not widgets. Painting and tooltips compute their rectangles with the same layout(),
 * and clicks use the same actionsButtonRect(), so what is drawn and what reacts coincide. Nothing
 * is stored between calls: the geometry is worked out again from the row rectangle, the fonts and
 * the incident. A click on the button only emits a signal with the place for a menu.
 */
#include "incident_row_delegate.h"

#include "active_theme.h"
#include "history_icons.h"
#include "incident_list_model.h"
#include "l10n/app_localizations.h"
#include "row_painting.h"
#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

using namespace RowPainting;

namespace {

constexpr int kButtonSize = 40;
constexpr int kSealSize = 18;

// The kind is tested first, so an ended internet incident shows the globe in both tabs, and only
// ended incidents of other kinds tell archived from current.
char32_t leadingGlyph(const Incident& incident) {
    if (incident.kind == IncidentKind::internet) {
        return incident.isOpen() ? HistoryIcons::globeOff : HistoryIcons::globe;
    }
    if (incident.isOpen()) {
        return HistoryIcons::error;
    }
    return incident.archived ? HistoryIcons::archiveBox : HistoryIcons::history;
}

// Row rectangles are in the coordinates of the view's viewport.
const QWidget* viewportOf(const QStyleOptionViewItem& option) {
    // When the option's widget is not an item view it is returned as it is, possibly null, so
    // callers test the result before mapping coordinates.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    return view ? view->viewport() : option.widget;
}

struct RowGeometry {
    QRect icon;
    QRect title;
    QRect seal; // empty unless acknowledged
    QRect start;
    QRect duration;
    QRect button;
};

// The one source of positions inside a row. The lines are stacked from the top padding down, and
// the heights added here must agree with the sum in sizeHint().
RowGeometry layout(const QStyleOptionViewItem& option, const QString& titleText,
                   bool acknowledged) {
    RowGeometry g;
    const QRect r = option.rect;
    g.button = IncidentRowDelegate::actionsButtonRect(r);
    g.icon = QRect(r.left() + kSidePadding, r.center().y() - kIconSize / 2, kIconSize, kIconSize);
    const QFontMetrics title(titleFont(option.widget));
    const QFontMetrics subtitle(subtitleFont(option.widget));
    const int left = r.left() + kTextLeft;
    const int right = g.button.left() - 8;
    int y = r.top() + kVerticalPadding;
    // The seal's 18 pixels and a gap of 6 are set aside before the title is measured, so a long
    // title cannot push the seal under the button. The lower bound of 0 covers rows too narrow for
    // any title.
    const int titleRoom = std::max(0, right - left - (acknowledged ? kSealSize + 6 : 0));
    g.title = QRect(left, y, titleRoom, title.height());
    if (acknowledged) {
        // The seal follows the text, not the title's whole area. With 276 pixels of title room, a
        // 100-pixel title puts the seal 107 pixels from the left edge of the text; a 400-pixel one
        // is cut to 276 and puts it at 282, ending at 300.
        const int titleWidth = std::min(title.horizontalAdvance(titleText) + 1, titleRoom);
        g.seal = QRect(left + titleWidth + 6, y + (title.height() - kSealSize) / 2, kSealSize,
                       kSealSize);
    }
    y += title.height() + 2;
    g.start = QRect(left, y, right - left, subtitle.height());
    y += subtitle.height();
    g.duration = QRect(left, y, right - left, subtitle.height());
    return g;
}

} // namespace

// For a row from x 0 to 799 the button spans 751 to 790. It depends on the row rectangle alone, so
// clicks can be tested without laying out the texts.
QRect IncidentRowDelegate::actionsButtonRect(const QRect& row) {
    return QRect(row.right() - 8 - kButtonSize, row.center().y() - kButtonSize / 2, kButtonSize,
                 kButtonSize);
}

// The height is the same for each row whatever its incident, which the uniform item sizes set by
// IncidentsPage rely on.
QSize IncidentRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    Q_UNUSED(index);
    const QFontMetrics title(titleFont(option.widget));
    const QFontMetrics subtitle(subtitleFont(option.widget));
    return QSize(320, 2 * kVerticalPadding + title.height() + 2 + 2 * subtitle.height());
}

void IncidentRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // The incident is read straight from the model by row, so the view must use IncidentListModel
    // itself; behind a proxy the cast fails and the row stays blank.
    const auto* model = qobject_cast<const IncidentListModel*>(index.model());
    if (!model) {
        return;
    }
    const Incident& incident = model->incidentAt(index.row());
    const ColorScheme& scheme = activeColorScheme();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintBackground(painter, option, index.row() == model->rowCount() - 1);

    const QString titleText = index.data(Qt::DisplayRole).toString();
    const RowGeometry g = layout(option, titleText, incident.acknowledged);
    paintGlyph(painter, leadingGlyph(incident), incident.isOpen() ? scheme.error : scheme.outline,
               g.icon);

    painter->setFont(titleFont(option.widget));
    painter->setPen(scheme.onSurface);
    const QFontMetrics titleMetrics(painter->font());
    painter->drawText(g.title, Qt::AlignLeft | Qt::AlignVCenter,
                      titleMetrics.elidedText(titleText, Qt::ElideRight, g.title.width()));
    if (!g.seal.isNull()) {
        paintGlyph(painter, HistoryIcons::checkSeal, scheme.primary, g.seal);
    }

    painter->setFont(subtitleFont(option.widget));
    painter->setPen(scheme.onSurfaceVariant);
    const QFontMetrics subtitle(painter->font());
    for (const auto& [rect, role] :
         {std::pair{g.start, int(IncidentListModel::StartTextRole)},
          std::pair{g.duration, int(IncidentListModel::DurationTextRole)}}) {
        painter->drawText(
            rect, Qt::AlignLeft | Qt::AlignVCenter,
            subtitle.elidedText(index.data(role).toString(), Qt::ElideRight, rect.width()));
    }

    // The option only says that the pointer is over the row, so whether it is over the button is
    // worked out from the global cursor position.
    if (option.state & QStyle::State_MouseOver) {
        const QPoint cursor =
            viewportOf(option) ? viewportOf(option)->mapFromGlobal(QCursor::pos()) : QPoint();
        if (g.button.contains(cursor)) {
            QColor hover = scheme.onSurface;
            hover.setAlphaF(0.08);
            painter->setPen(Qt::NoPen);
            painter->setBrush(hover);
            painter->drawEllipse(g.button);
        }
    }
    // Insetting the 40-pixel button by 8 on each side leaves a 24-pixel square for the symbol.
    paintGlyph(painter, HistoryIcons::moreVertical, scheme.onSurfaceVariant,
               g.button.adjusted(8, 8, -8, -8));
    painter->restore();
}

bool IncidentRowDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                      const QStyleOptionViewItem& option,
                                      const QModelIndex& index) {
    // The button acts on release, and returning true ends the handling there; other events go on
    // to the base class.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QRect button = actionsButtonRect(option.rect);
        if (mouse->button() == Qt::LeftButton && button.contains(mouse->position().toPoint())) {
            const QPoint at = viewportOf(option)
                                  ? viewportOf(option)->mapToGlobal(button.bottomLeft())
                                  : mouse->globalPosition().toPoint();
            emit actionsRequested(index, at);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool IncidentRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                    const QStyleOptionViewItem& option, const QModelIndex& index) {
    const auto* model = qobject_cast<const IncidentListModel*>(index.model());
    if (!model || !model->texts()) {
        return false;
    }
    const Incident& incident = model->incidentAt(index.row());
    const RowGeometry g =
        layout(option, index.data(Qt::DisplayRole).toString(), incident.acknowledged);
    QString tip;
    if (g.button.contains(event->pos())) {
        tip = model->texts()->incidentActions();
    } else if (!g.seal.isNull() && g.seal.contains(event->pos())) {
        tip = model->texts()->incidentAcknowledged();
    }
    // Away from the button and the seal, a tip still showing is hidden, and true keeps the event
    // from being handled further.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    // The row rectangle bounds the tip: Qt hides it once the pointer leaves that area.
    QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
    return true;
}
