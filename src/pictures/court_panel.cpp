/*
 * Paints a court card's centre from back to front: tinted panel, inner frame, headpiece, rank
 * letter, suit sign. The rank picks both the tint and the headpiece, and a rank other than 11 or
 * 12 falls through to the crown. The headpiece helpers use fixed panel coordinates and leave their
 * pen and brush behind, so each shape sets its own or inherits the last. The outer save and
 * restore hand the caller's painter back unchanged.
 */
#include "pictures/court_panel.h"

#include <QPainterPath>

#include "pictures/rank_letters.h"
#include "pictures/suit_signs.h"

namespace {

constexpr int kJack = 11;
constexpr int kQueen = 12;

// The panel's centre is x = 14.5 + 42 / 2 = 35.5, which is kMiddleX; moving one means moving the
// other.
const QRectF kPanel(14.5, 19.5, 42, 57);
constexpr qreal kMiddleX = 35.5;

const QColor kGold(242, 194, 48);
const QColor kGoldEdge(138, 100, 16);
const QColor kSapphire(36, 86, 200);
const QColor kEmerald(36, 150, 110);

// Each rank has its own tint, so the three read apart even before the letter does.
QColor PanelTint(int rank) {
  if (rank == kJack) return QColor(226, 237, 250);
  if (rank == kQueen) return QColor(252, 228, 238);
  return QColor(255, 243, 205);
}

void Jewel(QPainter& p, QPointF at, qreal radius, const QColor& fill, const QColor& edge) {
  p.setPen(QPen(edge, 0.6));
  p.setBrush(fill);
  p.drawEllipse(at, radius, radius);
}

// Five points tipped with balls over a jewelled band.
void DrawCrown(QPainter& p) {
  QPainterPath crown;
  crown.moveTo(24.5, 33);
  crown.lineTo(22.5, 26);
  crown.lineTo(29.5, 30);
  crown.lineTo(kMiddleX, 24);
  crown.lineTo(41.5, 30);
  crown.lineTo(48.5, 26);
  crown.lineTo(46.5, 33);
  crown.closeSubpath();
  p.setPen(QPen(kGoldEdge, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kGold);
  p.drawPath(crown);
  p.drawRoundedRect(QRectF(24, 32.5, 23, 3.5), 0.8, 0.8);
  for (QPointF tip : {QPointF(22.5, 26), QPointF(kMiddleX, 24), QPointF(48.5, 26)}) {
    Jewel(p, tip, 1.5, kGold, kGoldEdge);
  }
  // The band runs from y = 32.5 to 36, so 34.25 sets the stones on its middle line.
  Jewel(p, QPointF(29.5, 34.25), 0.95, kSapphire, kGoldEdge);
  Jewel(p, QPointF(kMiddleX, 34.25), 1.1, kEmerald, kGoldEdge);
  Jewel(p, QPointF(41.5, 34.25), 0.95, kSapphire, kGoldEdge);
}

// A silver tiara of three rounded arches set with pearls.
void DrawTiara(QPainter& p) {
  QPainterPath tiara;
  tiara.moveTo(24, 35.5);
  // The control point lies above both ends, so the lower edge bows upwards, reaching y = 34.25 at
  // the centre.
  tiara.quadTo(kMiddleX, 33, 47, 35.5);
  tiara.lineTo(47, 32.5);
  tiara.cubicTo(46, 28.5, 42, 27, 40.5, 30.5);
  tiara.cubicTo(40, 26.5, 37.5, 25, kMiddleX, 25);
  tiara.cubicTo(33.5, 25, 31, 26.5, 30.5, 30.5);
  tiara.cubicTo(29, 27, 25, 28.5, 24, 32.5);
  tiara.closeSubpath();
  p.setPen(QPen(QColor(72, 80, 108), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(192, 202, 224));
  p.drawPath(tiara);
  const QColor pearl(250, 250, 246);
  const QColor pearlEdge(150, 150, 160);
  for (QPointF at : {QPointF(27.3, 28.2), QPointF(kMiddleX, 23.6), QPointF(43.7, 28.2)}) {
    Jewel(p, at, 1.4, pearl, pearlEdge);
  }
  Jewel(p, QPointF(kMiddleX, 31), 1.5, kSapphire, QColor(96, 104, 124));
}

// A plumed hat: a brim, a rounded crown with a gold band, and a feather curling over it.
void DrawHat(QPainter& p) {
  p.setPen(QPen(QColor(22, 40, 96), 0.8));
  p.setBrush(QColor(34, 60, 136));
  // The brim goes down first so that the crown covers its middle and the gold band then covers the
  // crown's foot.
  p.drawEllipse(QPointF(kMiddleX, 33.6), 12.5, 2.6);
  QPainterPath crown;
  crown.moveTo(27.5, 33);
  crown.cubicTo(27, 25.5, 44, 25.5, 43.5, 33);
  crown.closeSubpath();
  p.setBrush(QColor(56, 92, 180));
  p.drawPath(crown);
  p.setPen(QPen(kGoldEdge, 0.6));
  p.setBrush(kGold);
  p.drawRect(QRectF(27.6, 30.4, 15.8, 2.2));

  QPainterPath plume;
  plume.moveTo(42.5, 31);
  plume.cubicTo(44.5, 24, 37, 20.5, 27, 23);
  // This curve returns to the plume's starting point, closing a thin crescent that can be filled.
  plume.cubicTo(35.5, 22.6, 41.5, 25, 42.5, 31);
  p.setPen(QPen(QColor(24, 96, 52), 0.6));
  p.setBrush(QColor(64, 168, 92));
  p.drawPath(plume);
  Jewel(p, QPointF(42.3, 31.5), 1.2, kEmerald, kGoldEdge);
}

}  // namespace

void DrawCourtPanel(QPainter& p, int rank, int suit, const QColor& ink) {
  p.save();
  p.setPen(QPen(ink, 1));
  p.setBrush(PanelTint(rank));
  p.drawRoundedRect(kPanel, 2, 2);
  p.setPen(QPen(QColor(200, 160, 64), 0.7));
  // Without this the inner frame would be filled with the brush still set from the panel.
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(kPanel.adjusted(2, 2, -2, -2), 1, 1);

  // The headpieces are drawn about their own middle and set a little larger than drawn.
  const QPointF headMiddle(kMiddleX, 29);
  p.save();
  // Shifting to the middle, scaling and shifting back keeps (35.5, 29) fixed. A crown tip at
  // (22.5, 26) lands at (19.9, 25.4), still inside the inner frame's left edge at 16.5.
  p.translate(headMiddle);
  p.scale(1.2, 1.2);
  p.translate(-headMiddle);
  if (rank == kJack) {
    DrawHat(p);
  } else if (rank == kQueen) {
    DrawTiara(p);
  } else {
    DrawCrown(p);
  }
  // Ends the enlargement, so the letter and suit sign below are placed in plain card units.
  p.restore();
  DrawRank(p, rank, QPointF(kMiddleX, 51.5), 22, 3, ink);
  DrawSuitSign(p, suit, QPointF(kMiddleX, 69), 10, ink);
  p.restore();
}
