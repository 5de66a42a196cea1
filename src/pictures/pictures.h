// Every picture of the table drawn in code: card faces, back, placeholder markers, the King
// flash mask, the felt tile and the tool-bar glyphs, each at a given device pixel ratio.
#pragma once

#include <QPixmap>
#include <array>

enum class Glyph { Exit, NewGame, LightRed, LightGreen, Redo, Undo, NextMove };

// Card-sized pictures for one device pixel ratio, each rendered on first use and kept.
class CardPictures {
 public:
  explicit CardPictures(qreal devicePixelRatio);
  qreal devicePixelRatio() const;
  const QPixmap& face(int faceIndex);  // 0..51: (Rank - 1) * 4 + (Suit - 1)
  const QPixmap& back();
  const QPixmap& kingMask(int faceIndex);
  const QPixmap& foundationMarker();
  const QPixmap& noEntry();
  const QPixmap& felt();  // 64 x 64 logical

 private:
  qreal dpr_;
  std::array<QPixmap, 52> faces_;
  std::array<QPixmap, 52> kingMasks_;
  QPixmap back_;
  QPixmap foundationMarker_;
  QPixmap noEntry_;
  QPixmap felt_;
};

QPixmap GlyphPixmap(Glyph g, qreal devicePixelRatio);
