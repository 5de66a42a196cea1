// Small tables laid by hand from real deals: most cards taken off, so that every line from
// them can be searched.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/piles.h"
#include "games/new_game.h"
#include "model/model.h"

namespace small_tables {

// The first-deck id of a card.
constexpr int Card(int rank, int suit) { return (rank - 1) * 4 + suit; }

inline void TakeOff(Model& m, int card) {
  for (int p = 1; p < kPileTableSize; ++p) {
    Pile& pile = m.Piles[p];
    for (int j = 1; j <= pile.Count; ++j) {
      if (CardIdOf(pile.Slot[j]) != card) continue;
      for (int k = j; k < pile.Count; ++k) pile.Slot[k] = pile.Slot[k + 1];
      --pile.Count;
      return;
    }
  }
}

// A column whose top card lies face down after cards were taken off shows it, as play would
// have; stocks keep theirs.
inline void TurnUpColumnTops(Model& m) {
  for (int p = 1; p <= m.PileCount; ++p) {
    Pile& pile = m.Piles[p];
    if (m.PileRules[p].DealLink == 0 && pile.Count > 0 && pile.Slot[pile.Count] < 0) {
      pile.Slot[pile.Count] = -pile.Slot[pile.Count];
    }
  }
}

// A one-deck game whose foundations build up in suit from the Ace: spades and clubs home, and
// hearts and diamonds up to `rank`, foundation k holding suit k. The red cards left cannot be
// built on one another in columns that alternate colours.
inline Model HomeUpTo(int32_t kind, int32_t variant, int32_t number, int redRank) {
  Model m = FreshDeal(kind, variant, number);
  int suit = 1;
  for (int f = 1; f <= m.PileCount && suit <= 4; ++f) {
    if (!IsFoundation(m, f)) continue;
    const int rank = suit <= 2 ? 13 : redRank;
    for (int r = 1; r <= rank; ++r) TakeOff(m, Card(r, suit));
    m.Piles[f].Count = 0;
    for (int r = 1; r <= rank; ++r) m.Piles[f].Slot[++m.Piles[f].Count] = Card(r, suit);
    ++suit;
  }
  TurnUpColumnTops(m);
  return m;
}

// A table of the game laid by hand: foundation k (piles 1..4), of suit k, built up to
// home[k - 1]; the columns from firstColumn, each bottom card first (a negative id lies face
// down), the other piles empty. Cards named nowhere are off the table.
inline Model LaidTable(int32_t kind, int32_t variant, std::array<int, 4> home, int firstColumn,
                       const std::vector<std::vector<int>>& columns) {
  Model m = FreshDeal(kind, variant, 1);
  for (int p = 1; p <= m.PileCount; ++p) m.Piles[p].Count = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int r = 1; r <= home[suit - 1]; ++r) m.Piles[suit].Slot[r] = Card(r, suit);
    m.Piles[suit].Count = home[suit - 1];
  }
  for (std::size_t c = 0; c < columns.size(); ++c) {
    Pile& column = m.Piles[firstColumn + static_cast<int>(c)];
    for (int card : columns[c]) column.Slot[++column.Count] = card;
  }
  return m;
}

// A Sol table laid by hand (draw `variant`), as LaidTable, with the stock top card first and the
// waste empty.
inline Model LaidSol(int32_t variant, std::array<int, 4> home,
                     const std::vector<std::vector<int>>& columns, const std::vector<int>& stock) {
  constexpr int kStock = 5;
  constexpr int kFirstColumn = 7;
  Model m = LaidTable(kSol, variant, home, kFirstColumn, columns);
  for (auto it = stock.rbegin(); it != stock.rend(); ++it) {
    m.Piles[kStock].Slot[++m.Piles[kStock].Count] = -*it;
  }
  return m;
}

// A Napoleon table laid by hand (variant 0 is Easy), as LaidTable.
inline Model LaidNapoleon(int32_t variant, std::array<int, 4> home,
                          const std::vector<std::vector<int>>& columns) {
  constexpr int kFirstColumn = 5;
  return LaidTable(kNapoleon, variant, home, kFirstColumn, columns);
}

