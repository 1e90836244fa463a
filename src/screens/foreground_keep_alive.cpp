/*
 * Gives callers a task that has already finished, ignoring both texts.
 */
#include "foreground_keep_alive.h"

QCoro::Task<> ForegroundKeepAlive::sync(QString, QString) {
    co_return;
}
