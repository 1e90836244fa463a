/*
 * Puts a label over the bottom of the anchor's window, as a direct child found again by its object
 * name. show() removes the earlier label, creates the new one, starts its removal timer and
 * announces it. An event filter on the window keeps it in place when the window is resized.
 */
#include "transient_message.h"

#include "active_theme.h"
#include <QAccessible>
#include <QEvent>
#include <QTimer>

namespace {
const QString kObjectName = QStringLiteral("TransientMessage");
}

TransientMessage* TransientMessage::current(QWidget* anchor) {
    if (!anchor) {
        return nullptr;
    }
    return anchor->window()->findChild<TransientMessage*>(kObjectName, Qt::FindDirectChildrenOnly);
}

TransientMessage* TransientMessage::show(QWidget* anchor, const QString& text, int ms) {
    if (!anchor) {
        return nullptr;
    }
    // Deleted at once, not later, so current() cannot find the old message beside the new one.
    delete current(anchor);
    auto* message = new TransientMessage(text, anchor->window());
    message->QLabel::show();
    message->raise();
    // With the message as context, the timer's call is dropped if a newer message has deleted this
    // one first.
    QTimer::singleShot(ms, message, &QObject::deleteLater);
    QAccessibleEvent announce(message, QAccessible::Alert);
    QAccessible::updateAccessibility(&announce);
    return message;
}

TransientMessage::TransientMessage(const QString& text, QWidget* window) : QLabel(text, window) {
    setObjectName(kObjectName);
    setAccessibleName(text);
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    const ColorScheme& scheme = activeColorScheme();
    setStyleSheet(QStringLiteral("QLabel#TransientMessage { background: %1; color: %2; "
                                 "border-radius: 4px; padding: 12px 16px; }")
                      .arg(scheme.inverseSurface.name(), scheme.onInverseSurface.name()));
    window->installEventFilter(this);
    place();
}

bool TransientMessage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        place();
    }
    return QLabel::eventFilter(watched, event);
}

void TransientMessage::place() {
    QWidget* window = parentWidget();
    const int width = std::min(560, window->width() - 32);
    // Width first, as the height of wrapped text depends on it. A 400 px window gives 368 and x =
    // 16, a 1000 px one 560 and x = 220.
    setFixedWidth(width);
    adjustSize();
    move((window->width() - width) / 2, window->height() - height() - 16);
}
