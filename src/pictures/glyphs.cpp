// The tool-bar glyphs, drawn at their logical sizes.
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>

#include "pictures/canvas.h"
#include "pictures/pictures.h"

namespace {

const QColor kOutline(48, 48, 48);

QSize GlyphSize(Glyph g) {
  switch (g) {
    case Glyph::Exit:
      return {19, 18};
    case Glyph::NewGame:
      return {14, 16};
    case Glyph::Redo:
      return {14, 9};
    case Glyph::Undo:
      return {13, 9};
    case Glyph::LightRed:
    case Glyph::LightGreen:
    case Glyph::NextMove:
      break;
  }
  return {16, 16};
}

// A block arrow from `left` to its tip at `right`, along the line y = `middle`.
QPolygonF ArrowRight(qreal left, qreal right, qreal middle, qreal shaftHalf, qreal headHalf,
                     qreal headLength) {
  const qreal neck = right - headLength;
  return QPolygonF({{left, middle - shaftHalf},
                    {neck, middle - shaftHalf},
                    {neck, middle - headHalf},
                    {right, middle},
                    {neck, middle + headHalf},
                    {neck, middle + shaftHalf},
                    {left, middle + shaftHalf}});
}

// An open door, its leaf swung towards the viewer, and a red arrow leaving through it.
void DrawExit(QPainter& p) {
  p.setPen(QPen(QColor(70, 44, 20), 1));
  p.setBrush(QColor(44, 34, 28));
  p.drawRect(QRectF(4.5, 0.5, 7, 16));
  p.setBrush(QColor(176, 118, 56));
  p.drawPolygon(QPolygonF({{4.5, 0.5}, {1, 2.5}, {1, 17.5}, {4.5, 16.5}}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 210, 120));
  p.drawEllipse(QPointF(3.2, 9.5), 0.7, 0.9);

  p.setPen(QPen(QColor(128, 0, 0), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  p.setBrush(QColor(230, 24, 24));
  p.drawPolygon(ArrowRight(7, 18.5, 9, 1.5, 4.5, 5.5));
}

// A blank sheet with its top right corner folded over.
void DrawPage(QPainter& p) {
  p.setPen(QPen(kOutline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({{1.5, 0.5}, {9, 0.5}, {12.5, 4}, {12.5, 15.5}, {1.5, 15.5}}));
  p.setBrush(QColor(208, 208, 208));
  p.drawPolygon(QPolygonF({{9, 0.5}, {9, 4}, {12.5, 4}}));
}

void DrawLamp(QPainter& p, QPointF centre, const QColor& colour, bool lit) {
  constexpr qreal r = 2.1;
  if (lit) {
    QRadialGradient glow(centre - QPointF(0.5, 0.5), r * 1.3);
    glow.setColorAt(0, colour.lighter(160));
    glow.setColorAt(1, colour);
    p.setBrush(glow);
  } else {
    p.setBrush(colour.darker(320));
  }
  p.setPen(QPen(QColor(10, 10, 10), 0.5));
  p.drawEllipse(centre, r, r);
}

// A traffic light with either its top red or its bottom green lamp lit.
void DrawTrafficLight(QPainter& p, bool greenLit) {
  p.setPen(QPen(QColor(16, 16, 16), 1));
  p.setBrush(QColor(52, 52, 56));
  p.drawRoundedRect(QRectF(3.5, 0.5, 9, 15), 2.5, 2.5);
  DrawLamp(p, QPointF(8, 3.3), QColor(255, 40, 32), !greenLit);
  DrawLamp(p, QPointF(8, 8), QColor(255, 184, 0), false);
  DrawLamp(p, QPointF(8, 12.7), QColor(40, 224, 80), greenLit);
}

// An arc over the top ending in an arrow head that points back down on the right: a turn
// clockwise. The undo glyph is the same turn mirrored.
void DrawClockwiseTurn(QPainter& p, qreal width) {
  const QRectF orbit(1.2, 2, width - 5.2, 12);
  QPainterPath arc;
  arc.arcMoveTo(orbit, 195);
  arc.arcTo(orbit, 195, -160);
  p.setPen(QPen(QColor(24, 64, 160), 1.7, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);

  const QPointF end = arc.pointAtPercent(1);
  const qreal angle = -arc.angleAtPercent(1) * M_PI / 180;  // screen y points down
  const QPointF ahead(std::cos(angle), std::sin(angle));
  const QPointF side(-ahead.y(), ahead.x());
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(24, 64, 160));
  p.drawPolygon(QPolygonF({end + ahead * 3.2, end + side * 2.6, end - side * 2.6}));
}

// A solid black arrow pointing right.
void DrawNextMoveArrow(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({{1, 6}, {8.5, 6}, {8.5, 2}, {15, 8}, {8.5, 14}, {8.5, 10}, {1, 10}}));
}

}  // namespace

QPixmap GlyphPixmap(Glyph g, qreal devicePixelRatio) {
  const QSize size = GlyphSize(g);
  QImage canvas = NewCanvas(size, devicePixelRatio);
  QPainter p;
  BeginSmoothPainting(p, canvas);
  switch (g) {
    case Glyph::Exit:
      DrawExit(p);
      break;
    case Glyph::NewGame:
      DrawPage(p);
      break;
    case Glyph::LightRed:
      DrawTrafficLight(p, false);
      break;
    case Glyph::LightGreen:
      DrawTrafficLight(p, true);
      break;
    case Glyph::Redo:
      DrawClockwiseTurn(p, size.width());
      break;
    case Glyph::Undo:
      p.translate(size.width(), 0);
      p.scale(-1, 1);
      DrawClockwiseTurn(p, size.width());
      break;
    case Glyph::NextMove:
      DrawNextMoveArrow(p);
      break;
  }
  p.end();
  return QPixmap::fromImage(canvas);
}
