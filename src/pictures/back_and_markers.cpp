#include "pictures/back_and_markers.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "model/model.h"
#include "pictures/card_face.h"
#include "pictures/rank_letters.h"
#include "pictures/suit_signs.h"

namespace {

const QColor kMarkerGrey(196, 199, 204);
const QColor kBackGold(226, 190, 92);
const QPointF kMiddle(kCardWidth / 2.0, kCardHeight / 2.0);

// A star of `points` points, its tips on `outer` and its notches on `inner`.
QPainterPath Star(QPointF centre, int points, qreal outer, qreal inner) {
  QPainterPath star;
  for (int i = 0; i < points * 2; ++i) {
    const qreal angle = M_PI * i / points - M_PI / 2;
    const qreal r = i % 2 == 0 ? outer : inner;
    const QPointF at = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    if (i == 0) {
      star.moveTo(at);
    } else {
      star.lineTo(at);
    }
  }
  star.closeSubpath();
  return star;
}

void DrawLattice(QPainter& p, const QRectF& field) {
  // Lines run through the card's middle, so the pattern is the same from either end.
  constexpr qreal kStep = 6;
  const qreal reach = field.width() + field.height();
  p.setPen(QPen(QColor(86, 124, 204), 0.8));
  for (qreal offset = -reach; offset <= reach; offset += kStep) {
    const QPointF through = kMiddle + QPointF(offset, 0);
    p.drawLine(through + QPointF(-reach, -reach), through + QPointF(reach, reach));
    p.drawLine(through + QPointF(-reach, reach), through + QPointF(reach, -reach));
  }
  // Small gold dots where the lines cross.
  p.setPen(Qt::NoPen);
  QColor dot = kBackGold;
  dot.setAlpha(200);
  p.setBrush(dot);
  for (qreal dy = -field.height(); dy <= field.height(); dy += kStep / 2) {
    const bool odd = std::lround(dy / (kStep / 2)) % 2 != 0;
    for (qreal dx = odd ? kStep / 2 : 0; dx <= field.width(); dx += kStep) {
      for (qreal sx : {-1.0, 1.0}) {
        if (sx < 0 && dx == 0) continue;
        p.drawEllipse(kMiddle + QPointF(sx * dx, dy), 0.7, 0.7);
      }
    }
  }
}

void DrawMedallion(QPainter& p) {
  const QRectF oval(kMiddle.x() - 14, kMiddle.y() - 19, 28, 38);
  p.setPen(QPen(kBackGold, 1.2));
  p.setBrush(QColor(20, 44, 104));
  p.drawEllipse(oval);
  p.setPen(QPen(kBackGold, 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(oval.adjusted(2.2, 2.2, -2.2, -2.2));
  p.setPen(QPen(QColor(150, 112, 30), 0.6));
  p.setBrush(kBackGold);
  p.drawPath(Star(kMiddle, 8, 11, 4.6));
  p.setBrush(QColor(20, 44, 104));
  p.drawEllipse(kMiddle, 2.2, 2.2);
}

void DrawCornerA(QPainter& p) { DrawRank(p, 1, QPointF(9, 10), 13, 2, QColor(24, 72, 200)); }

}  // namespace

void DrawCardBack(QPainter& p) {
  DrawCardGround(p, Qt::white);
  const QRectF field(4, 4, kCardWidth - 8, kCardHeight - 8);
  QPainterPath fieldShape;
  fieldShape.addRoundedRect(field, 2.5, 2.5);
  p.save();
  p.setClipPath(fieldShape);
  QRadialGradient deep(kMiddle, field.height() * 0.7);
  deep.setColorAt(0, QColor(40, 82, 168));
  deep.setColorAt(1, QColor(18, 42, 104));
  p.fillRect(field, deep);
  DrawLattice(p, field);
  p.restore();
  p.setPen(QPen(kBackGold, 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(field.adjusted(2, 2, -2, -2), 1.5, 1.5);
  DrawMedallion(p);
}

void DrawFoundationMarker(QPainter& p) {
  DrawCardGround(p, kMarkerGrey);
  p.setPen(QPen(QColor(238, 240, 244), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(CardOutline().adjusted(3, 3, -3, -3), 2.5, 2.5);
  DrawCornerA(p);
  p.save();
  p.translate(kCardWidth, kCardHeight);
  p.rotate(180);
  DrawCornerA(p);
  p.restore();

  constexpr qreal dx = 10;
  constexpr qreal dy = 11;
  constexpr qreal size = 15;
  DrawSuitSign(p, kSpades, kMiddle + QPointF(-dx, -dy), size, QColor(24, 24, 24));
  DrawSuitSign(p, kHearts, kMiddle + QPointF(dx, -dy), size, QColor(208, 30, 36));
  DrawSuitSign(p, kClubs, kMiddle + QPointF(-dx, dy), size, QColor(24, 128, 56));
  DrawSuitSign(p, kDiamonds, kMiddle + QPointF(dx, dy), size, QColor(232, 128, 0));
}

void DrawNoEntry(QPainter& p) {
  DrawCardGround(p, kMarkerGrey);
  p.setPen(QPen(QColor(255, 255, 255), 1.5));
  p.setBrush(QColor(212, 28, 28));
  p.drawEllipse(kMiddle, 21, 21);
  p.setPen(QPen(QColor(140, 12, 12), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(kMiddle, 22, 22);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(kMiddle.x() - 14, kMiddle.y() - 4, 28, 8), 1.5, 1.5);
}
