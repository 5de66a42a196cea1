#include "pictures/suit_signs.h"

#include <QTransform>
#include <array>
#include <initializer_list>

namespace {

// Overlapping parts, all traced clockwise, fill as one shape under the winding rule, so no
// outline need be united, which is slow.
QPainterPath Overlaid(std::initializer_list<QPainterPath> parts) {
  QPainterPath whole;
  for (const QPainterPath& part : parts) whole.addPath(part);
  whole.setFillRule(Qt::WindingFill);
  return whole;
}

QPainterPath Heart() {
  QPainterPath path;
  path.moveTo(0, 0.5);
  path.cubicTo(-0.12, 0.32, -0.52, 0.1, -0.52, -0.2);
  path.cubicTo(-0.52, -0.4, -0.37, -0.5, -0.25, -0.5);
  path.cubicTo(-0.11, -0.5, -0.03, -0.41, 0, -0.3);
  path.cubicTo(0.03, -0.41, 0.11, -0.5, 0.25, -0.5);
  path.cubicTo(0.37, -0.5, 0.52, -0.4, 0.52, -0.2);
  path.cubicTo(0.52, 0.1, 0.12, 0.32, 0, 0.5);
  return path;
}

// The flared foot under a spade or a club.
void AddStem(QPainterPath& path, qreal from) {
  path.moveTo(-0.045, from);
  path.lineTo(0.045, from);
  path.cubicTo(0.05, 0.3, 0.1, 0.44, 0.22, 0.5);
  path.lineTo(-0.22, 0.5);
  path.cubicTo(-0.1, 0.44, -0.05, 0.3, -0.045, from);
  path.closeSubpath();
}

QPainterPath Spade() {
  QPainterPath body;
  body.moveTo(0, -0.5);
  body.cubicTo(0.1, -0.3, 0.5, -0.13, 0.5, 0.1);
  body.cubicTo(0.5, 0.26, 0.38, 0.35, 0.25, 0.35);
  body.cubicTo(0.15, 0.35, 0.07, 0.3, 0.02, 0.22);
  body.lineTo(-0.02, 0.22);
  body.cubicTo(-0.07, 0.3, -0.15, 0.35, -0.25, 0.35);
  body.cubicTo(-0.38, 0.35, -0.5, 0.26, -0.5, 0.1);
  body.cubicTo(-0.5, -0.13, -0.1, -0.3, 0, -0.5);
  body.closeSubpath();
  QPainterPath stem;
  AddStem(stem, 0.1);
  return Overlaid({body, stem});
}

QPainterPath Club() {
  constexpr qreal r = 0.235;
  QPainterPath leaves;
  leaves.addEllipse(QPointF(0, -0.265), r, r);
  QPainterPath left;
  left.addEllipse(QPointF(-0.265, 0.085), r, r);
  QPainterPath right;
  right.addEllipse(QPointF(0.265, 0.085), r, r);
  QPainterPath heart;  // fills the gap where the three leaves meet
  heart.addEllipse(QPointF(0, 0.0), 0.13, 0.13);
  QPainterPath stem;
  AddStem(stem, -0.05);
  return Overlaid({leaves, left, right, heart, stem});
}

QPainterPath Diamond() {
  QPainterPath path;
  path.moveTo(0, -0.5);
  path.quadTo(0.17, -0.23, 0.4, 0);
  path.quadTo(0.17, 0.23, 0, 0.5);
  path.quadTo(-0.17, 0.23, -0.4, 0);
  path.quadTo(-0.17, -0.23, 0, -0.5);
  path.closeSubpath();
  return path;
}

// The sign with its curves turned into short straight edges, fine enough for the largest sign
// drawn (an Ace on a dense screen): a painter flattens curves anew on every fill, at several
// times the cost of the fill itself.
QPainterPath Flattened(const QPainterPath& sign) {
  constexpr qreal kScale = 512;
  QPainterPath flat;
  for (const QPolygonF& outline : sign.toSubpathPolygons(QTransform::fromScale(kScale, kScale))) {
    flat.addPolygon(outline);
    flat.closeSubpath();
  }
  flat.setFillRule(sign.fillRule());
  return QTransform::fromScale(1 / kScale, 1 / kScale).map(flat);
}

}  // namespace

QColor SuitColour(int suit) {
  return suit == kHearts || suit == kDiamonds ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

QColor SuitInk(int suit, bool fourColours) {
  if (!fourColours) return SuitColour(suit);
  switch (suit) {
    case kClubs:
      return QColor(0, 128, 0);
    case kDiamonds:
      return QColor(0, 64, 255);
    default:
      return SuitColour(suit);
  }
}

QPainterPath SuitSign(int suit) {
  static const std::array<QPainterPath, 4> signs = {Flattened(Spade()), Flattened(Club()),
                                                    Flattened(Heart()), Flattened(Diamond())};
  return signs[(suit - 1) & 3];
}

void DrawSuitSign(QPainter& p, int suit, QPointF centre, qreal height, const QColor& colour,
                  bool upsideDown) {
  p.save();
  p.translate(centre);
  p.scale(height, height);
  if (upsideDown) p.rotate(180);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(SuitSign(suit));
  p.restore();
}
