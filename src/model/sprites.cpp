/*
 * Edits the sprite and placeholder records in the model and draws nothing itself.
 */
#include "model/sprites.h"

void CreateSprites(Model& m) {
  for (int k = 0; k < kSpriteCount; ++k) {
    Sprite& s = m.Sprites[k];
    s = Sprite{};
    s.FaceCard = k;
  }
  for (Placeholder& p : m.Placeholders) p = Placeholder{};
  m.NextStack = 0;
}

void SetCardPicture(Model& m, int k, int mode) {
  Sprite& s = m.Sprites[k];
  s.Shows = mode == kShowFace ? Picture::Face : Picture::Back;
  s.FaceCard = k;
  // Layers and size left from a run picture must go, or the single card would keep them.
  s.Run.clear();
  s.Width = kCardWidth;
  s.Height = kCardHeight;
}

void ClearPlaceholder(Model& m, int i) { m.Placeholders[i].Shows = PlaceholderPicture::Outline; }

// The counter only grows until CreateSprites resets it together with every Stack.
void BringToFront(Model& m, int k) { m.Sprites[k].Stack = ++m.NextStack; }
