/*
 * Turns a view point into the device pixel under it, then lets the engine pick the card or
 * placeholder drawn there on the transform's grid.
 */
#include "table/view/table_geometry.h"

#include "table/view/view_transform.h"

namespace {

Point DevicePixel(const ViewTransform& t, QPointF view) {
  const QPoint pixel = t.devicePixel(view);
  return Point{pixel.x(), pixel.y()};
}

}  // namespace

int CardDrawnAt(const Model& m, const ViewTransform& t, QPointF view) {
  return CardDrawnOn(m, t.grid(), DevicePixel(t, view));
}

int PlaceholderDrawnAt(const Model& m, const ViewTransform& t, QPointF view) {
  return PlaceholderDrawnOn(m, t.grid(), DevicePixel(t, view));
}
