// Where sprites and placeholders lie on the table view, and which one lies under a point.
// The model keeps client coordinates in which the tool bar covers y 0..28; the view starts
// below the tool bar, so model point (x, y) shows at view point (x, y - kToolBarHeight).
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

#include "model/model.h"

// A placeholder is a bordered panel; its picture sits inside the border.
constexpr int kPlaceholderWidth = 74;
constexpr int kPlaceholderHeight = 99;
constexpr int kPlaceholderBorder = 2;
constexpr int kPlaceholderPictureWidth = 70;
constexpr int kPlaceholderPictureHeight = 95;

// A sprite is drawn and can be hit only when it is visible and not parked off the table.
inline bool OnTable(const Sprite& s) { return s.Visible && s.Top < kOffTableTop; }

inline QRect ViewRect(const Sprite& s) {
  return QRect(s.Left, s.Top - kToolBarHeight, s.Width, s.Height);
}

inline QRect ViewRect(const Placeholder& p) {
  return QRect(p.Left, p.Top - kToolBarHeight, kPlaceholderWidth, kPlaceholderHeight);
}

inline Point ModelPoint(QPoint view) { return Point{view.x(), view.y() + kToolBarHeight}; }

// The card (1..CardCount) whose sprite lies uppermost under model point p, among the
// visible sprites that are not parked; 0 when no card lies there. The DragSprite never counts.
int CardUnder(const Model& m, Point p);

// The first visible placeholder whose panel holds model point p, or -1.
int PlaceholderUnder(const Model& m, Point p);

class ViewTransform;

// The card, or the placeholder, drawn under a view point: the same choice as CardUnder and
// PlaceholderUnder, made on the device pixels each is drawn on, so a press at a fan's edge takes
// the card seen there at any scale. At the game's own size and a whole view point it is the
// choice CardUnder makes at that point.
int CardDrawnAt(const Model& m, const ViewTransform& t, QPointF view);
int PlaceholderDrawnAt(const Model& m, const ViewTransform& t, QPointF view);
