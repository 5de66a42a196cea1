/*
 * Draws a ring of three bands around a model box and works out which view pixels that ring
 * touches. Both public functions take their measures from RingOf(), in device pixels, so the
 * region to repaint and the ring painted stay in step.
 */
#include "table/view/cursor_outline.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "table/view/device_frame.h"
#include "table/view/view_transform.h"

namespace {

// From the outside in, the ring is a dark, a light and a dark band; outer is its outside edge.
struct Ring {
  QRect outer;  // device pixels
  int dark = 1;
  int light = 3;
};

// The ring's device rectangle: the box as drawn, grown by a gap and the ring's width, which
// keep at least a few device pixels at the smallest scale.
Ring RingOf(const ViewTransform& t, const TableBox& box) {
  Ring ring;
  ring.dark = std::max(1, t.deviceLength(1));
  ring.light = std::max(3, t.deviceLength(3));
  const int gap = std::max(1, t.deviceLength(1));
  // With lengths of 1, 3 and a gap of 1, the ring starts 1 + 2 + 3 = 6 device pixels out from the
  // box and leaves one free beside it.
  const int grow = gap + 2 * ring.dark + ring.light;
  const QRect drawn =
      t.deviceRect(QRect(box.Left, box.Top - kToolBarHeight, box.Width, box.Height));
  ring.outer = drawn.adjusted(-grow, -grow, grow, grow);
  return ring;
}

}  // namespace

QRegion OutlineCover(const ViewTransform& t, const TableBox& box) {
  if (box.Width <= 0 || box.Height <= 0) return QRegion();
  const Ring ring = RingOf(t, box);
  const QRect d = ring.outer;
  const int width = 2 * ring.dark + ring.light;
  const qreal dpr = t.devicePixelRatio();
  // Whole view pixels holding every device pixel of the ring, less those wholly inside it.
  const QRect outer =
      QRectF(d.x() / dpr, d.y() / dpr, d.width() / dpr, d.height() / dpr).toAlignedRect();
  const QRect in = d.adjusted(width, width, -width, -width);
  // The hole rounds inwards as the outside rounds outwards, so view pixels partly under the ring
  // stay in the region. At a ratio of 1.5, a hole from device pixel 10 to 100 becomes 7 to 66.
  const int left = static_cast<int>(std::ceil(in.left() / dpr));
  const int top = static_cast<int>(std::ceil(in.top() / dpr));
  const int right = static_cast<int>(std::floor((in.x() + in.width()) / dpr));
  const int bottom = static_cast<int>(std::floor((in.y() + in.height()) / dpr));
  // No whole view pixel fits inside the ring, so there is no hole to cut.
  if (right <= left || bottom <= top) return QRegion(outer);
  return QRegion(outer).subtracted(QRegion(left, top, right - left, bottom - top));
}

void PaintOutline(QPainter& painter, const ViewTransform& t, const TableBox& box,
                  OutlineKind kind) {
  if (box.Width <= 0 || box.Height <= 0) return;
  const Ring ring = RingOf(t, box);
  const qreal dpr = t.devicePixelRatio();
  const QColor dark(20, 20, 20);
  const QColor light = kind == OutlineKind::Cursor ? QColor(255, 196, 0) : QColor(80, 200, 255);
  FrameDeviceRect(painter, ring.outer, ring.dark, dark, dpr);
  const QRect middle = ring.outer.adjusted(ring.dark, ring.dark, -ring.dark, -ring.dark);
  FrameDeviceRect(painter, middle, ring.light, light, dpr);
  const QRect inner = middle.adjusted(ring.light, ring.light, -ring.light, -ring.light);
  FrameDeviceRect(painter, inner, ring.dark, dark, dpr);
}
