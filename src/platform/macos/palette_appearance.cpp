/*
 * Samples the palette once; a window lightness below 128 (of 255) means dark.
 */
#include "palette_appearance.h"

#include <QGuiApplication>
#include <QPalette>

QCoro::Task<> PaletteAppearance::start() {
    setDark(QGuiApplication::palette().color(QPalette::Window).lightness() < 128);
    co_return;
}
