#pragma once

#include <QToolButton>

// A round, flat icon button of the app bar: one glyph in the scheme's on-surface-variant colour,
// its tooltip doubling as its name for assistive technology. The glyph follows theme changes.
class IconButton : public QToolButton {
    Q_OBJECT
public:
    explicit IconButton(char32_t glyph, QWidget* parent = nullptr);
    // Tooltip and accessible name.
    void setLabel(const QString& label);

protected:
    void changeEvent(QEvent* event) override;

private:
    void repaintGlyph();

    char32_t glyph_;
};
