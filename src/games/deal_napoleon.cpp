#include "games/dealing.h"
#include "games/deals.h"

void DealNapoleon(Model& m) {
  // The Aces (indices 0..3) start on the foundations and stay out of the shuffle.
  BeginDeal(m, 20, 52, 4, 0x1E, m.GameVariant == 0 ? "Napoleon  -  Easy" : "Napoleon", 4);

  // The foundations stand in a column at the right, card id k (the Ace of suit k) on pile k.
  for (int k = 1; k <= 4; ++k) {
    const int32_t top = 109 * k - 43;
    SetPlaceholder(m, k - 1, 690, top - 2, PlaceholderPicture::FoundationMarker,
                   kPlaceholderFoundation);
    m.PileRules[k] = FoundationRule(692, top);
    DealCard(m, k, k, true);
  }

  // Sixteen columns of three in two bands of eight; cards move one at a time, down in suit.
  const int32_t emptyRanks = m.GameVariant == 1 ? 0x1000 : 0x3FFF;
  for (int i = 4; i < 52; ++i) {
    const int c = (i - 4) / 3;
    const int r = (i - 4) % 3;
    const int32_t bandTop = c < 8 ? 45 : 297;
    PileRule rule = ColumnRule(21 + 81 * (c % 8), bandTop + kColumnFan * r, RelDownSuit,
                               RelDownSuit, emptyRanks);
    rule.MaxPick = 1;
    rule.MaxOnEmpty = 1;
    m.PileRules[5 + c] = rule;
    DealCard(m, 5 + c, DealtCard(m, i), true);
  }
}
