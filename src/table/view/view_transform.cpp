#include "table/view/view_transform.h"

#include <cmath>

ViewTransform::ViewTransform(const ViewFit& fit, qreal devicePixelRatio)
    : fit_(fit), dpr_(devicePixelRatio) {}

QPointF ViewTransform::toView(QPointF layout) const {
  return QPointF(layout.x() * fit_.Scale + fit_.OffsetX, layout.y() * fit_.Scale + fit_.OffsetY);
}

QPointF ViewTransform::toLayout(QPointF view) const {
  return QPointF((view.x() - fit_.OffsetX) / fit_.Scale, (view.y() - fit_.OffsetY) / fit_.Scale);
}

Point ViewTransform::modelPoint(QPointF view) const {
  const QPointF at = toLayout(view);
  return Point{static_cast<int32_t>(std::lround(at.x())),
               static_cast<int32_t>(std::lround(at.y())) + kToolBarHeight};
}

int ViewTransform::deviceX(int layoutX) const { return grid().X(layoutX); }

int ViewTransform::deviceY(int layoutY) const { return grid().Y(layoutY); }

QPointF ViewTransform::drawAt(QPoint layout) const {
  return QPointF(deviceX(layout.x()) / dpr_, deviceY(layout.y()) / dpr_);
}

int ViewTransform::deviceLength(int layoutLength) const { return grid().Length(layoutLength); }

QRect ViewTransform::deviceRect(const QRect& layout) const {
  return QRect(deviceX(layout.x()), deviceY(layout.y()), deviceLength(layout.width()),
               deviceLength(layout.height()));
}

QRectF ViewTransform::viewRect(const QRect& layout) const {
  const QRect d = deviceRect(layout);
  return QRectF(d.x() / dpr_, d.y() / dpr_, d.width() / dpr_, d.height() / dpr_);
}

QRect ViewTransform::cover(const QRect& layout) const {
  if (identity()) return layout;
  // Each part of an item (a card of a run, a placeholder's border) is rounded to the device grid
  // on its own, so an edge may stray by a device pixel from the scaled rectangle: one logical
  // pixel more on every side holds it, also where the window system rounds a fractional ratio.
  const QPointF a = toView(QPointF(layout.topLeft()));
  const QPointF b = toView(QPointF(layout.x() + layout.width(), layout.y() + layout.height()));
  const int left = static_cast<int>(std::floor(a.x())) - 1;
  const int top = static_cast<int>(std::floor(a.y())) - 1;
  const int right = static_cast<int>(std::ceil(b.x())) + 1;
  const int bottom = static_cast<int>(std::ceil(b.y())) + 1;
  return QRect(left, top, right - left, bottom - top);
}

QPoint ViewTransform::devicePixel(QPointF view) const {
  return QPoint(static_cast<int>(std::floor(view.x() * dpr_)),
                static_cast<int>(std::floor(view.y() * dpr_)));
}

Point ViewTransform::visibleModelEnd(QSize view) const {
  const QPointF end = toLayout(QPointF(view.width(), view.height()));
  return Point{static_cast<int32_t>(std::floor(end.x())),
               static_cast<int32_t>(std::floor(end.y())) + kToolBarHeight};
}
