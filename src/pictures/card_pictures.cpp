#include <cmath>
#include <functional>

#include "model/model.h"
#include "pictures/back_and_markers.h"
#include "pictures/canvas.h"
#include "pictures/card_face.h"
#include "pictures/felt.h"
#include "pictures/king_mask.h"
#include "pictures/pictures.h"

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

QImage RenderFace(int faceIndex, qreal dpr, qreal scale) {
  return RenderCard(dpr, scale,
                    [&](QPainter& p) { DrawFace(p, RankOf(faceIndex), SuitOf(faceIndex)); });
}

// Renders into `slot` on first use only, so start-up pays for no picture it does not show.
const QPixmap& Kept(QPixmap& slot, const std::function<QImage()>& render) {
  if (slot.isNull()) slot = QPixmap::fromImage(render());
  return slot;
}

}  // namespace

CardPictures::CardPictures(qreal devicePixelRatio, qreal cardScale)
    : dpr_(devicePixelRatio), scale_(cardScale) {}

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
  return Kept(faces_.at(faceIndex), [&] { return RenderFace(faceIndex, dpr_, scale_); });
}

const QPixmap& CardPictures::kingMask(int faceIndex) {
  return Kept(kingMasks_.at(faceIndex),
              [&] { return KingMaskOf(RenderFace(faceIndex, dpr_, scale_), SuitOf(faceIndex)); });
}

const QPixmap& CardPictures::back() {
  return Kept(back_, [&] { return RenderCard(dpr_, scale_, DrawCardBack); });
}

const QPixmap& CardPictures::foundationMarker() {
  return Kept(foundationMarker_, [&] { return RenderCard(dpr_, scale_, DrawFoundationMarker); });
}

const QPixmap& CardPictures::noEntry() {
  return Kept(noEntry_, [&] { return RenderCard(dpr_, scale_, DrawNoEntry); });
}

const QPixmap& CardPictures::felt() {
  return Kept(felt_, [&] { return FeltTile(dpr_); });
}
