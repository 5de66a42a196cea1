#include "pictures/card_face.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "model/model.h"
#include "pictures/canvas.h"
#include "pictures/court_panel.h"
#include "pictures/rank_letters.h"
#include "pictures/suit_signs.h"

namespace {

// The corner index sits within the top 16 pixels so it reads on a column fanned 18 pixels.
constexpr QPointF kIndexRankCentre(8.5, 9.5);
constexpr QPointF kIndexSuitCentre(21, 9.5);
constexpr qreal kIndexRankHeight = 13;
constexpr qreal kIndexStroke = 1.8;
constexpr qreal kIndexSuitHeight = 11;

// Large indices fill the whole strip a fanned column shows: rank and suit side by side, 16
// pixels high, their tops a pixel below the card's edge.
constexpr QPointF kLargeRankCentre(11, 9.5);
constexpr QPointF kLargeSuitCentre(28.5, 9.5);
constexpr qreal kLargeRankHeight = 16;
constexpr qreal kLargeStroke = 2.6;
constexpr qreal kLargeSuitHeight = 15;

// Pip columns and the top and bottom pip rows.
constexpr std::array<qreal, 3> kPipColumn = {19.5, 35.5, 51.5};
constexpr qreal kPipTop = 25;
constexpr qreal kPipBottom = 71;
constexpr qreal kPipHeight = 12;

struct Pip {
  int column;  // 0 left, 1 centre, 2 right
  qreal row;   // 0 top row .. 1 bottom row
};

// The usual pip layouts of the Two to the Ten.
const std::vector<Pip>& PipLayout(int rank) {
  static const std::array<std::vector<Pip>, 9> layouts = {{
      {{1, 0}, {1, 1}},
      {{1, 0}, {1, 0.5}, {1, 1}},
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}},
      {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}},
      {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}},
      {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}},
      {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}},
      {{0, 0},
       {2, 0},
       {0, 1.0 / 3},
       {2, 1.0 / 3},
       {1, 0.5},
       {0, 2.0 / 3},
       {2, 2.0 / 3},
       {0, 1},
       {2, 1}},
      {{0, 0},
       {2, 0},
       {1, 1.0 / 6},
       {0, 1.0 / 3},
       {2, 1.0 / 3},
       {0, 2.0 / 3},
       {2, 2.0 / 3},
       {1, 5.0 / 6},
       {0, 1},
       {2, 1}},
  }};
  return layouts[rank - 2];
}

void DrawIndex(QPainter& p, int rank, int suit, const FaceStyle& style) {
  const QColor colour = SuitInk(suit, style.fourColours);
  if (style.largeIndices) {
    DrawRank(p, rank, kLargeRankCentre, kLargeRankHeight, kLargeStroke, colour);
    DrawSuitSign(p, suit, kLargeSuitCentre, kLargeSuitHeight, colour);
    return;
  }
  DrawRank(p, rank, kIndexRankCentre, kIndexRankHeight, kIndexStroke, colour);
  DrawSuitSign(p, suit, kIndexSuitCentre, kIndexSuitHeight, colour);
}

void DrawPips(QPainter& p, int rank, int suit, const QColor& ink) {
  for (const Pip& pip : PipLayout(rank)) {
    const QPointF centre(kPipColumn[pip.column], kPipTop + pip.row * (kPipBottom - kPipTop));
    // Pips below the middle face the other end of the card, as on printed cards.
    DrawSuitSign(p, suit, centre, kPipHeight, ink, pip.row > 0.5);
  }
}

}  // namespace

QRectF CardOutline() { return QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1); }

// Every card of one ground colour has the same ground, so it is drawn once per colour and size
// and copied after, at a quarter of the cost of filling and edging the rounded shape. The size is
// the painter's: the card's 71 x 96 units as the device has them (ratio and scale together).
void DrawCardGround(QPainter& p, const QColor& ground) {
  static std::map<std::tuple<QRgb, qreal, qreal>, QImage> kept;
  const qreal dpr = p.device()->devicePixelRatio();
  const qreal sx = p.deviceTransform().m11();
  const qreal sy = p.deviceTransform().m22();
  const bool scaled = sx != dpr || sy != dpr;
  const auto key = std::make_tuple(ground.rgba(), sx, sy);
  // Grounds of sizes the view no longer shows are let go rather than kept for ever.
  if (kept.size() >= 16 && kept.find(key) == kept.end()) kept.clear();
  auto [at, fresh] = kept.try_emplace(key);
  if (fresh) {
    QImage& canvas = at->second;
    canvas = NewCanvas(QSize(kCardWidth, kCardHeight), dpr);
    if (scaled) {
      canvas = QImage(static_cast<int>(std::lround(kCardWidth * sx)),
                      static_cast<int>(std::lround(kCardHeight * sy)),
                      QImage::Format_ARGB32_Premultiplied);
      canvas.setDevicePixelRatio(dpr);
      canvas.fill(Qt::transparent);
    }
    QPainter card;
    BeginSmoothPainting(card, canvas);
    // At the game's own size the edge is one logical pixel; scaled, a whole number of device
    // pixels, so it stays sharp.
    qreal pen = 1;
    if (scaled) {
      card.scale(canvas.width() / (kCardWidth * dpr), canvas.height() / (kCardHeight * dpr));
      const qreal unit = std::min(sx, sy);
      pen = std::max<qreal>(1, std::round(unit)) / unit;
    }
    card.setPen(QPen(QColor(112, 112, 112), pen));
    card.setBrush(ground);
    const qreal half = pen / 2;
    card.drawRoundedRect(QRectF(half, half, kCardWidth - pen, kCardHeight - pen), kCardCornerRadius,
                         kCardCornerRadius);
  }
  p.save();
  p.resetTransform();
  p.drawImage(QPointF(0, 0), at->second);
  p.restore();
}

void DrawFace(QPainter& p, int rank, int suit, const FaceStyle& style) {
  DrawCardGround(p, Qt::white);
  DrawIndex(p, rank, suit, style);
  p.save();
  p.translate(kCardWidth, kCardHeight);
  p.rotate(180);
  DrawIndex(p, rank, suit, style);
  p.restore();

  const QColor ink = SuitInk(suit, style.fourColours);
  const QPointF middle(kCardWidth / 2.0, kCardHeight / 2.0);
  if (rank == 1) {
    DrawSuitSign(p, suit, middle, 36, ink);
  } else if (rank <= 10) {
    DrawPips(p, rank, suit, ink);
  } else {
    DrawCourtPanel(p, rank, suit, ink);
  }
}
