/*
 * Decides whether a decoded table may take the place of the one in play. StateRefusal runs its
 * checks in a fixed order and stops at the first that fails, returning its words, or "" when none
 * does. Counts are checked before they bound a loop or index a table; then come the pile rules,
 * the cards in the slots, the sprites and the history records. Later checks index and calculate
 * with values that earlier ones have bounded, so the order matters. Nothing here changes the
 * model.
 */
#include "state/state_soundness.h"

#include <array>
#include <cstdlib>
#include <limits>

#include "engine/piles.h"
#include "games/game_entries.h"
#include "model/packed_fields.h"
#include "state/state_file.h"

namespace {

// std::abs or a minus sign on this value overflows, so the fields negated below are tested against
// it first.
constexpr int32_t kNoValue = std::numeric_limits<int32_t>::min();  // cannot be negated

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// Bit p - 1 for each pile p of the game.
uint32_t GamePileBits(const Model& m) {
  // Shifting a 32-bit value by 32 is undefined, hence the first case. Seven piles give (1 << 7) -
  // 1 = 127, bits 0 to 6.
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
    const StockDeal deal = StockDealOf(r.DealLink);
    return IsGamePile(m, deal.Waste) && deal.Waste != p && deal.Cards > 0;
  }
  if (r.DealLink < 0) {
    if (r.DealLink == kNoValue) return false;
    // A negative link is a set of piles in the layout of GamePileBits: -5 gives 5, binary 101,
    // which names piles 1 and 3. A single bit beyond PileCount refuses the rule.
    const auto targets = static_cast<uint32_t>(-r.DealLink);
    return (targets & ~GamePileBits(m)) == 0;
  }
  return true;
}

// Each card at most once, only on the game's piles and the Reserve.
std::string PileRefusal(const Model& m) {
  std::array<bool, kMaxCardId + 1> seen{};
  for (int p = 0; p < kPileTableSize; ++p) {
    const Pile& pile = m.Piles[p];
    const std::string name = "pile " + std::to_string(p);
    if (!InRange(pile.Count, 0, kMaxSlots)) return name + "'s card count is out of range";
    if (pile.Count > 0 && !IsGamePile(m, p) && p != kReservePile) {
      return name + " holds cards but is not in the game";
    }
    for (int slot = 1; slot <= pile.Count; ++slot) {
      const int32_t value = pile.Slot[slot];
      if (value == kNoValue) return name + " holds no card id";
      // The sign is dropped before the lookup, so 7 in one slot and -7 in another are the same
      // card lying twice.
      const int32_t card = std::abs(value);
      if (!InRange(card, 1, m.CardCount)) return name + " holds card id " + std::to_string(value);
      if (seen[card]) return "card " + std::to_string(card) + " lies twice";
      seen[card] = true;
    }
  }
  return "";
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
      // The rule's Top belongs to the last slot; each slot before it lies one FanStep less. With
      // Top 100, FanStep 15 and three cards, the slots are at 70, 85 and 100. PileRefusal must
      // have passed first: it bounds Count and the card ids used as indexes here.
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
  // A pair record packs two source piles into From, so both are unpacked and checked; otherwise
  // the magnitude of From is the one source pile.
  if (IsPairRecordFrom(r.From)) {
    const PairSources sources = PairSourcesOf(from);
    return IsGamePile(m, static_cast<int>(sources.First)) &&
           IsGamePile(m, static_cast<int>(sources.Second));
  }
  return IsGamePile(m, from);
}

}  // namespace

std::string StateRefusal(const Model& m) {
  if (FindGameEntry(m.GameKind, m.GameVariant) == nullptr) {
    return "game kind " + std::to_string(m.GameKind) + " variant " + std::to_string(m.GameVariant) +
           " is unknown";
  }
  if (m.MoveCount < 0) return "MoveCount is negative";
  if (!InRange(m.PileCount, 0, kMaxGamePiles)) return "PileCount is out of range";
  if (m.CardCount != 52 && m.CardCount != 104) return "CardCount is neither 52 nor 104";
  if (!InRange(m.PanelCount, 0, kPlaceholderCount)) return "PanelCount is out of range";
  // Rule 0 is checked too, although the loops over the game's piles start at 1.
  for (int p = 0; p <= m.PileCount; ++p) {
    if (!RuleIsSound(m, p)) return "pile " + std::to_string(p) + "'s rule is out of range";
  }
  for (size_t c = 0; c < m.Cards.size(); ++c) {
    if (!InRange(m.Cards[c].Rank, 1, 13) || !InRange(m.Cards[c].Suit, 1, 4)) {
      return "card " + std::to_string(c) + "'s rank or suit is out of range";
    }
  }
  if (std::string why = PileRefusal(m); !why.empty()) return why;
  if (!SpritesAreInStep(m)) return "a card's sprite is not where its pile puts it";
  if (!InRange(m.HistoryEnd, 0, kHistorySize)) return "HistoryEnd is out of range";
  if (!InRange(m.HistoryTop, 0, m.HistoryEnd)) return "HistoryTop is out of range";
  // Runs to HistoryEnd, not HistoryTop, so records above HistoryTop are checked as well.
  for (int i = 1; i <= m.HistoryEnd; ++i) {
    if (!RecordIsSound(m, m.History[i]))
      return "history record " + std::to_string(i) + " is unsound";
  }
  return "";
}
