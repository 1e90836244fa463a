#pragma once

#include <QColor>

// A Material-like colour scheme derived from one seed colour: tonal palettes of the seed's hue
// (primary, secondary, a neutral and a neutral variant), with the tones of the light and the
// dark scheme taken at fixed lightness levels (CIE L*).
struct ColorScheme {
    bool dark = false;
    QColor primary, onPrimary, primaryContainer, onPrimaryContainer;
    QColor secondary, onSecondary, secondaryContainer, onSecondaryContainer;
    QColor tertiary, onTertiary, tertiaryContainer, onTertiaryContainer;
    QColor error, onError, errorContainer, onErrorContainer;
    QColor surface, onSurface, onSurfaceVariant;
    QColor surfaceContainerLowest, surfaceContainerLow, surfaceContainer;
    QColor surfaceContainerHigh, surfaceContainerHighest;
    QColor outline, outlineVariant;
    QColor inverseSurface, onInverseSurface, inversePrimary;
    QColor shadow, scrim;

    static ColorScheme fromSeed(const QColor& seed, bool dark);
};

// One tonal palette: a hue and a chroma (CIE LCh), any lightness.
class TonalPalette {
public:
    TonalPalette(double hueDegrees, double chroma) : hue_(hueDegrees), chroma_(chroma) {}
    static TonalPalette ofColor(const QColor& color, double minimumChroma, double hueShift = 0);
    // The colour at lightness tone (0 black … 100 white), chroma reduced to fit into sRGB.
    QColor tone(double tone) const;
    double hue() const { return hue_; }
    double chroma() const { return chroma_; }

private:
    double hue_;
    double chroma_;
};
