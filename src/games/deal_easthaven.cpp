/*
 * Deals 21 cards row by row into seven columns, the third row face up, and puts the other 31 in
 * the reserve.
 */
#include "games/dealing.h"
#include "games/deals.h"

namespace {
constexpr int kColumns = 7;
constexpr int kTableCards = 21;
constexpr int kFaceDownCards = 14;
}  // namespace

void DealEasthaven(Model& m) {
  BeginDeal(m, 11, 52, 4, 0xF00, "Easthaven");  // foundations are piles 8 to 11

  LayFoundationRow(m, kColumns + 1, 4, 393, 79, 2);

  for (int i = 0; i < kTableCards; ++i) {
    const int c = i % kColumns;
    const int r = i / kColumns;
    // Each row writes the column's rule again, so Top ends at the last row: i = 16 gives c = 2, r
    // = 2, pile 3.
    m.PileRules[c + 1] = ColumnRule(84 + 91 * c, kFirstColumnTop + kColumnFan * r, RelDownAlt,
                                    RelDownAlt, 0x3FFF);  // an empty column takes anything
    DealCard(m, c + 1, DealtCard(m, i), i >= kFaceDownCards);
  }
  for (int k = kTableCards; k < 52; ++k) PutInReserve(m, DealtCard(m, k));

  m.Game.DealRow = kColumns;
  m.DealVisible = true;
  m.DealCaption = "Deal 5";
}
