#include <string>

#include "games/dealing.h"
#include "games/deals.h"
#include "model/sprites.h"

namespace {
constexpr int kColumns = 10;
constexpr int kTableCards = 54;
constexpr int kFaceDownCards = 44;
}  // namespace

void DealSpider(Model& m) {
  const int32_t suits = m.GameVariant;

  BeginDeal(m, kColumns, 104, 0, 0, "Spider  " + std::to_string(suits));

  // Fewer suits come from rewriting the card table, so the ranks stay those of two decks;
  // with two suits they are spades and hearts.
  const int32_t spread = suits == 2 ? 2 : 1;
  for (int k = 1; k <= 104; ++k) {
    m.Cards[k].Suit = ((k - 1) % suits) * spread + 1;
    SetCardPicture(m, k, kShowFace);
  }

  for (int j = 0; j < kTableCards; ++j) {
    const int c = j % kColumns;
    const int r = j / kColumns;
    m.PileRules[c + 1] =
        ColumnRule(9 + 79 * c, 45 + kColumnFan * r, RelDownSuit,
                   RelDownSuit | RelDownAlt | RelDownColour,  // one higher, any suit
                   0x3FFF);
    DealCard(m, c + 1, DealtCard(m, j), j >= kFaceDownCards);
  }
  for (int k = kTableCards; k < 104; ++k) PutInReserve(m, DealtCard(m, k));

  m.Game.RemovesFinishedSuits = true;
  m.Game.DealRow = kColumns;
  m.Game.DealNeedsFullRow = true;
  m.DealVisible = true;
  m.DealCaption = "Deal 5";
}
