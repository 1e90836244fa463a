/*
 * Lays out and paints a tab bar entirely by itself, without calling the base class to paint. Equal
 * size hints and the expanding mode settle the tab rectangles, and paintEvent() then draws symbol,
 * label, focus tint and underline into them. Symbols are matched to tabs by position, so their
 * list must follow the order in which the tabs are added.
 */
#include "history_tab_bar.h"

#include "active_theme.h"
#include "row_painting.h"
#include <QPainter>
#include <QStyleOptionTab>

namespace {
constexpr int kHeight = 48;
constexpr int kGlyph = 20;
} // namespace

HistoryTabBar::HistoryTabBar(QWidget* parent) : QTabBar(parent) {
    setObjectName(QStringLiteral("HistoryTabs"));
    setExpanding(true);
    setDrawBase(false);
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(kHeight);
}

void HistoryTabBar::setGlyphs(QList<char32_t> glyphs) {
    glyphs_ = std::move(glyphs);
    update();
}

QSize HistoryTabBar::tabSizeHint(int index) const {
    Q_UNUSED(index);
    // Equal hints: the expanding bar then gives every tab the same share.
    return QSize(120, kHeight);
}

QSize HistoryTabBar::minimumTabSizeHint(int index) const {
    Q_UNUSED(index);
    return QSize(80, kHeight);
}

void HistoryTabBar::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    const ColorScheme& scheme = activeColorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The dividing line goes first, so that the selected tab's underline covers it.
    painter.fillRect(QRect(0, height() - 1, width(), 1), scheme.outlineVariant);
    QFont font = this->font();
    font.setPixelSize(14);
    font.setWeight(QFont::Medium);
    const QFontMetrics metrics(font);
    for (int i = 0; i < count(); ++i) {
        const QRect tab = tabRect(i);
        const bool selected = i == currentIndex();
        const QColor color = selected ? scheme.primary : scheme.onSurfaceVariant;
        if (hasFocus() && selected) {
            QColor focus = scheme.onSurface;
            focus.setAlphaF(0.10);
            painter.fillRect(tab, focus);
        }
        // The room left for text is the tab less symbol, gap and 16 pixels of margin: a 200-pixel
        // tab leaves 156.
        const QString text =
            metrics.elidedText(tabText(i), Qt::ElideRight, tab.width() - kGlyph - 8 - 16);
        const int groupWidth = kGlyph + 8 + metrics.horizontalAdvance(text);
        // Symbol and label are centred as one group: in a 200-pixel tab at x 0, a 72-pixel label
        // makes a group of 100, which starts at 99 - 50 = 49, with the text at 77.
        const int left = tab.center().x() - groupWidth / 2;
        // A tab without a symbol still draws its label, at the same offset.
        if (i < glyphs_.size()) {
            RowPainting::paintGlyph(&painter, glyphs_.at(i), color,
                                    QRect(left, tab.center().y() - kGlyph / 2, kGlyph, kGlyph));
        }
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QRect(left + kGlyph + 8, tab.top(), groupWidth, tab.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        if (selected) {
            painter.fillRect(QRect(tab.left(), tab.bottom() - 2, tab.width(), 3), scheme.primary);
        }
    }
}
