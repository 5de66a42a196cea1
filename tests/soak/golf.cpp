/*
 * Lays out one game in a set order: BeginDeal prepares the model, the placeholders and rules of
 * stock and waste follow, and then one running index hands out the 52 cards. The first 35 go to
 * the columns, the next to the waste and the last 16 to the stock.
 */
#include "soak/golf.h"

#include "games/dealing.h"

namespace {

constexpr int kRows = 5;
constexpr int32_t kStockLeft = 82;
constexpr int32_t kWasteLeft = 173;

}  // namespace

void DealGolf(Model& m) {
  BeginDeal(m, kGolfWaste, 52, 2, int32_t{1} << kGolfWaste, "Golf");

  // The stock is gone through once.
  SetPlaceholder(m, 0, kStockLeft, kTopRowPanel, PlaceholderPicture::NoEntry,
                 kPlaceholderStockClick + kPlaceholderNoRecycle);
  m.PileRules[kGolfStock] =
      StockRule(kStockLeft, kTopRowPanel, 1, StockDealLink(kGolfWaste, 1));  // one card a deal
  SetPlaceholder(m, 1, kWasteLeft, kTopRowPanel, PlaceholderPicture::FoundationMarker,
                 kPlaceholderFoundation);
  m.PileRules[kGolfWaste] = PileRule{.Left = kWasteLeft,
                                     .Top = kTopRowPanel,
                                     .BuildMask = RelNeighbour,
                                     .EmptyRanks = 0x3FFF,
                                     .MaxPick = 0,  // nothing leaves the waste
                                     .MaxOnEmpty = 1,
                                     .Capacity = 52};
  m.Game.AddedRelation = RelNeighbour;
  m.Game.AddedRankSteps = RankStep(-1) | RankStep(1);

  int i = 0;
  for (; i < kGolfColumns * kRows; ++i) {
    // Cards go row by row: i = 9 gives c = 2 and r = 1, the second card of pile 3. Each row writes
    // the column's rule again, so Top ends at the fifth row.
    const int c = i % kGolfColumns;
    const int r = i / kGolfColumns;
    // Only the top card moves, and a column takes nothing.
    m.PileRules[1 + c] = ColumnRule(84 + 91 * c, kFirstColumnTop + kColumnFan * r, 0, 0, 0);
    DealCard(m, 1 + c, DealtCard(m, i), true);
  }
  DealCard(m, kGolfWaste, DealtCard(m, i++), true);
  for (; i < 52; ++i) DealCard(m, kGolfStock, DealtCard(m, i), false);
}
