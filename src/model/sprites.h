// Card sprites and placeholders: what each shows, where it lies and how they stack.
#pragma once

#include "model/model.h"

// Sets up the DragSprite, the 104 card sprites and the ten placeholders, all hidden.
void CreateSprites(Model& m);

constexpr int kShowFace = 0;
constexpr int kShowBack = 1;

// Sprite k shows the face (mode 0) or the back (mode 1) of card k, one card in size.
void SetCardPicture(Model& m, int k, int mode);

// Placeholder i shows an empty card outline.
void ClearPlaceholder(Model& m, int i);

// Sprite k goes above every other sprite.
void BringToFront(Model& m, int k);

inline void MoveSprite(Model& m, int k, int32_t left, int32_t top) {
  m.Sprites[k].Left = left;
  m.Sprites[k].Top = top;
}
