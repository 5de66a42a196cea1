#include "state/state_soundness.h"

#include <array>
#include <cstdlib>
#include <limits>

#include "engine/piles.h"
#include "games/menu.h"
#include "state/state_file.h"

namespace {

constexpr int32_t kNoValue = std::numeric_limits<int32_t>::min();  // cannot be negated

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// Bit p - 1 for each pile p of the game.
uint32_t GamePileBits(const Model& m) {
  return m.PileCount >= 32 ? ~uint32_t{0} : (uint32_t{1} << m.PileCount) - 1;
}

bool RuleIsSound(const Model& m, int p) {
  const PileRule& r = m.PileRules[p];
  if (!InRange(r.Left, -kCoordinateLimit, kCoordinateLimit) ||
      !InRange(r.Top, -kCoordinateLimit, kCoordinateLimit) ||
      !InRange(r.FanStep, -kFanStepLimit, kFanStepLimit)) {
    return false;
  }
  if (r.DealLink > 0) {
    const int32_t target = r.DealLink / 100;
    return IsGamePile(m, target) && target != p && r.DealLink % 100 > 0;
  }
  if (r.DealLink < 0) {
    if (r.DealLink == kNoValue) return false;
    const auto targets = static_cast<uint32_t>(-r.DealLink);
    return (targets & ~GamePileBits(m)) == 0;
  }
  return true;
}

// Each card at most once, only on the game's piles and the Reserve.
bool PilesAreSound(const Model& m) {
  std::array<bool, kMaxCardId + 1> seen{};
  for (int p = 0; p < kPileTableSize; ++p) {
    const Pile& pile = m.Piles[p];
    if (!InRange(pile.Count, 0, kMaxSlots)) return false;
    if (pile.Count > 0 && !IsGamePile(m, p) && p != ReservePile) return false;
    for (int slot = 1; slot <= pile.Count; ++slot) {
      const int32_t value = pile.Slot[slot];
      if (value == kNoValue) return false;
      const int32_t card = std::abs(value);
      if (!InRange(card, 1, m.CardCount) || seen[card]) return false;
      seen[card] = true;
    }
  }
  return true;
}

// The table is saved with no drag, hint or peek under way: each card's sprite lies where its
// pile puts it, and no card outside the piles shows on the table (the Reserve's and Spider's
// finished suits are parked below it).
bool SpritesAreInStep(const Model& m) {
  std::array<bool, kMaxCardId + 1> placed{};
  for (int p = 1; p <= m.PileCount; ++p) {
    const Pile& pile = m.Piles[p];
    const PileRule& r = m.PileRules[p];
    for (int slot = 1; slot <= pile.Count; ++slot) {
      const int card = std::abs(pile.Slot[slot]);
      const Sprite& s = m.Sprites[card];
      if (!s.Visible || s.Left != r.Left || s.Top != r.Top - (pile.Count - slot) * r.FanStep) {
        return false;
      }
      placed[card] = true;
    }
  }
  for (int card = 1; card <= m.CardCount; ++card) {
    const Sprite& s = m.Sprites[card];
    if (!placed[card] && s.Visible && s.Top < kOffTableTop) return false;
  }
  return true;
}

bool RecordIsSound(const Model& m, const UndoRecord& r) {
  if (r.From == kNoValue || r.To == kNoValue || r.Count == kNoValue) return false;
  if (!InRange(std::abs(r.Count), 1, kMaxCardId) || !IsGamePile(m, std::abs(r.To))) return false;
  if (r.Count < 0) return r.To > 0 && IsGamePile(m, r.From);  // a recycle: waste to stock
  const int32_t from = std::abs(r.From);
  if (r.From > 100) return IsGamePile(m, from / 100) && IsGamePile(m, from % 100);  // a pair
  return IsGamePile(m, from);
}

}  // namespace

bool StateIsSound(const Model& m) {
  if (FindGameEntry(m.GameKind, m.GameVariant) == nullptr || m.MoveCount < 0 ||
      !InRange(m.PileCount, 0, kMaxGamePiles) || (m.CardCount != 52 && m.CardCount != 104) ||
      !InRange(m.PanelCount, 0, kPlaceholderCount)) {
    return false;
  }
  for (int p = 0; p <= m.PileCount; ++p) {
    if (!RuleIsSound(m, p)) return false;
  }
  for (const CardInfo& card : m.Cards) {
    if (!InRange(card.Rank, 1, 13) || !InRange(card.Suit, 1, 4)) return false;
  }
  if (!PilesAreSound(m) || !SpritesAreInStep(m)) return false;
  if (!InRange(m.HistoryEnd, 0, kHistorySize) || !InRange(m.HistoryTop, 0, m.HistoryEnd)) {
    return false;
  }
  for (int i = 1; i <= m.HistoryEnd; ++i) {
    if (!RecordIsSound(m, m.History[i])) return false;
  }
  return true;
}
