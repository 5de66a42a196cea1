// A frame drawn on the device grid, so its lines stay whole device pixels at any scale: the
// placeholders' borders, the keyboard's outlines and the drop mark all draw theirs this way.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// A frame `line` device pixels thick just inside the device rectangle `r`, on a painter whose
// coordinates are view pixels (device pixels / dpr).
void FrameDeviceRect(QPainter& painter, const QRect& r, int line, const QColor& colour, qreal dpr);
