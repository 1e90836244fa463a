/*
 * Places items from left to right, starts a new line when the next one no longer fits and centres
 * items vertically on their line. heightForWidth and setGeometry both run arrange, the first
 * without moving anything, so the height reported to the parent matches the later placement. The
 * layout owns the items in its list.
 */
#include "flow_layout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), gap_(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    // takeAt returns null once the list is empty, which ends the loop. Deleting a widget's item
    // leaves the widget itself alone.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

int FlowLayout::count() const {
    return int(items_.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    // value() gives null past the end, which Qt relies on when it walks a layout.
    return items_.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const {
    return {};
}

bool FlowLayout::hasHeightForWidth() const {
    return true;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_) {
        if (!item->isEmpty()) {
            // Takes the largest minimum in each direction, enough for one item per line; the real
            // height depends on the width.
            size = size.expandedTo(item->minimumSize());
        }
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const {
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    // Lines of items first, then each line placed with its items centred on the line.
    struct Line {
        QList<QLayoutItem*> items;
        int height = 0;
    };
    // Starting with one empty line keeps last() valid and makes a layout without items come out at
    // height 0 plus margins.
    QList<Line> lines(1);
    int x = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize hint = item->sizeHint();
        // A line's first item is taken even when too wide, or an empty line would precede it. With
        // width 200, gap 8 and items of 90, the second ends at 188 and fits; the third would end
        // at 286 and wraps.
        if (!lines.last().items.isEmpty() && x + hint.width() > area.width()) {
            lines.append(Line());
            x = 0;
        }
        lines.last().items.append(item);
        lines.last().height = qMax(lines.last().height, hint.height());
        x += hint.width() + gap_;
    }
    int y = area.top();
    for (const Line& line : lines) {
        int left = area.left();
        for (QLayoutItem* item : line.items) {
            const QSize hint = item->sizeHint();
            const int width = qMin(hint.width(), area.width());
            if (apply) {
                item->setGeometry(
                    QRect(left, y + (line.height - hint.height()) / 2, width, hint.height()));
            }
            left += width + gap_;
        }
        y += line.height + gap_;
    }
    const QMargins m = contentsMargins();
    // The loop adds a gap after the last line too: two lines of 30 with gap 8 reach 76, so the
    // height is 68.
    return y - gap_ - area.top() + m.top() + m.bottom();
}
