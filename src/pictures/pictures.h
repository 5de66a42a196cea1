// Every picture of the table drawn in code: card faces, back, placeholder markers, the King
// flash mask, the felt tile and the tool-bar glyphs, each at a given device pixel ratio.
#pragma once

#include <QImage>
#include <QPixmap>
#include <array>
#include <functional>

#include "pictures/card_face.h"
#include "pictures/felt.h"

enum class Glyph { Exit, NewGame, LightRed, LightGreen, Redo, Undo, NextMove };

// The card of another deck at a device size: faces 0..51 in FaceIndex order, kDeckBack for the
// back. A null image when that deck has none (yet) at any size: our own card is drawn instead.
// One of another size is scaled to fit until the deck has it at this one.
constexpr int kDeckBack = 52;
using DeckCards = std::function<QImage(int card, QSize deviceSize)>;

// What the table looks like: our deck's style, the felt, and the deck the player chose.
struct CardLook {
  FaceStyle face;
  FeltColour felt = FeltColour::Green;
  DeckCards deck;  // none: our own deck
};

// Card-sized pictures for one device pixel ratio and one card size (the game's 71 x 96 times a
// scale), each rendered on first use and kept until the size changes.
class CardPictures {
 public:
  explicit CardPictures(qreal devicePixelRatio, qreal cardScale = 1.0, CardLook look = {});
  qreal devicePixelRatio() const;
  qreal cardScale() const { return scale_; }
  // Another card size: the card pictures of the old one are dropped; the felt, which is laid
  // unscaled, stays.
  void setCardScale(qreal cardScale);
  // A card picture's size in device pixels: 71 x 96 times scale and ratio, rounded.
  QSize cardDeviceSize() const;
  const QPixmap& face(int faceIndex);  // 0..51: (Rank - 1) * 4 + (Suit - 1)
  const QPixmap& back();
  const QPixmap& kingMask(int faceIndex);
  const QPixmap& foundationMarker();
  const QPixmap& noEntry();
  const QPixmap& felt();  // 64 x 64 logical

 private:
  // The chosen deck's card at this size, else a null image.
  QImage deckCard(int card) const;
  QImage renderFace(int faceIndex) const;

  qreal dpr_;
  qreal scale_;
  CardLook look_;
  std::array<QPixmap, 52> faces_;
  std::array<QPixmap, 52> kingMasks_;
  QPixmap back_;
  QPixmap foundationMarker_;
  QPixmap noEntry_;
  QPixmap felt_;
};

QPixmap GlyphPixmap(Glyph g, qreal devicePixelRatio);
