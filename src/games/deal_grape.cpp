#include "games/dealing.h"
#include "games/deals.h"

namespace {
constexpr int kStock = 5;
constexpr int kWaste = 6;
constexpr int kFirstColumn = 7;
constexpr int kLastColumn = 14;
constexpr int kStockCards = 20;
constexpr int kRows = 7;
}  // namespace

void DealGrape(Model& m) {
  BeginDeal(m, 14, 52, 6, 0x1E, "G r a p e");

  LayFoundationRow(m, 1, 4, 393, 79, 2);

  SetPlaceholder(m, 4, 82, kTopRowPanel, PlaceholderPicture::Outline, kPlaceholderStockClick);
  m.PileRules[kStock] = StockRule(82, kTopRowPanel, 1, StockDealLink(kWaste, 1));
  for (int i = 0; i < kStockCards; ++i) DealCard(m, kStock, DealtCard(m, i), false);

  SetPlaceholder(m, 5, 173, kTopRowPanel, PlaceholderPicture::Outline, 0);
  m.PileRules[kWaste] = WasteRule(173, kTopRowPanel);

  // The bunch: every odd row narrows by one pile at each end and lies face down; the even row
  // after it covers the same piles face up, so every column ends on a face-up card.
  int lo = kFirstColumn;
  int hi = kLastColumn;
  int i = kStockCards;
  for (int r = 0; r < kRows; ++r) {
    const bool faceUp = r % 2 == 0;
    if (!faceUp) {
      ++lo;
      --hi;
    }
    for (int p = lo; p <= hi; ++p) {
      m.PileRules[p] = ColumnRule(51 + 89 * (p - kFirstColumn), kFirstColumnTop + kColumnFan * r,
                                  RelDownAlt, RelDownAlt, 0x1000);  // an empty column takes a King
      DealCard(m, p, DealtCard(m, i++), faceUp);
    }
  }
}
