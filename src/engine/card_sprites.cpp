/*
 * Keeps a pile's slots, its running Top and the card sprites in agreement. PutCard and TakeCard
 * are inverse steps on a pile. ShowRunPicture and PutBackRunCard also pair up: the place saved in
 * DragSprite must survive until the second call reads it.
 */
#include "engine/card_sprites.h"

#include <utility>
#include <vector>

#include "engine/piles.h"
#include "model/sprites.h"

void PlaceCard(Model& m, int32_t value, int32_t left, int32_t top) {
  const int c = CardIdOf(value);
  if (c == 0) return;
  SetCardPicture(m, c, value > 0 ? kShowFace : kShowBack);
  MoveSprite(m, c, left, top);
  m.Sprites[c].Visible = true;
  BringToFront(m, c);
}

void PutCard(Model& m, int p, int32_t value) {
  if (!IsPileIndex(p)) return;
  PileRule& rule = m.PileRules[p];
  // Top is where the newest card lies, so it advances first: from 100 with FanStep 20 the card
  // lands at 120.
  rule.Top += rule.FanStep;
  PlaceCard(m, value, rule.Left, rule.Top);
  PushCard(m, p, value);
}

int32_t TakeCard(Model& m, int p) {
  if (CountOf(m, p) == 0) return 0;
  m.PileRules[p].Top -= m.PileRules[p].FanStep;
  return PopCard(m, p);
}

void TurnCard(Model& m, int p, int j, bool faceUp) {
  const int c = CardIdOf(SlotOf(m, p, j));
  if (c == 0) return;
  m.Piles[p].Slot[j] = faceUp ? c : -c;
  SetCardPicture(m, c, faceUp ? kShowFace : kShowBack);
}

void ShowRunPicture(Model& m, int p, int first) {
  const int c = CardIdOf(SlotOf(m, p, first));
  if (c == 0) return;
  const int fanStep = m.PileRules[p].FanStep;
  // The layers are gathered before this sprite switches to Picture::Run, because the loop reads
  // its Shows too. Three cards at FanStep 20 get offsets 0, 20 and 40.
  std::vector<RunLayer> layers;
  for (int j = first; j <= CountOf(m, p); ++j) {
    const int layer = CardIdOf(SlotOf(m, p, j));
    layers.push_back(
        RunLayer{layer, m.Sprites[layer].Shows == Picture::Back, fanStep * (j - first)});
  }
  Sprite& sprite = m.Sprites[c];
  Sprite& keep = m.Sprites[DragSprite];
  keep.Left = sprite.Left;
  keep.Top = sprite.Top;
  keep.Width = sprite.Width;
  keep.Height = sprite.Height;
  keep.Visible = false;
  sprite.Shows = Picture::Run;
  sprite.Run = std::move(layers);
  sprite.Width = kCardWidth;
  sprite.Height = fanStep * (CountOf(m, p) - first) + kCardHeight;
}

void PutBackRunCard(Model& m, int card) {
  const int c = CardIdOf(card);
  if (c == 0) return;
  SetCardPicture(m, c, kShowFace);
  MoveSprite(m, c, m.Sprites[DragSprite].Left, m.Sprites[DragSprite].Top);
}
