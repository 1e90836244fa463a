#pragma once

#include <QMargins>
#include <QWidget>
#include <functional>

// Breakpoint of the whole interface: a side rail from this window width on.
inline constexpr int kSideRailMinWidth = 720;
// The side rail shows its labels beside the icons from this width on.
inline constexpr int kExtendedRailMinWidth = 1100;

// True when the window is at least 720 logical pixels wide.
bool useSideRail(double windowWidth);

// Left and right max(16, (available - maxWidth) / 2); top and bottom as given.
QMargins centeredInsets(double availableWidth, int top, int bottom, int maxWidth = 720);

// Lays out one child over its whole area and hands the builder the insets of a centred column
// for the width it gets; the builder applies them as the padding of its scrollable content, so
// the content is a column at most maxWidth wide while the scroll bar stays at the edge.
class CenteredPage : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<void(const QMargins& insets)>;

    CenteredPage(QWidget* content, Builder builder, int maxWidth = 720, int top = 0, int bottom = 0,
                 QWidget* parent = nullptr);

    // Insets for a scroll area, its scroll bars staying at the edge: a QScrollArea pads its
    // content widget (the padding scrolls with it); other scroll areas keep their viewport clear.
    static Builder viewportInsets(class QAbstractScrollArea* area);
    QWidget* content() const { return content_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* content_;
    Builder builder_;
    int maxWidth_;
    int top_;
    int bottom_;
    QMargins insets_{-1, -1, -1, -1};
};
