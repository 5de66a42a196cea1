// Where sprites and placeholders lie on the table view, and which one lies under a view point.
// The model keeps client coordinates in which the tool bar covers y 0..28; the view starts
// below the tool bar, so model point (x, y) shows at view point (x, y - kToolBarHeight).
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

#include "engine/hit_test.h"
#include "model/model.h"

// A placeholder is a bordered panel (kPlaceholderWidth x kPlaceholderHeight); its picture sits
// inside the border.
constexpr int kPlaceholderBorder = 2;
constexpr int kPlaceholderPictureWidth = 70;
constexpr int kPlaceholderPictureHeight = 95;

inline QRect ViewRect(const Sprite& s) {
  return QRect(s.Left, s.Top - kToolBarHeight, s.Width, s.Height);
}

inline QRect ViewRect(const Placeholder& p) {
  return QRect(p.Left, p.Top - kToolBarHeight, kPlaceholderWidth, kPlaceholderHeight);
}

inline Point ModelPoint(QPoint view) { return Point{view.x(), view.y() + kToolBarHeight}; }

class ViewTransform;

// The card, or the placeholder, drawn under a view point: the engine's CardDrawnOn and
// PlaceholderDrawnOn at the device pixel under it. At the game's own size and a whole view
// point it is the choice CardUnder makes at that point.
int CardDrawnAt(const Model& m, const ViewTransform& t, QPointF view);
int PlaceholderDrawnAt(const Model& m, const ViewTransform& t, QPointF view);
