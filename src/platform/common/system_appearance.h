#pragma once

#include <QObject>
#include <qcoro/qcorotask.h>

// Whether the desktop prefers a dark look. Each platform says it its own way; the program asks
// before it first shows its window, so that the first frame already has the right look, and
// follows changes while it runs. Anything unknown is light.
class SystemAppearance : public QObject {
    Q_OBJECT
public:
    explicit SystemAppearance(QObject* parent = nullptr) : QObject(parent) {}

    bool dark() const { return dark_; }
    // Asks the platform once and follows its changes; done when the answer is known (or the
    // platform could not answer within a short time).
    virtual QCoro::Task<> start() = 0;

signals:
    void darkChanged(bool dark);

protected:
    void setDark(bool dark) {
        if (dark == dark_)
            return;
        dark_ = dark;
        emit darkChanged(dark);
    }

private:
    bool dark_ = false;
};
