#pragma once

#include "models/enums.h"
#include <QRectF>

class QPainter;
struct ColorScheme;

// The circular status mark of a service in an s × s box: a spinner while checking (its angle
// from phaseMs, so the views animate it by repainting), otherwise a tinted circle with a dot.
void paintStatusIndicator(QPainter& painter, const QRectF& box, ServiceStatus status,
                          const ColorScheme& scheme, qint64 phaseMs);
