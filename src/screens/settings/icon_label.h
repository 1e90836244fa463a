#pragma once

#include <QLabel>

// A glyph of the icon font in a label, repainted when the theme changes; the colour is a role
// of the active colour scheme.
class IconLabel : public QLabel {
    Q_OBJECT
public:
    enum class Tint { primary, onSurfaceVariant, onSurface };

    IconLabel(char32_t glyph, int pixelSize, Tint tint = Tint::primary, QWidget* parent = nullptr);
    void setGlyph(char32_t glyph);

protected:
    void changeEvent(QEvent* event) override;

private:
    void repaintGlyph();

    char32_t glyph_;
    int pixelSize_;
    Tint tint_;
};
