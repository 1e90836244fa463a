/*
 * Lays out and draws one list row from the right edge inwards: drag handle, status label,
 * acknowledge button, then the text in the space left beside the status mark. Each rectangle is
 * derived from the one to its right, so a change to one shifts those after it. handleRect serves
 * both the painting and the view's test of where a drag may start, which keeps the two in step.
 * Texts and status are read from the model by role, while the dragged row, the reorder switch and
 * the animation phase come from state_. paint and paintDragged share paintContent, so the carried
 * row shows the same content as the resting one.
 */
#include "service_row_delegate.h"

#include "active_theme.h"
#include "service_list_model.h"
#include "service_status_style.h"
#include "services_icons.h"
#include "status_indicator.h"
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kPadding = 16;
constexpr int kHandleWidth = 48; // 24-unit icon, 12 units around it
constexpr int kButtonSide = 40;

QFont titleFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(15);
    font.setWeight(QFont::Medium);
    return font;
}

QFont subtitleFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(13);
    return font;
}

} // namespace

// Must agree with the text block in paintContent: one title line and at most three subtitle lines,
// with 10 pixels above and below. A fourth subtitle line there would need a larger factor here.
// Only the font matters, not the index.
int ServiceRowDelegate::rowHeight(const QFont& base) {
    return 2 * 10 + QFontMetrics(titleFont(base)).height() +
           3 * QFontMetrics(subtitleFont(base)).height();
}

QSize ServiceRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {qMax(option.rect.width(), 200), rowHeight(option.font)};
}

// The result is the last pixel the label may use, as QRect::right() is inclusive. In a row 600
// wide starting at 0, right() is 599: with reordering on the label ends at 551 and the handle
// begins at 552, otherwise it ends at 583.
int ServiceRowDelegate::labelRight(const QRect& item) const {
    return state_.reorderEnabled ? item.right() - kHandleWidth : item.right() - kPadding;
}

// As wide as the text plus 2 pixels of slack, but at most a third of the row, so a long
// translation cannot crowd out the title. The font has to be the one paintContent draws the label
// with, or the text would be cut or misplaced.
QRect ServiceRowDelegate::labelRect(const QRect& item, const QModelIndex& index) const {
    const QFontMetrics metrics(statusLabelFont(QFont()));
    const int width = qMin(
        metrics.horizontalAdvance(index.data(ServiceListModel::StatusLabelRole).toString()) + 2,
        item.width() / 3);
    const int right = labelRight(item);
    return QRect(right - width + 1, item.top(), width, item.height());
}

// Empty unless an alarm is pending, which paintContent takes as the sign to give the space to the
// text. With the label starting at 524 the button covers 476 to 515, leaving 8 pixels between
// them.
QRect ServiceRowDelegate::acknowledgeRect(const QRect& item, const QModelIndex& index) const {
    if (!index.data(ServiceListModel::AlarmPendingRole).toBool()) {
        return {};
    }
    const QRect label = labelRect(item, index);
    return QRect(label.left() - 8 - kButtonSide, item.center().y() - kButtonSide / 2 + 1,
                 kButtonSide, kButtonSide);
}

// An empty rectangle contains no point, so with reordering off no drag can start from the row. The
// square is as wide as the strip that labelRight keeps free.
QRect ServiceRowDelegate::handleRect(const QRect& item, const QModelIndex&) const {
    if (!state_.reorderEnabled) {
        return {};
    }
    return QRect(item.right() - kHandleWidth + 1, item.center().y() - kHandleWidth / 2 + 1,
                 kHandleWidth, kHandleWidth);
}

void ServiceRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const ColorScheme& scheme = activeColorScheme();
    const QRect rect = option.rect;
    painter->save();
    if (index.row() == state_.dragRow) {
        // The row's place while it is carried elsewhere.
        QColor fill = scheme.surfaceContainerHighest;
        fill.setAlphaF(0.35);
        painter->fillRect(rect, fill);
        // This early exit needs its own restore to balance the save above.
        painter->restore();
        return;
    }
    const bool hovered = option.state & QStyle::State_MouseOver;
    if (hovered) {
        QColor tint = scheme.onSurface;
        tint.setAlphaF(0.04);
        painter->fillRect(rect, tint);
    }
    // The focus ring appears only in the active window. Its 2-pixel pen is centred on a path 2
    // pixels inside the row, so the stroke stays within the row and is not cut off by its
    // neighbours.
    if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_Active)) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(scheme.primary, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(rect).adjusted(2, 2, -2, -2), 6, 6);
    }
    paintContent(*painter, rect, index, option.font);
    // Manual order: a hairline under every row; sorted: dividers between rows.
    QColor line = scheme.outlineVariant;
    const int rows = index.model()->rowCount();
    if (state_.reorderEnabled) {
        line.setAlphaF(0.6);
        painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), line);
    } else if (index.row() < rows - 1) {
        // The last row gets no divider: of 5 rows, 0 to 3 have one.
        painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), line);
    }
    painter->restore();
}

