/*
 * Draws a service as a card in a grid cell, its contents stacked and centred as one block. The
 * rectangles passed in from outside are whole cells; tileIn cuts the card out of them, and
 * paintTile works on the card alone. paint chooses between the placeholder of the dragged tile and
 * the normal card, and lays the drop highlight over the card when it is the target. paintDragged
 * draws the same card above a shadow. Card size and mark size come from setTileMetrics, the drag
 * and animation state from state_.
 */
#include "service_tile_delegate.h"

#include "active_theme.h"
#include "service_list_model.h"
#include "service_status_style.h"
#include "services_icons.h"
#include "status_indicator.h"
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace {

constexpr qreal kRadius = 10;
constexpr int kButtonSide = 40;
constexpr int kHandleSide = 24;

QFont nameFont() {
    QFont font;
    font.setPixelSize(14);
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont smallFont() {
    QFont font;
    font.setPixelSize(12);
    return font;
}

// The text broken into at most maxLines lines of the width, the last one cut with an ellipsis.
QStringList wrapped(const QString& text, const QFont& font, int width, int maxLines) {
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    int consumed = 0;
    // The layout breaks all lines but the last; whatever is left then goes into one line with an
    // ellipsis. For maxLines 2 one line is broken here, for maxLines 1 none, and the whole text is
    // elided.
    while (lines.size() < maxLines - 1) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width);
        // A broken line keeps the space it was broken at; trimming it stops that space from
        // pushing the centred text aside.
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        consumed = line.textStart() + line.textLength();
    }
    layout.endLayout();
    const QString rest = text.mid(consumed).trimmed();
    // The second condition gives an empty text one empty line, so the result has at least one
    // entry.
    if (!rest.isEmpty() || lines.isEmpty()) {
        lines.append(QFontMetrics(font).elidedText(rest, Qt::ElideRight, width));
    }
    return lines;
}

} // namespace

// cell is the card without its gap, despite the name: 250 by 198 gives a size hint of 262 by 210,
// with the card 6 pixels in from the top left. The values are only stored; no new layout or
// repaint is asked for here.
void ServiceTileDelegate::setTileMetrics(QSize cell, int markSize) {
    cell_ = cell;
    markSize_ = markSize;
}

QSize ServiceTileDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return cell_ + QSize(12, 12); // the whole cell of the grid, gaps included
}

QRect ServiceTileDelegate::acknowledgeRect(const QRect& item, const QModelIndex& index) const {
    if (!index.data(ServiceListModel::AlarmPendingRole).toBool()) {
        return {};
    }
    const QRect tile = tileIn(item);
    return QRect(tile.left() + 2, tile.top() + 2, kButtonSide, kButtonSide);
}

// The area exists whenever reordering is on, even while paintTile leaves the glyph out because the
// tile is not highlighted. For a card whose last pixel column is 255 it covers 226 to 249, leaving
// 6 pixels free.
QRect ServiceTileDelegate::handleRect(const QRect& item, const QModelIndex&) const {
    if (!state_.reorderEnabled) {
        return {};
    }
    const QRect tile = tileIn(item);
    return QRect(tile.right() - 6 - kHandleSide + 1, tile.top() + 6, kHandleSide, kHandleSide);
}

void ServiceTileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const ColorScheme& scheme = activeColorScheme();
    const QRect tile = tileIn(option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (index.row() == state_.dragRow) {
        // The dragged tile's place.
        QColor fill = scheme.surfaceContainerHighest;
        fill.setAlphaF(0.35);
        painter->setPen(QPen(scheme.outlineVariant, 1));
        painter->setBrush(fill);
        painter->drawRoundedRect(QRectF(tile).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
        painter->restore();
        return;
    }
    // No tile counts as hovered while one is being dragged, so only the drop target stands out.
    const bool hovered = (option.state & QStyle::State_MouseOver) && state_.dragRow < 0;
    const bool focused =
        (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_Active);
    paintTile(*painter, tile, index, hovered, focused);
    // Painted after the card, as a translucent layer over its finished content.
    if (index.row() == state_.targetRow && state_.dragRow >= 0) {
        QColor fill = scheme.primary;
        fill.setAlphaF(0.12);
        painter->setPen(QPen(scheme.primary, 2));
        painter->setBrush(fill);
        painter->drawRoundedRect(QRectF(tile).adjusted(1, 1, -1, -1), kRadius, kRadius);
    }
    painter->restore();
}

// Expects the card, not the cell. Pen, brush and font are left changed, so callers save and
// restore the painter around it.
void ServiceTileDelegate::paintTile(QPainter& painter, const QRect& tile, const QModelIndex& index,
                                    bool highlighted, bool focused) const {
    const ColorScheme& scheme = activeColorScheme();
    const QRectF frame = QRectF(tile).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(highlighted ? scheme.primary : scheme.outlineVariant, focused ? 2 : 1));
    painter.setBrush(scheme.surfaceContainerLow);
    painter.drawRoundedRect(frame, kRadius, kRadius);
    if (focused) {
        painter.setPen(QPen(scheme.primary, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
    }
    QPainterPath clip;
    clip.addRoundedRect(frame, kRadius, kRadius);
    // Set only after the border is drawn: the path runs along the middle of the stroke and would
    // cut off its outer half. From here on, content too tall for the card is cut at the rounded
    // edge.
    painter.setClipPath(clip);

    const auto status = ServiceStatus(index.data(ServiceListModel::DisplayedStatusRole).toInt());
    const bool named = index.data(ServiceListModel::HasNameRole).toBool();
    const QRect content = tile.adjusted(12, 14, -12, -12);
    const QFont name = nameFont();
    const QFont small = smallFont();
    const QFont label = statusLabelFont(QFont());
    const QFontMetrics nameMetrics(name);
    const QFontMetrics smallMetrics(small);
    const QFontMetrics labelMetrics(label);
    // The name yields lines when the tile is short.
    const int fixed =
        markSize_ + 12 + (named ? 2 + smallMetrics.height() : 0) + 8 + labelMetrics.height() + 18;
    // With a mark of 54 and lines of 15 for the target, 16 for the label and 18 for the name, the
    // fixed part is 125. A card 198 high has 172 for content, and the 47 left hold two name lines;
    // below 36 only one is allowed.
    const int nameLines = content.height() - fixed >= 2 * nameMetrics.height() ? 2 : 1;
    const QStringList lines =
        wrapped(index.data(Qt::DisplayRole).toString(), name, content.width(), nameLines);
    const int height = fixed + int(lines.size()) * nameMetrics.height();
    // A block taller than the content area starts at its top, so the surplus is lost at the bottom
    // and the status mark stays visible.
    int y = content.top() + qMax(0, (content.height() - height) / 2);

    paintStatusIndicator(
        painter, QRectF(content.center().x() - markSize_ / 2.0 + 0.5, y, markSize_, markSize_),
        status, scheme, state_.phaseMs);
    if (status == ServiceStatus::checking) {
        state_.spinnerPainted = true;
    }
    y += markSize_ + 12;
    painter.setFont(name);
    painter.setPen(scheme.onSurface);
    for (const QString& line : lines) {
        painter.drawText(QRect(content.left(), y, content.width(), nameMetrics.height()),
                         Qt::AlignCenter, line);
        y += nameMetrics.height();
    }
    painter.setFont(small);
    if (named) {
        y += 2;
        painter.setPen(scheme.outline);
        painter.drawText(
            QRect(content.left(), y, content.width(), smallMetrics.height()), Qt::AlignCenter,
            smallMetrics.elidedText(index.data(ServiceListModel::TargetRole).toString(),
                                    Qt::ElideRight, content.width()));
        y += smallMetrics.height();
    }
    y += 8;
    painter.setFont(label);
    painter.setPen(statusColor(status, scheme));
    painter.drawText(
        QRect(content.left(), y, content.width(), labelMetrics.height()), Qt::AlignCenter,
        labelMetrics.elidedText(index.data(ServiceListModel::StatusLabelRole).toString(),
                                Qt::ElideRight, content.width()));
    y += labelMetrics.height();
    const QString latency = index.data(ServiceListModel::LatencyTextRole).toString();
    if (!latency.isEmpty()) {
        painter.setFont(small);
        painter.setPen(scheme.onSurfaceVariant);
        painter.drawText(QRect(content.left(), y, content.width(), 18), Qt::AlignCenter, latency);
    }

    // The rectangle methods apply tileIn themselves, so the card is moved back to its cell's
    // corner first: a card at (6, 6) becomes (0, 0), and tileIn gives (6, 6) again. The size may
    // stay the card's, because tileIn uses only the corner.
    const QRect cell = tile.translated(-6, -6);
    const QRect acknowledge = acknowledgeRect(cell, index);
    if (!acknowledge.isEmpty()) {
        paintAcknowledge(painter, acknowledge, false);
    }
    const QRect handle = handleRect(cell, index);
    if (!handle.isEmpty() && highlighted) {
        paintGlyph(painter, ServicesIcons::dragIndicator, handle, scheme.outline, 18);
    }
    // paint may still draw the drop highlight, whose stroke should not be clipped.
    painter.setClipping(false);
}

void ServiceTileDelegate::paintDragged(QPainter* painter, const QRect& rect,
                                       const QModelIndex& index) const {
    const ColorScheme& scheme = activeColorScheme();
    const QRect tile = tileIn(rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(0.92);
    // Eight nested layers build up towards the card, shifted down by 4: the largest reaches 4
    // pixels above it and 12 below.
    for (int i = 8; i > 0; --i) {
        QColor shadow = scheme.shadow;
        shadow.setAlphaF(0.03);
        painter->setPen(Qt::NoPen);
        painter->setBrush(shadow);
        painter->drawRoundedRect(QRectF(tile).adjusted(-i, -i + 4, i, i + 4), kRadius + i,
                                 kRadius + i);
    }
    // Drawn as highlighted, so the carried card keeps its accent border and, with reordering on,
    // its handle.
    paintTile(*painter, tile, index, true, false);
    painter->restore();
}
