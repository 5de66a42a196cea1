#include "engine/card_sprites.h"

#include "engine/piles.h"
#include "model/sprites.h"

void PlaceCardSprite(Model& m, int32_t value, int32_t left, int32_t top) {
  const int c = CardIdOf(value);
  if (c == 0) return;
  MoveSprite(m, c, left, top);
  BringToFront(m, c);
}

void TurnCard(Model& m, int p, int j, bool faceUp) {
  const int c = CardIdOf(SlotOf(m, p, j));
  if (c == 0) return;
  m.Piles[p].Slot[j] = faceUp ? c : -c;
  SetCardPicture(m, c, faceUp ? kShowFace : kShowBack);
}

void ShowFace(Model& m, int32_t value) {
  const int c = CardIdOf(value);
  if (c != 0) SetCardPicture(m, c, kShowFace);
}
