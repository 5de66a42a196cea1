#include <string>

#include "games/dealing.h"
#include "games/deals.h"

namespace {
constexpr int kStock = 5;
constexpr int kWaste = 6;
constexpr int kReserve = 7;
constexpr int kFirstTableau = 8;
constexpr int32_t kLowerTop = 145;  // waste and tableau
}  // namespace

void DealFour(Model& m) {
  const int32_t v = m.GameVariant;

  BeginDeal(m, 11, 52, 7, 0x1E, "F o u r   " + std::to_string(v));

  // The first card sets the base rank B of the foundations; the tableau's empty piles take the
  // rank below it. Both build around the corner between King and Ace.
  const int32_t base = m.DealOrder[0] / 4 + 1;
  const int32_t below = base == 1 ? 13 : base - 1;
  for (int k = 1; k <= 4; ++k) {
    SetPlaceholder(m, k - 1, 140 + 91 * k, kTopRowPanel, PlaceholderPicture::Outline, 0);
    PileRule rule = FoundationRule(142 + 91 * k, kTopRowCard);
    rule.RunMask = RelUpSuit | RelUpSuitWrap;
    rule.BuildMask = RelUpSuit | RelUpSuitWrap;
    rule.EmptyRanks = RankBit(base);
    m.PileRules[k] = rule;
  }
  DealCard(m, 1, DealtCard(m, 0), true);

  SetPlaceholder(m, 4, 113, kTopRowPanel, PlaceholderPicture::Outline, kPlaceholderStockClick);
  m.PileRules[kStock] = StockRule(113, kTopRowPanel, v, StockDealLink(kWaste, v));
  for (int i = 1; i <= 34; ++i) DealCard(m, kStock, DealtCard(m, i), false);

  SetPlaceholder(m, 5, 113, kLowerTop, PlaceholderPicture::Outline, 0);
  m.PileRules[kWaste] = WasteRule(113, kLowerTop);

  // The reserve refills the first empty tableau pile, one card per press.
  SetPlaceholder(m, 6, 595, kTopRowPanel, PlaceholderPicture::Outline, 0);
  m.PileRules[kReserve] =
      StockRule(595, kTopRowPanel, 1, -(PileBit(8) | PileBit(9) | PileBit(10) | PileBit(11)));
  for (int i = 35; i <= 47; ++i) DealCard(m, kReserve, DealtCard(m, i), false);

  for (int t = 0; t < 4; ++t) {
    m.PileRules[kFirstTableau + t] =
        ColumnRule(231 + 91 * t, kLowerTop, RelDownAlt | RelDownAltWrap,
                   RelDownAlt | RelDownAltWrap, RankBit(below));
    DealCard(m, kFirstTableau + t, DealtCard(m, 48 + t), true);
  }
}
