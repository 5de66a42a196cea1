// The blank image every picture is painted on: physical size = logical size x dpr, so a
// painter on it works in logical coordinates and the result is sharp at that ratio.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

QImage NewCanvas(QSize logicalSize, qreal devicePixelRatio);

// A painter on a canvas with antialiasing on, as every picture wants it.
void BeginSmoothPainting(QPainter& p, QImage& canvas);
