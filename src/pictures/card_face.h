// The front of a card: white ground, corner indices, and pips, a big Ace sign or a court panel.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// The card's rounded outline, half a pixel in so a one-pixel border lies on whole pixels.
QRectF CardOutline();
constexpr qreal kCardCornerRadius = 4.5;

// Fills the card shape with `ground` and edges it with a thin grey border.
void DrawCardGround(QPainter& p, const QColor& ground);

// How our own deck draws its faces; the default is the deck as it always was.
struct FaceStyle {
  // Corner indices as large as the 18 pixels a fanned column shows of each card.
  bool largeIndices = false;
  // Spades black, hearts red, diamonds blue, clubs green.
  bool fourColours = false;
  bool operator==(const FaceStyle&) const = default;
};

// Paints the whole face of rank 1..13 and suit 1..4 on a 71 x 96 logical canvas.
void DrawFace(QPainter& p, int rank, int suit, const FaceStyle& style = {});
