#include "pictures/back_and_markers.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "pictures/canvas.h"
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

constexpr int kLatticeStep = 6;

// Lines at 45 degrees both ways, kLatticeStep apart along a row, run through the card's middle,
// so the pattern is the same from either end; small gold dots sit where they cross. Drawn
// wherever they touch `area`.
void DrawLattice(QPainter& p, const QRectF& area) {
  const QRectF reach = area.adjusted(-1, -1, 1, 1);  // a line's or a dot's width around it
  p.setPen(QPen(QColor(86, 124, 204), 0.8));
  for (int slope : {1, -1}) {
    // The line through kMiddle + (k * kLatticeStep, 0) is x = through + k * step + slope * y.
    const qreal through = kMiddle.x() - slope * kMiddle.y();
    const qreal least = reach.left() - std::max(slope * reach.top(), slope * reach.bottom());
    const qreal most = reach.right() - std::min(slope * reach.top(), slope * reach.bottom());
    for (int k = static_cast<int>(std::ceil((least - through) / kLatticeStep));
         k <= std::floor((most - through) / kLatticeStep); ++k) {
      const qreal x = through + k * kLatticeStep;
      p.drawLine(QPointF(x + slope * reach.top(), reach.top()),
                 QPointF(x + slope * reach.bottom(), reach.bottom()));
    }
  }
  // The crossings are kMiddle + (i, j) * step / 2 with i + j even.
  constexpr qreal kHalf = kLatticeStep / 2.0;
  p.setPen(Qt::NoPen);
  QColor dot = kBackGold;
  dot.setAlpha(200);
  p.setBrush(dot);
  for (int j = static_cast<int>(std::ceil((reach.top() - kMiddle.y()) / kHalf));
       j <= std::floor((reach.bottom() - kMiddle.y()) / kHalf); ++j) {
    for (int i = static_cast<int>(std::ceil((reach.left() - kMiddle.x()) / kHalf));
         i <= std::floor((reach.right() - kMiddle.x()) / kHalf); ++i) {
      if (((i + j) & 1) == 0) p.drawEllipse(kMiddle + QPointF(i * kHalf, j * kHalf), 0.7, 0.7);
    }
  }
}

// The fewest repeats of the lattice that span a whole number of device pixels, or 0 when ten
// repeats do not.
int RepeatsOnWholePixels(qreal dpr) {
  for (int repeats = 1; repeats <= 10; ++repeats) {
    const qreal pixels = repeats * kLatticeStep * dpr;
    if (std::abs(pixels - std::round(pixels)) < 1e-6) return repeats;
  }
  return 0;
}

// Covers `area` with the lattice. The pattern repeats every kLatticeStep across and down, so a
// tile of whole repeats on whole device pixels, drawn once and laid side by side, gives the same
// pattern as drawing it whole (more even, as a thin line drawn long wanders by a pixel), at a
// small part of the cost of a thousand dots.
void LayLattice(QPainter& p, const QRectF& area) {
  // Device pixels per card unit: the ratio, times the scale of a card drawn larger or smaller.
  const qreal dpr = p.deviceTransform().m11();
  const int repeats = RepeatsOnWholePixels(dpr);
  if (repeats == 0) {
    DrawLattice(p, area);
    return;
  }
  const int side = repeats * kLatticeStep;
  QImage tile = NewCanvas(QSize(side, side), dpr);
  QPainter tilePainter;
  BeginSmoothPainting(tilePainter, tile);
  DrawLattice(tilePainter, QRectF(0, 0, side, side));
  tilePainter.end();
  // The tile's pixels fall one to one on the card's, repeating from the card's corner.
  tile.setDevicePixelRatio(1);
  QBrush lattice(tile);
  lattice.setTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
  p.fillRect(area, lattice);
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
  LayLattice(p, field);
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
