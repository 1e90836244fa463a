/*
 * Holds what the service delegates share: drawing icon glyphs and the acknowledge button, the
 * status label's font, and the tooltips. helpEvent asks acknowledgeRect and handleRect where the
 * button and the drag handle lie in an item, so the tips follow the geometry those two return.
 */
#include "service_item_delegate.h"

#include "active_theme.h"
#include "l10n/app_localizations.h"
#include "material_icons.h"
#include "service_list_model.h"
#include "services_icons.h"
#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

ServiceItemDelegate::ServiceItemDelegate(const ServiceViewPaintState& state, QObject* parent)
    : QStyledItemDelegate(parent), state_(state) {}

const AppLocalizations& ServiceItemDelegate::textsOf(const QModelIndex& index) const {
    // The cast is unchecked: the index must be valid and come straight from a ServiceListModel,
    // not from a proxy model.
    return static_cast<const ServiceListModel*>(index.model())->texts();
}

void ServiceItemDelegate::paintGlyph(QPainter& painter, char32_t glyph, const QRectF& box,
                                     const QColor& color, int pixelSize) {
    // Keeps the icon font and pen from leaking into the caller's later drawing.
    painter.save();
    painter.setFont(MaterialIcons::font(pixelSize));
    painter.setPen(color);
    // A code point above U+FFFF needs two QChars, which fromUcs4 takes care of.
    painter.drawText(box, Qt::AlignCenter, QString::fromUcs4(&glyph, 1));
    painter.restore();
}

QFont ServiceItemDelegate::statusLabelFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(13);
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
    return font;
}

void ServiceItemDelegate::paintAcknowledge(QPainter& painter, const QRect& button, bool hovered) {
    if (hovered) {
        QColor tint = activeColorScheme().onSurface;
        tint.setAlphaF(0.08);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        // The inset makes the circle 4 pixels smaller than the button in each direction.
        painter.drawEllipse(QRectF(button).adjusted(2, 2, -2, -2));
        painter.restore();
    }
    // Drawn after the tint so that the hover circle lies behind the glyph.
    paintGlyph(painter, ServicesIcons::notificationsOff, button, QColor(0xF4, 0x43, 0x36), 20);
}

bool ServiceItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                    const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip && index.isValid()) {
        const AppLocalizations& texts = textsOf(index);
        QString tip;
        // The button is tested first, so it wins if the two areas overlap.
        if (acknowledgeRect(option.rect, index).contains(event->pos())) {
            tip = texts.acknowledgeAlarm();
        } else if (handleRect(option.rect, index).contains(event->pos())) {
            tip = texts.dragToReorder();
        }
        if (!tip.isEmpty()) {
            QToolTip::showText(event->globalPos(), tip, view);
            return true;
        }
        // Removes a tip left over from the button or handle just left. Returning true without
        // calling the base class also keeps the model's own tooltip text from showing.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // Takes the other help events, such as What's This.
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
