/*
 * Draws rank signs as stroked centre lines instead of font text, so they need no installed font.
 * MakeMarks builds thirteen skeletons once, MarkOf looks one up by rank, and DrawRank scales it,
 * centres it by its stated width and strokes it with a round pen. The skeletons are shared and
 * constant; size, colour and turn come from each call.
 */
#include "pictures/rank_letters.h"

#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <initializer_list>

namespace {

// Skeletons are drawn in a box 10 units high.
constexpr qreal kUnits = 10;

struct RankMark {
  QPainterPath skeleton;
  // Stated by hand in skeleton units and used for centring, so it must follow a change to the
  // outline.
  qreal width = 0;
};

QPainterPath Six() {
  QPainterPath path;
  path.moveTo(5.5, 1.0);
  path.cubicTo(4.9, 0.3, 4.1, 0, 3.3, 0);
  path.cubicTo(1.1, 0, 0.05, 2.4, 0.05, 6.95);
  // The bowl's leftmost point is (0.05, 3.9 + 3.05), exactly where the stem ends at y = 6.95, so
  // the two join smoothly.
  path.addEllipse(QRectF(0.05, 3.9, 6.1, 6.1));
  return path;
}

// Straight strokes, each a polyline.
QPainterPath Strokes(std::initializer_list<QPolygonF> lines) {
  QPainterPath path;
  // The path's current point stays at the end of the last polyline, which lets the five, seven and
  // jack continue with a curve from there.
  for (const QPolygonF& line : lines) path.addPolygon(line);
  return path;
}

std::array<RankMark, 13> MakeMarks() {
  std::array<RankMark, 13> marks;
  marks[0] = {Strokes({{{0, 10}, {3.5, 0}, {7, 10}}, {{1.35, 6.4}, {5.65, 6.4}}}), 7};

  QPainterPath two;
  two.moveTo(0.3, 2.4);
  two.cubicTo(0.7, 0.8, 1.9, 0, 3.2, 0);
  two.cubicTo(4.9, 0, 6, 1.1, 6, 2.7);
  two.cubicTo(6, 4.5, 4.4, 5.7, 0.1, 10);
  two.lineTo(6.2, 10);
  marks[1] = {two, 6.2};

  QPainterPath three;
  three.moveTo(0.4, 1.2);
  three.cubicTo(1.1, 0.4, 2.1, 0, 3.1, 0);
  three.cubicTo(4.8, 0, 5.8, 1, 5.8, 2.4);
  three.cubicTo(5.8, 3.8, 4.6, 4.7, 2.5, 4.7);
  three.cubicTo(4.9, 4.7, 6.2, 5.8, 6.2, 7.3);
  three.cubicTo(6.2, 9, 4.8, 10, 3.1, 10);
  three.cubicTo(1.9, 10, 0.8, 9.6, 0.1, 8.7);
  marks[2] = {three, 6.2};

  marks[3] = {Strokes({{{4.7, 10}, {4.7, 0}, {0, 7}, {6.6, 7}}}), 6.6};

  QPainterPath five = Strokes({{{5.7, 0}, {1.1, 0}, {0.7, 4.5}}});
  five.cubicTo(1.5, 3.9, 2.3, 3.7, 3.1, 3.7);
  five.cubicTo(4.9, 3.7, 6.2, 4.9, 6.2, 6.8);
  five.cubicTo(6.2, 8.8, 4.8, 10, 3.0, 10);
  five.cubicTo(1.8, 10, 0.8, 9.5, 0.1, 8.6);
  marks[4] = {five, 6.2};

  marks[5] = {Six(), 6.2};

  QPainterPath seven = Strokes({{{0, 0}, {6.2, 0}}});
  seven.cubicTo(3.9, 3, 2.7, 6, 2.3, 10);
  marks[6] = {seven, 6.2};

  QPainterPath eight;
  eight.addEllipse(QRectF(0.6, 0, 5, 4.6));
  eight.addEllipse(QRectF(0.05, 4.6, 6.1, 5.4));
  marks[7] = {eight, 6.2};

  // A nine is a six turned half round.
  marks[8] = {QTransform(-1, 0, 0, -1, 6.2, kUnits).map(Six()), 6.2};

  QPainterPath ten = Strokes({{{0, 1.6}, {1.3, 0}, {1.3, 10}}});
  ten.addEllipse(QRectF(3.9, 0, 3.9, 10));
  marks[9] = {ten, 7.8};

  QPainterPath jack = Strokes({{{1.6, 0}, {5.6, 0}}, {{4.4, 0}, {4.4, 7.2}}});
  jack.cubicTo(4.4, 9.1, 3.4, 10, 2.2, 10);
  jack.cubicTo(1, 10, 0.2, 9.2, 0, 7.9);
  marks[10] = {jack, 5.6};

  // The tail dips to 10.5, half a unit below the box, while centring still uses the 10-unit
  // height.
  QPainterPath queen = Strokes({{{4.2, 7.0}, {7.2, 10.5}}});
  queen.addEllipse(QRectF(0, 0, 7, 10));
  marks[11] = {queen, 7.2};

  marks[12] = {Strokes({{{0.2, 0}, {0.2, 10}}, {{6.4, 0}, {0.3, 6.4}}, {{2.6, 4.1}, {6.6, 10}}}),
               6.6};
  return marks;
}

const RankMark& MarkOf(int rank) {
  static const std::array<RankMark, 13> marks = MakeMarks();
  // Ranks start at 1; one outside 1..13 throws here, since 0 wraps to a huge index.
  return marks.at(rank - 1);
}

}  // namespace

void DrawRank(QPainter& p, int rank, QPointF centre, qreal height, qreal stroke,
              const QColor& colour, bool upsideDown) {
  const RankMark& mark = MarkOf(rank);
  // The pen adds half its width above and below, so it is taken off first: height 13 with stroke
  // 1.8 gives 11.2 / 10 = 1.12. The height must exceed the stroke, or the scale is zero or
  // negative.
  const qreal scale = (height - stroke) / kUnits;
  p.save();
  p.translate(centre);
  if (upsideDown) p.rotate(180);
  p.scale(scale, scale);
  // Applied to the points first, this puts the skeleton's middle at the origin, so the scale and
  // half turn act about the centre.
  p.translate(-mark.width / 2, -kUnits / 2);
  // The painter's scale also widens the pen, so dividing by it here restores the requested stroke.
  QPen pen(colour, stroke / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(mark.skeleton);
  p.restore();
}
