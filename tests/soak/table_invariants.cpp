/*
 * Checks one table for consistency, and compares two tables field by field. RecordPileOrigins
 * notes where the first card of each pile lies, and CheckTable later measures sprites against
 * those notes, so they must come from a table whose pile Tops and counts agree. CheckTable gathers
 * its findings as text, while SameTable stops at the first difference.
 */
#include "soak/table_invariants.h"

#include <cstdlib>

#include "engine/title.h"

namespace {

std::string Where(int pile, int slot) {
  return "pile " + std::to_string(pile) + " slot " + std::to_string(slot);
}

// Counts how often each card id turns up in the piles in play and the reserve; it must be once,
// except for cards of suits that have left. The sign of a slot is dropped here, as it only tells
// which side of the card shows.
void CheckCardPlaces(const Model& m, std::vector<std::string>& faults) {
  std::array<int, kMaxCardId + 1> seen{};
  auto count_pile = [&](int p) {
    const Pile& pile = m.Piles[p];
    for (int j = 1; j <= pile.Count; ++j) {
      const int card = std::abs(pile.Slot[j]);
      // A bad id is reported and not counted, which also keeps the index into seen within bounds.
      if (card < 1 || card > m.CardCount) {
        faults.push_back(Where(p, j) + " holds card id " + std::to_string(pile.Slot[j]));
      } else {
        ++seen[card];
      }
    }
  };
  for (int p = 0; p < kPileTableSize; ++p) {
    const Pile& pile = m.Piles[p];
    if (pile.Count < 0 || pile.Count > kMaxSlots) {
      faults.push_back("pile " + std::to_string(p) + " has count " + std::to_string(pile.Count));
      // A count out of range would send the slot loop outside the array, and the tally of missing
      // cards would mean nothing, so the check ends here.
      return;
    }
    const bool inGame = (p >= 1 && p <= m.PileCount) || p == kReservePile;
    if (!inGame && pile.Count != 0)
      faults.push_back("unused pile " + std::to_string(p) + " holds cards");
    if (inGame) count_pile(p);
  }
  int missing = 0;
  for (int card = 1; card <= m.CardCount; ++card) {
    if (seen[card] > 1) faults.push_back("card " + std::to_string(card) + " lies in two places");
    if (seen[card] == 0) {
      ++missing;
      if (!m.Game.RemovesFinishedSuits)
        faults.push_back("card " + std::to_string(card) + " vanished");
      if (m.Sprites[card].Top != ParkTop) {
        faults.push_back("removed card " + std::to_string(card) + " is not parked");
      }
    }
  }
  // Cards may leave only in whole suits: 26 missing passes, 27 is a fault.
  if (m.Game.RemovesFinishedSuits && missing % 13 != 0) {
    faults.push_back(std::to_string(missing) + " cards left the table, not whole suits");
  }
}

void CheckPilesAndSprites(const Model& m, const PileOrigins& origins,
                          std::vector<std::string>& faults) {
  for (int p = 1; p <= m.PileCount; ++p) {
    const Pile& pile = m.Piles[p];
    const PileRule& rule = m.PileRules[p];
    const int32_t first = origins.FirstCardTop[p];
    // Top belongs to the last card of the pile. With the first card at 100 and a FanStep of 20,
    // three cards give 140, and an empty pile gives 80, one step before the first place.
    if (rule.Top != first + (pile.Count - 1) * rule.FanStep) {
      faults.push_back("pile " + std::to_string(p) + " Top " + std::to_string(rule.Top) + " with " +
                       std::to_string(pile.Count) + " cards, first card at " +
                       std::to_string(first));
    }
    uint32_t below = 0;
    for (int j = 1; j <= pile.Count; ++j) {
      const int card = std::abs(pile.Slot[j]);
      if (card < 1 || card > m.CardCount) continue;
      const Sprite& s = m.Sprites[card];
      const int32_t y = first + (j - 1) * rule.FanStep;
      if (s.Left != rule.Left || s.Top != y) {
        faults.push_back(Where(p, j) + ": sprite at (" + std::to_string(s.Left) + ", " +
                         std::to_string(s.Top) + "), expected (" + std::to_string(rule.Left) +
                         ", " + std::to_string(y) + ")");
      }
      if (!s.Visible) faults.push_back(Where(p, j) + ": sprite hidden");
      // A negative slot is a card lying face down. Its sprite must show the back, yet FaceCard
      // must still name the card.
      const Picture expected = pile.Slot[j] < 0 ? Picture::Back : Picture::Face;
      if (s.Shows != expected || s.FaceCard != card) {
        faults.push_back(Where(p, j) + ": sprite shows the wrong picture");
      }
      // Stack must rise strictly from each card to the next, so equal values are a fault too. The
      // first card has nothing to be compared with.
      if (j > 1 && s.Stack <= below) faults.push_back(Where(p, j) + ": lies under the card below");
      below = s.Stack;
    }
  }
  const Pile& reserve = m.Piles[kReservePile];
  for (int j = 1; j <= reserve.Count; ++j) {
    const int card = std::abs(reserve.Slot[j]);
    if (card >= 1 && card <= m.CardCount && m.Sprites[card].Top != ParkTop) {
      faults.push_back("reserve card " + std::to_string(card) + " is not parked");
    }
  }
  // Sprites past CardCount belong to no card of this game and must stay hidden.
  for (int card = m.CardCount + 1; card <= kMaxCardId; ++card) {
    if (m.Sprites[card].Visible)
      faults.push_back("unused sprite " + std::to_string(card) + " shows");
  }
}

void CheckCounters(const Model& m, std::vector<std::string>& faults) {
  if (!(0 <= m.HistoryTop && m.HistoryTop <= m.HistoryEnd && m.HistoryEnd <= kHistorySize)) {
    faults.push_back("history counters out of range: top " + std::to_string(m.HistoryTop) +
                     " end " + std::to_string(m.HistoryEnd));
  }
  // The title is built anew on a copy, so m stays untouched. MoveCount goes down by one before
  // UpdateTitle runs, and the text must then match the one m holds.
  Model title = m;
  title.MoveCount -= 1;
  UpdateTitle(title);
  if (title.TitleText != m.TitleText) faults.push_back("title \"" + m.TitleText + "\" is stale");
  // A table is therefore checked only when no drag is under way; in the middle of a press this
  // would report a fault.
  if (m.DragCard != 0) faults.push_back("a drag is still pending");
}

}  // namespace

