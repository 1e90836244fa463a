/*
 * Turns the active colour scheme into the settings widgets' style sheet, whose rules select mostly
 * by object name, and renews it when the palette changes. A widget passes its change events to
 * restyleOnPaletteChange, which compares the sheets, replaces an outdated one and then runs the
 * caller's repaint.
 */
#include "settings/settings_style.h"

#include "active_theme.h"
#include "theme.h"
#include <QEvent>
#include <QWidget>

namespace {

// Alpha is replaced, not multiplied, so a colour's own transparency is lost; white with 0.12 gives
// 255,255,255 and an alpha of about 0.12.
QString css(QColor color, double alpha = 1.0) {
    color.setAlphaF(alpha);
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF());
}

} // namespace

QString settingsStyleSheet() {
    const ColorScheme& s = activeColorScheme();
    // The first arg call fills %1 to %9 in one pass and leaves %10 for the second, so the order of
    // the calls matters. In the hover colour darker(105) divides brightness by 1.05, say 210 to
    // 200, while 90 lightens it for dark schemes.
    return QStringLiteral(
               "QLabel#Subdued { color: %1; }"
               "QLabel#FieldError { color: %2; }"
               "QLabel#SettingsHeading { font-size: 17px; font-weight: 600; color: %3; }"
               "QLabel#InfoHeading { font-size: 17px; font-weight: 500; color: %3; }"
               "QLabel#InfoBody { font-size: 14px; color: %3; }"
               "QLabel#LargeTitle { font-size: 24px; font-weight: 500; color: %3; }"
               "QLabel#MediumTitle { font-size: 17px; font-weight: 500; color: %3; }"
               "QPushButton#Tonal { background: %4; color: %5; }"
               "QPushButton#Tonal:hover { background: %6; }"
               "QPushButton#TextButton { background: transparent; color: %7; }"
               "QPushButton#TextButton:hover { background: %8; }"
               "QPushButton#TextButton:disabled, QPushButton#Tonal:disabled { color: %9; }"
               "QPushButton:focus { outline: none; border: 2px solid %10; }"
               "QToolButton#DeleteServer { border: none; border-radius: 18px; padding: 6px; }"
               "QToolButton#DeleteServer:hover { background: %8; }"
               "QToolButton#DeleteServer:focus { border: 2px solid %7; }"
               "QToolButton#BackButton { border: none; border-radius: 20px; padding: 8px; }"
               "QToolButton#BackButton:hover { background: %8; }"
               "QToolButton#BackButton:focus { border: 2px solid %7; }")
        .arg(css(s.onSurfaceVariant), css(s.error), css(s.onSurface), css(s.secondaryContainer),
             css(s.onSecondaryContainer), css(s.secondaryContainer.darker(s.dark ? 90 : 105)),
             css(s.primary), css(s.primary, 0.12), css(s.onSurface, 0.38))
        .arg(css(s.dark ? s.onPrimary : s.onSurface));
}

// The queued call is dropped if the widget is deleted first, so the captured pointer is not used
// afterwards.
void restyleOnPaletteChange(QWidget* widget, const QEvent* event, std::function<void()> repaint) {
    if (event->type() != QEvent::PaletteChange)
        return;
    // Later: the application is restyling every widget right now.
    QMetaObject::invokeMethod(
        widget,
        [widget, repaint = std::move(repaint)] {
            // An equal sheet is not set again, which spares restyling the widget and its children.
            if (const QString sheet = settingsStyleSheet(); widget->styleSheet() != sheet)
                widget->setStyleSheet(sheet);
            if (repaint)
                repaint();
        },
        Qt::QueuedConnection);
}
