#pragma once

#include <QLabel>

// A short message at the bottom of the window that goes away by itself after a few seconds; a
// new one replaces the one on screen. Announced to assistive technology as a status line.
class TransientMessage : public QLabel {
    Q_OBJECT
public:
    static constexpr int kShownMs = 4000;

    // Shows text over the bottom of anchor's window for ms. Returns the message (owned by the
    // window).
    static TransientMessage* show(QWidget* anchor, const QString& text, int ms = kShownMs);
    // The message on screen in anchor's window, if any.
    static TransientMessage* current(QWidget* anchor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TransientMessage(const QString& text, QWidget* window);
    void place();
};
