#pragma once

#include "clock/clock.h"
#include <qcoro/qcorotask.h>

// Suspends the calling coroutine for ms on the given clock.
QCoro::Task<> sleepFor(Clock& clock, qint64 ms);
