#pragma once

#include <QMainWindow>
#include <QRect>

// The program's one window. It keeps the size and position it was given across being hidden to
// the tray and shown again (some window managers place a re-mapped window anew).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kInitialWidth = 1000;
    static constexpr int kInitialHeight = 700;

    explicit MainWindow(QWidget* parent = nullptr);

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QRect lastGeometry_;
};
