#include "engine/autoplay.h"

#include "engine/card_sprites.h"
#include "engine/moves.h"
#include "engine/piles.h"
#include "engine/relations.h"

namespace {

// Foundation t takes card c by its EmptyRanks or BuildMask alone; nothing else is asked.
bool FoundationTakes(const Model& m, int foundation, int32_t c) {
  const PileRule& rule = m.PileRules[foundation];
  if (CountOf(m, foundation) >= kMaxSlots) return false;
  if (CountOf(m, foundation) == 0) return HasRankBit(rule.EmptyRanks, RankOf(m, c));
  return (CardRelation(m, c, TopOf(m, foundation)) & rule.BuildMask) > 0;
}

// Moves the first fitting top card to its foundation; false when none fits.
bool AutoplayOneCard(Model& m, Screen& screen) {
  const int piles = GamePiles(m);
  for (int s = 1; s <= piles; ++s) {
    const int32_t c = TopOf(m, s);
    if (IsFoundation(m, s) || c <= 0) continue;
    for (int t = 1; t <= piles; ++t) {
      if (!IsFoundation(m, t) || !FoundationTakes(m, t, c)) continue;
      SlideCard(m, screen, c, t);
      PutCard(m, t, TakeCard(m, s));
      RecordMove(m, screen, s, t, 1);
      return true;
    }
  }
  return false;
}

}  // namespace

void RunAutoplay(Model& m, Screen& screen) {
  if (!m.AutoplayOn) return;
  // Each move takes a card off a pile that is no foundation, so this ends.
  while (AutoplayOneCard(m, screen)) {
  }
}

void Autoplay1Click(Model& m, Screen& screen) {
  m.AutoplayOn = !m.AutoplayOn;
  RunAutoplay(m, screen);
}
