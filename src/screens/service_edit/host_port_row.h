#pragma once

#include <QWidget>

class FormField;
class QGridLayout;

// The host and port fields: side by side (the port 132 wide, a gap of 12, the host taking the
// rest) when the row is at least 440 wide and the text is not scaled up beyond 19/14, stacked at
// full width otherwise.
class HostPortRow : public QWidget {
    Q_OBJECT
public:
    HostPortRow(FormField* host, FormField* port, QWidget* parent = nullptr);
    bool sideBySide() const { return sideBySide_; }
    // Whether the fields stand side by side at this width and text scale (1: the platform's
    // standard text size; the desktop's "large text" settings raise the logical DPI).
    static bool fitsSideBySide(int width, double textScale);
    // The text scale of the screen the widget is on.
    double textScale() const;

    static constexpr int kSideBySideMinWidth = 440;
    static constexpr int kPortWidth = 132;
    static constexpr int kGap = 12;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool sideBySide);

    FormField* host_;
    FormField* port_;
    QGridLayout* grid_;
    bool sideBySide_ = false;
};
