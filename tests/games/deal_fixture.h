// Game entries by name, and a comparison of two tables that ignores stacking numbers.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "games/menu.h"
#include "games/new_game.h"
#include "games/won.h"
#include "model/model.h"
#include "model/screen.h"
#include "model/sprites.h"

inline const GameEntry& EntryNamed(std::string_view name) {
  for (const GameEntry& entry : kGameEntries) {
    if (name == entry.Name) return entry;
  }
  throw std::invalid_argument("no game entry " + std::string(name));
}

// The same game on the table: cards, rules, piles, sprites and the placeholders in use. Stacking
// numbers only have to keep their order, which a second deal on one model shifts; what is hidden
// (placeholders, the sprites of unused cards, the DEAL caption) and the DealOrder entries a deal
// does not shuffle keep what an earlier game left; the piles show what was dealt.
inline bool SameTable(Model a, Model b) {
  for (Model* m : {&a, &b}) {
    for (Sprite& s : m->Sprites) s.Stack = 0;
    m->NextStack = 0;
    m->DealOrder.fill(0);
    for (int i = m->PanelCount; i < kPlaceholderCount; ++i) {
      m->Placeholders[i].Left = m->Placeholders[i].Top = 0;
    }
    for (int k = m->CardCount + 1; k <= kMaxCardId; ++k) MoveSprite(*m, k, 0, 0);
    if (!m->DealVisible) m->DealCaption.clear();
  }
  return a == b;
}

// Every card of the piles the game must clear goes onto the first pile that may keep cards, face
// up (off the table where no pile may): the table the won test must call won.
inline void ClearWhatMustBeCleared(Model& m) {
  const uint64_t clear = PilesToClear(m);
  int keep = 0;
  for (int p = 1; p <= m.PileCount && keep == 0; ++p) {
    if ((clear & (uint64_t{1} << p)) == 0) keep = p;
  }
  for (int p = 1; p < kPileTableSize; ++p) {
    if ((clear & (uint64_t{1} << p)) == 0) continue;
    for (int s = 1; s <= m.Piles[p].Count && keep != 0; ++s) {
      Pile& to = m.Piles[keep];
      const int32_t card = m.Piles[p].Slot[s];
      to.Slot[++to.Count] = card < 0 ? -card : card;
    }
    m.Piles[p].Count = 0;
  }
}
