#include "games/dealing.h"
#include "games/deals.h"
#include "games/generator.h"

namespace {
constexpr int kColumns = 7;
constexpr int kTableCards = 21;
constexpr int kFaceDownCards = 14;
}  // namespace

void DealEasthaven(Model& m) {
  m.FoundationMask = 0xF00;  // piles 8 to 11
  m.CardCount = 52;
  m.PileCount = 11;
  m.PanelCount = 4;
  GameNumberStep(m);
  m.GameTitle = "Easthaven";
  ShuffleDealOrder(m, 0, 52);

  LayFoundationRow(m, kColumns + 1, 4, 393, 79, 2);

  for (int i = 0; i < kTableCards; ++i) {
    const int c = i % kColumns;
    const int r = i / kColumns;
    m.PileRules[c + 1] = ColumnRule(84 + 91 * c, 145 + kColumnFan * r, 0x04, 0x04,
                                    0x3FFF);  // RelDownAlt; an empty column takes anything
    DealCard(m, c + 1, DealtCard(m, i), i >= kFaceDownCards);
  }
  for (int k = kTableCards; k < 52; ++k) PutInReserve(m, DealtCard(m, k));

  m.DealVisible = true;
  m.DealCaption = "Deal 5";
}
