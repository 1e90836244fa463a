/*
 * Derives a complete application look from one seed colour and a brightness flag, and installs it.
 * buildTheme makes the colour scheme first, then a palette and a style sheet from that same
 * scheme, so widgets painted by either agree. applyTheme publishes the scheme and hands the other
 * two to the application. Translucent tints for disabled and selected states are computed from
 * scheme colours by alpha rather than stored.
 */
#include "theme.h"

#include "active_theme.h"
#include "material_icons.h"
#include "vigilo_style.h"
#include <QApplication>
#include <QStyleFactory>

namespace {

// Opaque colours become plain hex, for instance the seed gives "#009688". That form would lose an
// alpha value, so translucent colours are written as rgba() with all four channels as integers.
QString css(const QColor& color) {
    return color.alpha() == 255 ? color.name(QColor::HexRgb)
                                : QStringLiteral("rgba(%1,%2,%3,%4)")
                                      .arg(color.red())
                                      .arg(color.green())
                                      .arg(color.blue())
                                      .arg(color.alpha());
}

// Works on a copy, so the scheme's own colour keeps its alpha.
QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(alpha);
    return color;
}

QPalette paletteFor(const ColorScheme& s) {
    QPalette p;
    // Writes the colour to all groups: active, inactive and disabled. The disabled overrides
    // further down must therefore come after these calls, or they would be overwritten.
    const auto set = [&p](QPalette::ColorRole role, const QColor& color) {
        p.setColor(QPalette::All, role, color);
    };
    set(QPalette::Window, s.surface);
    set(QPalette::WindowText, s.onSurface);
    set(QPalette::Base, s.dark ? s.surfaceContainerLow : s.surfaceContainerLowest);
    set(QPalette::AlternateBase, s.surfaceContainer);
    set(QPalette::Text, s.onSurface);
    set(QPalette::PlaceholderText, s.onSurfaceVariant);
    set(QPalette::Button, s.surfaceContainerHigh);
    set(QPalette::ButtonText, s.onSurface);
    set(QPalette::BrightText, s.error);
    set(QPalette::Highlight, s.primary);
    set(QPalette::HighlightedText, s.onPrimary);
    set(QPalette::Link, s.primary);
    set(QPalette::LinkVisited, s.tertiary);
    set(QPalette::ToolTipBase, s.inverseSurface);
    set(QPalette::ToolTipText, s.onInverseSurface);
    set(QPalette::Light, s.surfaceContainerLowest);
    set(QPalette::Midlight, s.surfaceContainerHigh);
    set(QPalette::Mid, s.outlineVariant);
    set(QPalette::Dark, s.outline);
    set(QPalette::Shadow, s.shadow);
    // Disabled text is the normal text colour at 38 percent opacity and disabled fills are at 12
    // percent. The style sheet below uses the same two values, so both have to change together.
    const QColor disabledText = withAlpha(s.onSurface, 0.38);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, disabledText);
    }
    p.setColor(QPalette::Disabled, QPalette::Button, withAlpha(s.onSurface, 0.12));
    p.setColor(QPalette::Disabled, QPalette::Highlight, withAlpha(s.onSurface, 0.12));
    return p;
}