PileOrigins RecordPileOrigins(const Model& m) {
  PileOrigins origins;
  for (int p = 0; p < kPileTableSize; ++p) {
    const PileRule& rule = m.PileRules[p];
    // The reverse of the Top rule in CheckPilesAndSprites: Top 140 with three cards and a step of
    // 20 gives 100. For an empty pile it gives the place its first card would take.
    origins.FirstCardTop[p] = rule.Top - (m.Piles[p].Count - 1) * rule.FanStep;
  }
  return origins;
}

std::vector<std::string> CheckTable(const Model& m, const PileOrigins& origins) {
  std::vector<std::string> faults;
  CheckCardPlaces(m, faults);
  // Sprites are checked only when every card is in its place, as misplaced cards would bring a
  // string of further faults.
  if (faults.empty()) CheckPilesAndSprites(m, origins, faults);
  CheckCounters(m, faults);
  return faults;
}

// The text is written only when the tables differ, and difference may be null.
bool SameTable(const Model& a, const Model& b, std::string* difference) {
  auto differ = [&](const std::string& what) {
    if (difference) *difference = what;
    return false;
  };
  if (a.Cards != b.Cards) return differ("card table");
  if (a.PileRules != b.PileRules) return differ("pile rules");
  for (int p = 0; p < kPileTableSize; ++p) {
    const Pile& x = a.Piles[p];
    const Pile& y = b.Piles[p];
    if (x.Count != y.Count) return differ("count of pile " + std::to_string(p));
    // Slots past Count are not compared, so leftovers there do not matter; the second bound keeps
    // a wrong Count from reading past the array.
    for (int j = 1; j <= x.Count && j <= kMaxSlots; ++j) {
      if (x.Slot[j] != y.Slot[j]) return differ(Where(p, j));
    }
  }
  // Stack is left out, so two tables can be the same with different stacking numbers. Sprite 0 is
  // not compared either.
  for (int k = 1; k < kSpriteCount; ++k) {
    const Sprite& s = a.Sprites[k];
    const Sprite& t = b.Sprites[k];
    if (s.Left != t.Left || s.Top != t.Top || s.Visible != t.Visible || s.Shows != t.Shows ||
        s.FaceCard != t.FaceCard) {
      return differ("sprite " + std::to_string(k));
    }
  }
  if (a.DealVisible != b.DealVisible || a.DealCaption != b.DealCaption) return differ("DEAL item");
  return true;
}
