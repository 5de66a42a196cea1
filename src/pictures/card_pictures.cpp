#include <cmath>
#include <functional>
#include <utility>

#include "model/model.h"
#include "pictures/back_and_markers.h"
#include "pictures/canvas.h"
#include "pictures/card_face.h"
#include "pictures/felt.h"
#include "pictures/king_mask.h"
#include "pictures/pictures.h"
#include "pictures/suit_signs.h"

namespace {

QSize CardDeviceSize(qreal dpr, qreal scale) {
  return QSize(static_cast<int>(std::lround(kCardWidth * scale * dpr)),
               static_cast<int>(std::lround(kCardHeight * scale * dpr)));
}

// The picture is painted in the card's own 71 x 96 units onto a canvas of the card's device
// size, so it is drawn sharp at that size, never scaled from another.
QImage RenderCard(qreal dpr, qreal scale, const std::function<void(QPainter&)>& paint) {
  QImage canvas = NewCanvas(QSize(kCardWidth, kCardHeight), dpr);
  if (scale != 1.0) {
    canvas = QImage(CardDeviceSize(dpr, scale), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(dpr);
    canvas.fill(Qt::transparent);
  }
  QPainter p;
  BeginSmoothPainting(p, canvas);
  if (scale != 1.0) {
    p.scale(canvas.width() / (kCardWidth * dpr), canvas.height() / (kCardHeight * dpr));
  }
  paint(p);
  p.end();
  return canvas;
}

int RankOf(int faceIndex) { return faceIndex / 4 + 1; }
int SuitOf(int faceIndex) { return faceIndex % 4 + 1; }

// A deck's card in a desktop deck's own colours flashes as a light mask of its dark ink.
QImage DarkInkMask(const QImage& face) {
  QImage mask = face.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < mask.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(mask.scanLine(y));
    for (int x = 0; x < mask.width(); ++x) {
      const int alpha = qAlpha(line[x]);
      if (alpha == 0) continue;
      const bool ink = qGray(line[x]) < 160;
      line[x] = ink ? qRgba(255, 255, 255, alpha) : qRgba(0, 0, 0, alpha);
    }
  }
  mask.setDevicePixelRatio(face.devicePixelRatio());
  return mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Renders into `slot` on first use only, so start-up pays for no picture it does not show.
const QPixmap& Kept(QPixmap& slot, const std::function<QImage()>& render) {
  if (slot.isNull()) slot = QPixmap::fromImage(render());
  return slot;
}

}  // namespace

CardPictures::CardPictures(qreal devicePixelRatio, qreal cardScale, CardLook look)
    : dpr_(devicePixelRatio), scale_(cardScale), look_(std::move(look)) {}

QImage CardPictures::deckCard(int card) const {
  if (!look_.deck) return QImage();
  const QSize size = cardDeviceSize();
  QImage image = look_.deck(card, size);
  if (image.isNull()) return image;
  if (image.size() != size) {
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  image.setDevicePixelRatio(dpr_);
  return image;
}

QImage CardPictures::renderFace(int faceIndex) const {
  QImage card = deckCard(faceIndex);
  if (!card.isNull()) return card;
  return RenderCard(dpr_, scale_, [&](QPainter& p) {
    DrawFace(p, RankOf(faceIndex), SuitOf(faceIndex), look_.face);
  });
}

qreal CardPictures::devicePixelRatio() const { return dpr_; }

void CardPictures::setCardScale(qreal cardScale) {
  if (cardScale == scale_) return;
  scale_ = cardScale;
  faces_ = {};
  kingMasks_ = {};
  back_ = QPixmap();
  foundationMarker_ = QPixmap();
  noEntry_ = QPixmap();
}

QSize CardPictures::cardDeviceSize() const { return CardDeviceSize(dpr_, scale_); }

// An index outside 0..51 throws (at) rather than reading past the list.
const QPixmap& CardPictures::face(int faceIndex) {
  return Kept(faces_.at(faceIndex), [&] { return renderFace(faceIndex); });
}

const QPixmap& CardPictures::kingMask(int faceIndex) {
  (void)faces_.at(faceIndex);  // an index outside 0..51 throws here too
  return Kept(kingMasks_.at(faceIndex), [&] {
    if (look_.deck) {
      const QImage card = deckCard(faceIndex);
      if (!card.isNull()) return DarkInkMask(card);
    }
    return KingMaskOf(renderFace(faceIndex), SuitInk(SuitOf(faceIndex), look_.face.fourColours));
  });
}

const QPixmap& CardPictures::back() {
  return Kept(back_, [&] {
    QImage card = deckCard(kDeckBack);
    return card.isNull() ? RenderCard(dpr_, scale_, DrawCardBack) : card;
  });
}

const QPixmap& CardPictures::foundationMarker() {
  return Kept(foundationMarker_, [&] { return RenderCard(dpr_, scale_, DrawFoundationMarker); });
}

const QPixmap& CardPictures::noEntry() {
  return Kept(noEntry_, [&] { return RenderCard(dpr_, scale_, DrawNoEntry); });
}

const QPixmap& CardPictures::felt() {
  return Kept(felt_, [&] { return FeltTile(dpr_, look_.felt); });
}
