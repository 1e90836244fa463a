#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// The seam where a platform that keeps monitoring alive through a persistent foreground
// notification would show it. Desktop systems need none: sync completes at once and keeps
// nothing.
class ForegroundKeepAlive {
public:
    virtual ~ForegroundKeepAlive() = default;
    virtual QCoro::Task<> sync(QString body, QString title);
};
