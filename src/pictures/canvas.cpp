/*
 * Allocates a bitmap in device pixels and opens an antialiased painter on it; the canvas must
 * outlive the painting.
 */
#include "pictures/canvas.h"

#include <QtMath>

QImage NewCanvas(QSize logicalSize, qreal devicePixelRatio) {
  QImage image(qRound(logicalSize.width() * devicePixelRatio),
               qRound(logicalSize.height() * devicePixelRatio),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  // A new QImage holds uninitialised pixels until filled.
  image.fill(Qt::transparent);
  return image;
}

void BeginSmoothPainting(QPainter& p, QImage& canvas) {
  p.begin(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}
