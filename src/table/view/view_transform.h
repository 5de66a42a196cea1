// The one transform between the game's layout and the table view: view = layout x scale +
// offset, where layout coordinates are the model's with y counted from the tool bar's lower edge
// (what ViewRect gives). Pictures are placed on whole device pixels, so every card is drawn
// sharp and every repaint rectangle can be told exactly.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include "engine/hit_test.h"
#include "engine/table_extent.h"
#include "model/model.h"

class ViewTransform {
 public:
  ViewTransform() = default;
  ViewTransform(const ViewFit& fit, qreal devicePixelRatio);

  qreal scale() const { return fit_.Scale; }
  qreal devicePixelRatio() const { return dpr_; }
  const ViewFit& fit() const { return fit_; }
  // The device pixels pictures are placed on, as the engine's hit tests count them.
  DeviceGrid grid() const { return DeviceGrid{fit_, dpr_}; }
  // Scale 1 at offset 0: the game's own layout, drawn and hit exactly as it always was.
  bool identity() const { return fit_ == ViewFit{}; }

  // Layout point to view point and back, unrounded.
  QPointF toView(QPointF layout) const;
  QPointF toLayout(QPointF view) const;
  // The model point under a view point, to the nearest model pixel.
  Point modelPoint(QPointF view) const;

  // The device pixel at which a picture placed at layout point p starts, and the view point
  // (logical) to hand the painter for it.
  int deviceX(int layoutX) const;
  int deviceY(int layoutY) const;
  QPointF drawAt(QPoint layout) const;
  // A layout length in whole device pixels, as pictures of that size are rendered.
  int deviceLength(int layoutLength) const;
  // A layout rectangle as drawn: its corner on the device grid, its size rounded.
  QRect deviceRect(const QRect& layout) const;
  QRectF viewRect(const QRect& layout) const;

  // The view rectangle (logical pixels) that holds every pixel drawn for the layout rectangle,
  // whatever the rounding of its parts; the rectangle itself when the transform is the identity.
  QRect cover(const QRect& layout) const;

  // The device pixel under a view point.
  QPoint devicePixel(QPointF view) const;

  // The part of the layout a view of this size shows, in model coordinates (right and bottom).
  Point visibleModelEnd(QSize view) const;

 private:
  ViewFit fit_;
  qreal dpr_ = 1.0;
};
