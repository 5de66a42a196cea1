// What the table view last drew of every sprite and placeholder, so that a repaint covers
// only what changed: the old and the new rectangle of each item that moved, turned, changed
// picture, stacking, or appeared or went away.
#pragma once

#include <QRegion>
#include <array>
#include <vector>

#include "model/model.h"

// The picture of a sprite as it looks: a face index (0..51), or -1 for the back.
struct SpriteLook {
  Picture Shows = Picture::Face;
  int Face = -1;
  std::vector<std::pair<int, int>> Run;  // (face or -1, y offset) per layer, bottom first
  bool operator==(const SpriteLook&) const = default;
};

// FaceIndex of a card (rank and suit as the card table has them now); -1 when the entry
// holds no valid card.
int FaceIndexOf(const Model& m, int card);

SpriteLook LookOf(const Model& m, const Sprite& s);

class TableSnapshot {
 public:
  // The view region (model y shifted by the tool bar) that differs between the last
  // snapshot and the model; the model becomes the new snapshot.
  QRegion takeChanges(const Model& m);

 private:
  struct DrawnSprite {
    bool Shown = false;
    QRect Rect;
    uint32_t Stack = 0;
    SpriteLook Look;
    bool operator==(const DrawnSprite&) const = default;
  };
  struct DrawnPlaceholder {
    bool Shown = false;
    QRect Rect;
    PlaceholderPicture Shows = PlaceholderPicture::Empty;
    bool operator==(const DrawnPlaceholder&) const = default;
  };

  std::array<DrawnSprite, kSpriteCount> sprites_{};
  std::array<DrawnPlaceholder, kPlaceholderCount> placeholders_{};
};
