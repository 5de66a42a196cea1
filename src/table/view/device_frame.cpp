/*
 * Fills four bars along the inside edges of a device rectangle.
 */
#include "table/view/device_frame.h"

#include <QPainter>
#include <QRectF>

void FrameDeviceRect(QPainter& painter, const QRect& r, int line, const QColor& colour, qreal dpr) {
  auto fill = [&](int x, int y, int w, int h) {
    painter.fillRect(QRectF(x / dpr, y / dpr, w / dpr, h / dpr), colour);
  };
  fill(r.x(), r.y(), r.width(), line);
  fill(r.x(), r.y() + r.height() - line, r.width(), line);
  // The side bars leave the corners to the top and bottom bars, so corners are not painted twice.
  fill(r.x(), r.y() + line, line, r.height() - 2 * line);
  fill(r.x() + r.width() - line, r.y() + line, line, r.height() - 2 * line);
}
