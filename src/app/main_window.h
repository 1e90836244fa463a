#pragma once

#include <QMainWindow>
#include <QRect>

// The program's one window. It opens with its whole frame (title bar and borders included) on
// the screen's available area, smaller than its usual size on a small or highly scaled screen,
// and keeps the size and position it was given across being hidden to the tray and shown again
// (some window managers place a re-mapped window anew).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kInitialWidth = 1000;
    static constexpr int kInitialHeight = 700;

    explicit MainWindow(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Shrinks the window (and, on a screen too small for it, its minimum size) so that the frame
    // fits the available area, and moves the frame onto it.
    void fitFrameIntoScreen();

    QRect lastGeometry_;
    // The frame's margins are known only once a window manager has framed the shown window;
    // until the window was fitted with them, each move or resize fits it again.
    bool fittedWithFrame_ = false;
};
