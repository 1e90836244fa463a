/*
 * Turns one seed colour into a complete light or dark scheme. The seed goes from sRGB through
 * linear light and XYZ to CIE Lab, where only its hue and chroma are kept. Each palette colour
 * then comes from tone(), which runs that path backwards at a given lightness and lowers the
 * chroma until the result fits into sRGB.
 */
#include "color_scheme.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// D65 white point.
constexpr double kXn = 0.95047, kYn = 1.0, kZn = 1.08883;

// Inverse of labForward: a cube above delta and a straight line below it. The two meet at t =
// 6/29, where both give delta cubed.
double labInverse(double t) {
    constexpr double delta = 6.0 / 29.0;
    return t > delta ? t * t * t : 3 * delta * delta * (t - 4.0 / 29.0);
}

double labForward(double t) {
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

double toLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Negative components of out-of-gamut colours take the linear branch; pow would turn them into
// NaN.
double fromLinear(double c) {
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// sRGB components (0..1, possibly out of range) of a CIE LCh colour.
void lchToRgb(double l, double c, double hDeg, double rgb[3]) {
    const double h = hDeg * kPi / 180;
    const double a = c * std::cos(h), b = c * std::sin(h);
    const double fy = (l + 16) / 116, fx = fy + a / 500, fz = fy - b / 200;
    const double x = kXn * labInverse(fx), y = kYn * labInverse(fy), z = kZn * labInverse(fz);
    const double r = 3.2404542 * x - 1.5371385 * y - 0.4985314 * z;
    const double g = -0.9692660 * x + 1.8760108 * y + 0.0415560 * z;
    const double bl = 0.0556434 * x - 0.2040259 * y + 1.0572252 * z;
    rgb[0] = fromLinear(r);
    rgb[1] = fromLinear(g);
    rgb[2] = fromLinear(bl);
}

// The tolerance absorbs rounding, so that white coming out a hair above 1 still counts as inside;
// tone() clamps the remainder.
bool inGamut(const double rgb[3]) {
    constexpr double eps = 1e-4;
    return std::all_of(rgb, rgb + 3, [](double v) { return v >= -eps && v <= 1 + eps; });
}

} // namespace

TonalPalette TonalPalette::ofColor(const QColor& color, double minimumChroma, double hueShift) {
    const double r = toLinear(color.redF()), g = toLinear(color.greenF()),
                 b = toLinear(color.blueF());
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const double fx = labForward(x / kXn), fy = labForward(y / kYn), fz = labForward(z / kZn);
    const double a = 500 * (fx - fy), bb = 200 * (fy - fz);
    double hue = std::atan2(bb, a) * 180 / kPi + hueShift;
    // atan2 gives -180 to 180 degrees; adding 360 before fmod makes the angle positive, so -30
    // becomes 330.
    hue = std::fmod(hue + 360, 360);
    // A dull seed is lifted to the minimum: chroma 5 with a minimum of 36 gives 36, while 50 stays
    // 50.
    return TonalPalette(hue, std::max(std::hypot(a, bb), minimumChroma));
}

QColor TonalPalette::tone(double tone) const {
    double rgb[3];
    // Largest chroma up to the palette's that fits into sRGB at this lightness.
    double low = 0, high = chroma_;
    lchToRgb(tone, high, hue_, rgb);
    if (!inGamut(rgb)) {
        // Bisection: low holds a chroma known to fit (0 is a grey), high one that does not. Thirty
        // halvings shrink a starting range of 80 to less than 0.0000001.
        for (int i = 0; i < 30; ++i) {
            const double mid = (low + high) / 2;
            lchToRgb(tone, mid, hue_, rgb);
            (inGamut(rgb) ? low : high) = mid;
        }
        // The last mid tried may lie outside the gamut, so the colour is computed again from low.
        lchToRgb(tone, low, hue_, rgb);
    }
    return QColor::fromRgbF(std::clamp(rgb[0], 0.0, 1.0), std::clamp(rgb[1], 0.0, 1.0),
                            std::clamp(rgb[2], 0.0, 1.0));
}

ColorScheme ColorScheme::fromSeed(const QColor& seed, bool dark) {
    const TonalPalette primary = TonalPalette::ofColor(seed, 36);
    const TonalPalette secondary(primary.hue(), 12);
    // The hue wraps around the circle: 330 + 60 gives 30.
    const TonalPalette tertiary(std::fmod(primary.hue() + 60, 360), 22);
    const TonalPalette neutral(primary.hue(), 3);
    const TonalPalette neutralVariant(primary.hue(), 6);
    // Independent of the seed, so errors look the same under every theme colour.
    const TonalPalette error(30, 80);

    ColorScheme s;
    s.dark = dark;
    auto pick = [dark](const TonalPalette& p, double light, double darkTone) {
        return p.tone(dark ? darkTone : light);
    };
    // A colour and its "on" partner stay at least 60 tones apart in both modes: primary is 40
    // under 100 in light, 80 under 20 in dark. Keep that distance when changing a tone, since text
    // legibility rests on it.
    s.primary = pick(primary, 40, 80);
    s.onPrimary = pick(primary, 100, 20);
    s.primaryContainer = pick(primary, 90, 30);
    s.onPrimaryContainer = pick(primary, 10, 90);
    s.secondary = pick(secondary, 40, 80);
    s.onSecondary = pick(secondary, 100, 20);
    s.secondaryContainer = pick(secondary, 90, 30);
    s.onSecondaryContainer = pick(secondary, 10, 90);
    s.tertiary = pick(tertiary, 40, 80);
    s.onTertiary = pick(tertiary, 100, 20);
    s.tertiaryContainer = pick(tertiary, 90, 30);
    s.onTertiaryContainer = pick(tertiary, 10, 90);
    s.error = pick(error, 40, 80);
    s.onError = pick(error, 100, 20);
    s.errorContainer = pick(error, 90, 30);
    s.onErrorContainer = pick(error, 10, 90);
    s.surface = pick(neutral, 98, 6);
    s.onSurface = pick(neutral, 10, 90);
    s.onSurfaceVariant = pick(neutralVariant, 30, 80);
    // From lowest to highest the containers darken in light mode (100 to 90) and brighten in dark
    // mode (4 to 22).
    s.surfaceContainerLowest = pick(neutral, 100, 4);
    s.surfaceContainerLow = pick(neutral, 96, 10);
    s.surfaceContainer = pick(neutral, 94, 12);
    s.surfaceContainerHigh = pick(neutral, 92, 17);
    s.surfaceContainerHighest = pick(neutral, 90, 22);
    s.outline = pick(neutralVariant, 50, 60);
    s.outlineVariant = pick(neutralVariant, 80, 30);
    s.inverseSurface = pick(neutral, 20, 90);
    s.onInverseSurface = pick(neutral, 95, 20);
    // The tones of primary swapped, to suit the inverse surface.
    s.inversePrimary = pick(primary, 80, 40);
    s.shadow = QColor(0, 0, 0);
    s.scrim = QColor(0, 0, 0);
    return s;
}
