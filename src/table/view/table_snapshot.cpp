/*
 * Reduces each sprite and placeholder to what shows of it and compares that with the state kept
 * from the last call. takeChanges gathers the old and new rectangles of the items that differ and
 * keeps the new state, so a second call on an unchanged model returns an empty region. The
 * rectangles are at the game's own size, before any scaling.
 */
#include "table/view/table_snapshot.h"

#include "table/view/table_geometry.h"

int FaceIndexOf(const Model& m, int card) {
  if (card < -kMaxCardId || card > kMaxCardId) return -1;
  if (card < 0) card = -card;
  const CardInfo& c = m.Cards[card];
  if (c.Rank < 1 || c.Rank > 13 || c.Suit < 1 || c.Suit > 4) return -1;
  // Rank 1 of suit 1 gives 0, rank 13 of suit 4 gives 12 * 4 + 3 = 51.
  return (c.Rank - 1) * 4 + (c.Suit - 1);
}

SpriteLook LookOf(const Model& m, const Sprite& s) {
  SpriteLook look;
  look.Shows = s.Shows;
  switch (s.Shows) {
    case Picture::Face:
    case Picture::KingMask:
      look.Face = FaceIndexOf(m, s.FaceCard);
      break;
    case Picture::Back:
      break;
    case Picture::Run:
      look.Run.reserve(s.Run.size());
      for (const RunLayer& layer : s.Run) {
        look.Run.emplace_back(layer.Back ? -1 : FaceIndexOf(m, layer.Card), layer.Y);
      }
      break;
  }
  return look;
}

QRegion TableSnapshot::takeChanges(const Model& m) {
  QRegion dirty;
  for (int k = 0; k < kSpriteCount; ++k) {
    const Sprite& s = m.Sprites[k];
    DrawnSprite now;
    now.Shown = OnTable(s);
    if (now.Shown) {
      now.Rect = ViewRect(s);
      now.Stack = s.Stack;
      now.Look = LookOf(m, s);
    }
    DrawnSprite& was = sprites_[k];
    // A hidden item keeps default fields, so one that moves while hidden counts as unchanged.
    if (now == was) continue;
    if (was.Shown) dirty += was.Rect;
    if (now.Shown) dirty += now.Rect;
    was = std::move(now);
  }
  for (int i = 0; i < kPlaceholderCount; ++i) {
    const Placeholder& p = m.Placeholders[i];
    DrawnPlaceholder now;
    now.Shown = p.Visible;
    if (now.Shown) {
      now.Rect = ViewRect(p);
      now.Shows = p.Shows;
    }
    DrawnPlaceholder& was = placeholders_[i];
    if (now == was) continue;
    if (was.Shown) dirty += was.Rect;
    if (now.Shown) dirty += now.Rect;
    was = now;
  }
  return dirty;
}
