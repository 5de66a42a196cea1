// Every picture of the table drawn in code: card faces, back, placeholder markers, the King
// flash mask, the felt tile and the tool-bar glyphs, each at a given device pixel ratio.
#pragma once

#include <QPixmap>
#include <array>

enum class Glyph { Exit, NewGame, LightRed, LightGreen, Redo, Undo, NextMove };

// Card-sized pictures for one device pixel ratio and one card size (the game's 71 x 96 times a
// scale), each rendered on first use and kept until the size changes.
class CardPictures {
 public:
  explicit CardPictures(qreal devicePixelRatio, qreal cardScale = 1.0);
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
  qreal dpr_;
  qreal scale_;
  std::array<QPixmap, 52> faces_;
  std::array<QPixmap, 52> kingMasks_;
  QPixmap back_;
  QPixmap foundationMarker_;
  QPixmap noEntry_;
  QPixmap felt_;
};

QPixmap GlyphPixmap(Glyph g, qreal devicePixelRatio);
