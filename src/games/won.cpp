/*
 * Turns the win rule into a 64-bit set of piles and then checks that each pile in it is empty.
 */
#include "games/won.h"

namespace {

// The operand is 64 bits wide because pile 50 would overflow a shift of an int.
uint64_t Bit(int p) { return uint64_t{1} << p; }

}  // namespace

uint64_t PilesToClear(const Model& m) {
  if (m.Game.ClearToWin > 0) {
    uint64_t mask = 0;
    for (int p = 1; p <= m.Game.ClearToWin && p <= kMaxGamePiles; ++p) mask |= Bit(p);
    return mask;
  }
  uint64_t mask = Bit(kReservePile);
  for (int p = 1; p <= m.PileCount && p < kReservePile; ++p) {
    if (!IsFoundation(m, p)) mask |= Bit(p);
  }
  return mask;
}

bool GameIsWon(const Model& m) {
  // Without this, a table with nothing dealt would pass as won, its piles all being empty.
  if (m.PileCount <= 0 || m.CardCount <= 0) return false;
  const uint64_t mask = PilesToClear(m);
  for (int p = 1; p < kPileTableSize; ++p) {
    if ((mask & Bit(p)) != 0 && m.Piles[p].Count != 0) return false;
  }
  return true;
}