QString styleSheetFor(const ColorScheme& s) {
    using namespace ThemeMetrics;
    // A template whose %names are filled in from the table below. Rules with a #name apply just to
    // widgets with that object name, while the plain type rules reach every widget of that type in
    // the application. The zero-sized add-line and sub-line rules remove the scroll bars' arrow
    // buttons.
    QString sheet = QStringLiteral(R"(
QWidget#AppBar { background: %surface; border: none; border-bottom: 1px solid %outlineVariant; }
QLabel#AppBarTitle { font-size: %titlePx; font-weight: 600; color: %onSurface; }
QFrame#Card { background: %containerLow; border: 1px solid %outlineVariant; border-radius: %cardRadius; }
QFrame#Divider { background: %outlineVariant; border: none; }
QWidget#NavigationSurface { background: %containerLow; }
QLabel#ListTitle { font-size: %listPx; font-weight: 500; }
QScrollBar:vertical { background: transparent; width: %bar; margin: 0; }
QScrollBar:horizontal { background: transparent; height: %bar; margin: 0; }
QScrollBar::handle { background: %outline; border-radius: %barRadius; min-height: 24px; min-width: 24px; }
QScrollBar::handle:hover { background: %onSurfaceVariant; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QLineEdit, QPlainTextEdit, QSpinBox, QComboBox {
    border: 1px solid %outline; border-radius: %fieldRadius; padding: 4px 8px;
    background: %base; color: %onSurface; selection-background-color: %primary;
    selection-color: %onPrimary; }
QLineEdit:focus, QPlainTextEdit:focus, QSpinBox:focus, QComboBox:focus { border: 2px solid %primary; }
QComboBox { padding-right: 4px; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 24px;
    border: none; background: transparent; }
QComboBox::down-arrow { image: url(%comboArrow); width: 24px; height: 24px; }
QComboBox::down-arrow:disabled { image: url(%comboArrowDisabled); }
QComboBox QAbstractItemView { background: %container; color: %onSurface; outline: none;
    border: none; padding: 4px 0; }
QComboBox QAbstractItemView::item { min-height: 32px; padding: 0 12px; border: none;
    background: transparent; color: %onSurface; }
QComboBox QAbstractItemView::item:selected { background: %primaryOverlay; color: %onSurface; }
QPushButton { border-radius: %buttonRadius; padding: 6px 16px; border: none;
    background: %primary; color: %onPrimary; font-weight: 500; }
QPushButton:hover { background: %primaryHover; }
QPushButton:disabled { background: %disabledFill; color: %disabledText; }
QPushButton[flat="true"] { background: transparent; color: %primary; }
QPushButton[flat="true"]:hover { background: %primaryOverlay; }
QToolTip { background: %inverseSurface; color: %onInverseSurface; border: none; padding: 4px 8px; }
QMenu { background: %container; color: %onSurface; border: 1px solid %outlineVariant; padding: 6px 0; }
QMenu::item { padding: 8px 28px 8px 16px; min-width: 112px; }
QMenu::item:selected { background: %primaryOverlay; }
QMenu::separator { height: 1px; background: %outlineVariant; margin: 6px 0; }
)");
    // Style sheets take images by path only: the arrow is the icon font's, in the scheme's colours.
    const auto arrow = [](const QColor& color) {
        // The size of 24 matches the 24px width and height that the sheet gives the down-arrow.
        return MaterialIcons::imageFile(MaterialIcons::arrowDropDown, color, 24);
    };
    // lighter() takes a percentage: 110 makes the colour 10 percent brighter for the dark scheme,
    // 115 makes it 15 percent brighter for the light one.
    const QColor primaryHover = s.primary.lighter(s.dark ? 110 : 115);
    // Each placeholder in the template needs an entry here, since a name without one stays in the
    // sheet as literal text. "%base" repeats the dark/light choice of QPalette::Base and must stay
    // in step with it. "%barRadius" is half the bar's thickness, 8 / 2 = 4px, which gives the
    // handle fully round ends.
    const std::initializer_list<std::pair<const char*, QString>> values = {
        {"%surface", css(s.surface)},
        {"%outlineVariant", css(s.outlineVariant)},
        {"%onSurfaceVariant", css(s.onSurfaceVariant)},
        {"%onSurface", css(s.onSurface)},
        {"%outline", css(s.outline)},
        {"%containerLow", css(s.surfaceContainerLow)},
        {"%container", css(s.surfaceContainer)},
        {"%base", css(s.dark ? s.surfaceContainerLow : s.surfaceContainerLowest)},
        {"%primaryHover", css(primaryHover)},
        {"%primaryOverlay", css(withAlpha(s.primary, 0.12))},
        {"%primary", css(s.primary)},
        {"%onPrimary", css(s.onPrimary)},
        {"%disabledFill", css(withAlpha(s.onSurface, 0.12))},
        {"%disabledText", css(withAlpha(s.onSurface, 0.38))},
        {"%inverseSurface", css(s.inverseSurface)},
        {"%onInverseSurface", css(s.onInverseSurface)},
        {"%comboArrowDisabled", arrow(withAlpha(s.onSurface, 0.38))},
        {"%comboArrow", arrow(s.onSurfaceVariant)},
        {"%titlePx", QStringLiteral("%1px").arg(appBarTitlePixelSize)},
        {"%listPx", QStringLiteral("%1px").arg(listTitlePixelSize)},
        {"%cardRadius", QStringLiteral("%1px").arg(cardRadius)},
        {"%buttonRadius", QStringLiteral("%1px").arg(buttonRadius)},
        {"%fieldRadius", QStringLiteral("%1px").arg(fieldRadius)},
        {"%barRadius", QStringLiteral("%1px").arg(scrollBarThickness / 2)},
        {"%bar", QStringLiteral("%1px").arg(scrollBarThickness)},
    };
    // Longer names first in the table where one is a prefix of another.
    for (const auto& [name, value] : values) {
        // Replacement is plain text search over the whole sheet, in table order. Were "%primary"
        // replaced first, "%primaryHover" would become a hex colour followed by "Hover", and the
        // rule using it would be broken.
        sheet.replace(QLatin1String(name), value);
    }
    return sheet;
}

} // namespace

AppTheme buildTheme(bool dark) {
    AppTheme theme;
    // The scheme has to be filled in before the two calls below, which read it.
    theme.scheme = ColorScheme::fromSeed(QColor::fromRgb(kSeedColor), dark);
    theme.palette = paletteFor(theme.scheme);
    theme.styleSheet = styleSheetFor(theme.scheme);
    return theme;
}

void applyTheme(QApplication& app, const AppTheme& theme) {
    if (!qobject_cast<VigiloStyle*>(app.style())) {
        // The application takes ownership of the style.
        app.setStyle(new VigiloStyle());
    }
    // The scheme is published before the palette and the style sheet because setting those makes
    // widgets restyle and repaint. Code that reads the active scheme at that moment, such as the
    // settings switch, would otherwise still draw in the old colours.
    setActiveColorScheme(theme.scheme);
    app.setPalette(theme.palette);
    app.setStyleSheet(theme.styleSheet);
}