// Changes the painter's font and pen without putting them back; both callers wrap it in save and
// restore.
void ServiceRowDelegate::paintContent(QPainter& painter, const QRect& rect,
                                      const QModelIndex& index, const QFont& base) const {
    const ColorScheme& scheme = activeColorScheme();
    const auto status = ServiceStatus(index.data(ServiceListModel::DisplayedStatusRole).toInt());
    const QRectF indicator(rect.left() + kPadding, rect.center().y() - kIndicatorSize / 2.0 + 0.5,
                           kIndicatorSize, kIndicatorSize);
    paintStatusIndicator(painter, indicator, status, scheme, state_.phaseMs);
    // Records that a running check was drawn. The flag is only raised here, not cleared.
    if (status == ServiceStatus::checking) {
        state_.spinnerPainted = true;
    }

    // Trailing controls, right to left.
    const QRect handle = handleRect(rect, index);
    if (!handle.isEmpty()) {
        paintGlyph(painter, ServicesIcons::dragIndicator, handle, scheme.outline, 24);
    }
    const QRect label = labelRect(rect, index);
    painter.setFont(statusLabelFont(QFont()));
    painter.setPen(statusColor(status, scheme));
    const QString labelText = index.data(ServiceListModel::StatusLabelRole).toString();
    painter.drawText(label, Qt::AlignVCenter | Qt::AlignRight,
                     painter.fontMetrics().elidedText(labelText, Qt::ElideRight, label.width()));
    const QRect acknowledge = acknowledgeRect(rect, index);
    int textRight = label.left() - 12;
    if (!acknowledge.isEmpty()) {
        paintAcknowledge(painter, acknowledge, false);
        textRight = acknowledge.left() - 8;
    }

    // Title and subtitle lines, centred vertically as a block.
    QStringList lines;
    // Without a name the title already is host:port, so the line would repeat it.
    if (index.data(ServiceListModel::HasNameRole).toBool()) {
        lines.append(index.data(ServiceListModel::TargetRole).toString());
    }
    for (int role : {ServiceListModel::LastCheckTextRole, ServiceListModel::LatencyTextRole}) {
        const QString line = index.data(role).toString();
        // Empty texts take no line, so the block below gets shorter and stays centred instead of
        // leaving a hole.
        if (!line.isEmpty()) {
            lines.append(line);
        }
    }
    const QFont title = titleFont(base);
    const QFont subtitle = subtitleFont(base);
    const QFontMetrics titleMetrics(title);
    const QFontMetrics subtitleMetrics(subtitle);
    const int left = int(indicator.right()) + 16;
    // In a very narrow row the controls can reach past the text's left edge; the width then stops
    // at 0 instead of going negative.
    const int width = qMax(0, textRight - left);
    const int blockHeight = titleMetrics.height() + int(lines.size()) * subtitleMetrics.height();
    // With a title 18 high and subtitles 16 high the row is 86: three lines make a block of 66
    // starting 10 down, one line a block of 34 starting 26 down.
    int y = rect.top() + (rect.height() - blockHeight) / 2;
    painter.setFont(title);
    painter.setPen(scheme.onSurface);
    painter.drawText(
        QRect(left, y, width, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
        titleMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, width));
    y += titleMetrics.height();
    painter.setFont(subtitle);
    painter.setPen(scheme.onSurfaceVariant);
    for (const QString& line : lines) {
        painter.drawText(QRect(left, y, width, subtitleMetrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         subtitleMetrics.elidedText(line, Qt::ElideRight, width));
        y += subtitleMetrics.height();
    }
}

void ServiceRowDelegate::paintDragged(QPainter* painter, const QRect& rect,
                                      const QModelIndex& index) const {
    const ColorScheme& scheme = activeColorScheme();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Lifted: a soft shadow under a row on the high container colour.
    for (int i = 6; i > 0; --i) {
        QColor shadow = scheme.shadow;
        shadow.setAlphaF(0.035);
        painter->setPen(Qt::NoPen);
        painter->setBrush(shadow);
        painter->drawRoundedRect(QRectF(rect).adjusted(-i, -i + 3, i, i + 3), 4 + i, 4 + i);
    }
    // The pen is still off from the loop, so the row's background gets no outline.
    painter->setBrush(scheme.surfaceContainerHigh);
    painter->drawRoundedRect(QRectF(rect), 4, 4);
    paintContent(*painter, rect, index, painter->font());
    painter->restore();
}
