/*
 * Lays out and paints a log row from the model's roles: glyph on the left, wrapped sentence beside
 * it, timestamp below. sizeHint() and paint() each measure the sentence with the same font, width
 * rule and wrap flag, so a change in one has to be made in the other, or text is cut off or leaves
 * a gap. The glyph and its colour follow from the entry's type and the active colour scheme, which
 * is read anew at each paint.
 */
#include "log_row_delegate.h"

#include "active_theme.h"
#include "history_icons.h"
#include "log_list_model.h"
#include "models/enums.h"
#include "row_painting.h"
#include <QAbstractItemView>
#include <QPainter>

using namespace RowPainting;

namespace {

constexpr int kRowPaddingV = 10;

// Sentences can be long: regular weight, a little smaller than a title.
QFont sentenceFont(const QWidget* widget) {
    QFont font = titleFont(widget);
    font.setPixelSize(14);
    font.setWeight(QFont::Normal);
    return font;
}

struct TypeLook {
    char32_t glyph;
    QColor color;
};

// The switch has no default, so a compiler can warn when a LogType is left out; a value that
// matches no case gets the neutral history symbol.
TypeLook lookOf(LogType type, const ColorScheme& scheme) {
    switch (type) {
    case LogType::serviceDown:
        return {HistoryIcons::error, scheme.error};
    case LogType::serviceUp:
        return {HistoryIcons::checkCircle, HistoryIcons::green(scheme)};
    case LogType::networkDown:
        return {HistoryIcons::wifiOff, HistoryIcons::orange(scheme)};
    case LogType::monitoringStarted:
        return {HistoryIcons::playCircle, scheme.outline};
    case LogType::monitoringStopped:
        return {HistoryIcons::stopCircle, scheme.outline};
    case LogType::internetDown:
        return {HistoryIcons::globeOff, HistoryIcons::orange(scheme)};
    case LogType::internetUp:
        return {HistoryIcons::globe, HistoryIcons::green(scheme)};
    case LogType::servicePaused:
        return {HistoryIcons::pauseCircle, scheme.outline};
    }
    return {HistoryIcons::history, scheme.outline};
}

} // namespace

LogRowDelegate::LogRowDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view) {}

// What remains right of the glyph: a 400 px row gives 400 - 56 - 16 = 328. The floor of 80 keeps a
// positive width to wrap in when the list is very narrow.
int LogRowDelegate::textWidth(int rowWidth) const {
    return std::max(80, rowWidth - kTextLeft - kSidePadding);
}

QSize LogRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int rowWidth = view_->viewport()->width();
    const QFontMetrics title(sentenceFont(option.widget));
    const QFontMetrics subtitle(subtitleFont(option.widget));
    // The height of 10'000 is just ample room; the width alone makes the text wrap.
    const QRect text = title.boundingRect(QRect(0, 0, textWidth(rowWidth), 10'000),
                                          Qt::TextWordWrap, index.data().toString());
    // Padding above and below, the sentence, a 2 px gap and the timestamp line; paint() places its
    // rectangles by the same sums.
    return QSize(rowWidth, 2 * kRowPaddingV + text.height() + 2 + subtitle.height());
}

void LogRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    const ColorScheme& scheme = activeColorScheme();
    // paintBackground() changes the pen and brush of a focused row; save() and restore() keep
    // that, and the fonts set here, from reaching the next row.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    paintBackground(painter, option, index.row() == index.model()->rowCount() - 1);
    const QRect r = option.rect;
    const TypeLook look =
        lookOf(static_cast<LogType>(index.data(LogListModel::TypeRole).toInt()), scheme);
    paintGlyph(
        painter, look.glyph, look.color,
        QRect(r.left() + kSidePadding, r.center().y() - kIconSize / 2, kIconSize, kIconSize));

    const QFont titleF = sentenceFont(option.widget);
    const QFontMetrics title(titleF);
    const int width = textWidth(r.width());
    const QString text = index.data().toString();
    const QRect textRect = title.boundingRect(QRect(0, 0, width, 10'000), Qt::TextWordWrap, text);
    painter->setFont(titleF);
    painter->setPen(scheme.onSurface);
    painter->drawText(QRect(r.left() + kTextLeft, r.top() + kRowPaddingV, width, textRect.height()),
                      Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    painter->setFont(subtitleFont(option.widget));
    painter->setPen(scheme.onSurfaceVariant);
    const QFontMetrics subtitle(painter->font());
    painter->drawText(QRect(r.left() + kTextLeft, r.top() + kRowPaddingV + textRect.height() + 2,
                            width, subtitle.height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(LogListModel::TimestampTextRole).toString());
    painter->restore();
}