// A pyramid game with only its three top rows left and the top `stock` cards of its stock.
inline Model PyramidTop(int32_t kind, int32_t number, int stock) {
  Model m = FreshDeal(kind, 1, number);
  constexpr int kTopRowsPiles = 6;
  constexpr int kPyramidPiles = 28;
  constexpr int kStock = 29;
  for (int p = kTopRowsPiles + 1; p <= kPyramidPiles; ++p) m.Piles[p].Count = 0;
  Pile& s = m.Piles[kStock];
  const int drop = s.Count - stock;
  for (int j = 1; j <= stock; ++j) s.Slot[j] = s.Slot[j + drop];
  s.Count = stock;
  return m;
}

// Pyramid 13 with only its three top rows left, the next `waste` cards of its stock dealt onto the
// waste and `stock` cards left after them.
inline Model PyramidTopWithWaste(int32_t number, int waste, int stock) {
  Model m = PyramidTop(kPyramid13, number, waste + stock);
  constexpr int kStock = 29;
  constexpr int kWaste = 30;
  Pile& s = m.Piles[kStock];
  for (int i = 0; i < waste; ++i) m.Piles[kWaste].Slot[i + 1] = -s.Slot[s.Count - i];
  m.Piles[kWaste].Count = waste;
  s.Count -= waste;
  return m;
}

// Any entry late in the game: every foundation built `home` cards up from its base in a suit of
// its own (the second deck's cards for foundations 5..8), or, where there are no foundations,
// only one whole suit left on the table.
inline Model LateGame(int32_t kind, int32_t variant, int32_t number, int home) {
  Model m = FreshDeal(kind, variant, number);
  if (m.FoundationMask == 0) {
    for (int card = 1; card <= kMaxCardId; ++card) {
      const bool kept = card <= 52 && (card - 1) % 4 == 0;  // the first deck's suit 1
      if (!kept) TakeOff(m, card);
    }
    // What is left in the Reserve is laid on the columns, one by one.
    Pile& reserve = m.Piles[kReservePile];
    for (int j = 1; j <= reserve.Count; ++j) {
      Pile& column = m.Piles[(j - 1) % m.PileCount + 1];
      column.Slot[++column.Count] = reserve.Slot[j];
    }
    reserve.Count = 0;
    TurnUpColumnTops(m);
    return m;
  }
  int nth = 0;
  for (int f = 1; f <= m.PileCount; ++f) {
    if (!IsFoundation(m, f)) continue;
    const int suit = nth % 4 + 1;
    const int deck = nth / 4;
    ++nth;
    std::vector<int32_t> cards;
    for (int j = 1; j <= m.Piles[f].Count; ++j) cards.push_back(m.Piles[f].Slot[j]);
    int base = 1;
    while (base < 13 && ((m.PileRules[f].EmptyRanks >> (base - 1)) & 1) == 0) ++base;
    m.Piles[f].Count = 0;
    // Cards the foundation held go back to the first column that is no foundation.
    for (int32_t c : cards) {
      for (int p = 1; p <= m.PileCount; ++p) {
        if (!IsFoundation(m, p) && m.PileRules[p].DealLink == 0 && m.PileRules[p].MaxPick > 1) {
          m.Piles[p].Slot[++m.Piles[p].Count] = c;
          break;
        }
      }
    }
    for (int k = 0; k < home; ++k) {
      const int rank = (base - 1 + k) % 13 + 1;
      const int card = Card(rank, suit) + 52 * deck;
      TakeOff(m, card);
      m.Piles[f].Slot[++m.Piles[f].Count] = card;
    }
  }
  TurnUpColumnTops(m);
  return m;
}

// A Four table where only the first `kept` cards of suits 3 and 4, from the base rank up, are
// left where the deal put them (stock, reserve, tableau); everything else is off the table and
// the four foundations are empty, so either suit may start on any of them.
inline Model FourEndgame(int32_t variant, int32_t number, int kept) {
  Model m = FreshDeal(kFour, variant, number);
  int base = 1;
  while (base < 13 && ((m.PileRules[1].EmptyRanks >> (base - 1)) & 1) == 0) ++base;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int k = suit <= 2 ? 0 : kept; k < 13; ++k) TakeOff(m, Card((base - 1 + k) % 13 + 1, suit));
  }
  TurnUpColumnTops(m);
  return m;
}

}  // namespace small_tables
