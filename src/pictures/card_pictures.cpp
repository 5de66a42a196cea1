#include <functional>

#include "model/model.h"
#include "pictures/back_and_markers.h"
#include "pictures/canvas.h"
#include "pictures/card_face.h"
#include "pictures/felt.h"
#include "pictures/king_mask.h"
#include "pictures/pictures.h"

namespace {

QImage RenderCard(qreal dpr, const std::function<void(QPainter&)>& paint) {
  QImage canvas = NewCanvas(QSize(kCardWidth, kCardHeight), dpr);
  QPainter p;
  BeginSmoothPainting(p, canvas);
  paint(p);
  p.end();
  return canvas;
}

int RankOf(int faceIndex) { return faceIndex / 4 + 1; }
int SuitOf(int faceIndex) { return faceIndex % 4 + 1; }

QImage RenderFace(int faceIndex, qreal dpr) {
  return RenderCard(dpr, [&](QPainter& p) { DrawFace(p, RankOf(faceIndex), SuitOf(faceIndex)); });
}

// Renders into `slot` on first use only, so start-up pays for no picture it does not show.
const QPixmap& Kept(QPixmap& slot, const std::function<QImage()>& render) {
  if (slot.isNull()) slot = QPixmap::fromImage(render());
  return slot;
}

}  // namespace

CardPictures::CardPictures(qreal devicePixelRatio) : dpr_(devicePixelRatio) {}

qreal CardPictures::devicePixelRatio() const { return dpr_; }

// An index outside 0..51 throws (at) rather than reading past the list.
const QPixmap& CardPictures::face(int faceIndex) {
  return Kept(faces_.at(faceIndex), [&] { return RenderFace(faceIndex, dpr_); });
}

const QPixmap& CardPictures::kingMask(int faceIndex) {
  return Kept(kingMasks_.at(faceIndex),
              [&] { return KingMaskOf(RenderFace(faceIndex, dpr_), SuitOf(faceIndex)); });
}

const QPixmap& CardPictures::back() {
  return Kept(back_, [&] { return RenderCard(dpr_, DrawCardBack); });
}

const QPixmap& CardPictures::foundationMarker() {
  return Kept(foundationMarker_, [&] { return RenderCard(dpr_, DrawFoundationMarker); });
}

const QPixmap& CardPictures::noEntry() {
  return Kept(noEntry_, [&] { return RenderCard(dpr_, DrawNoEntry); });
}

const QPixmap& CardPictures::felt() {
  return Kept(felt_, [&] { return FeltTile(dpr_); });
}
