#include <string>

#include "games/dealing.h"
#include "games/deals.h"

namespace {

// Sol and Sol Double differ only in these numbers: foundations, then stock and waste, then the
// columns, which are dealt in a triangle.
struct SolShape {
  int foundations;
  int32_t foundationLeft;  // of foundation 1; the others follow at foundationStep
  int32_t foundationStep;
  int32_t markerInset;  // how far right of its placeholder a foundation card lies
  int32_t stockLeft;
  int32_t wasteLeft;
  int columns;
  int32_t columnLeft;  // of column 0; the others follow at columnStep
  int32_t columnStep;
  int32_t cardCount;
};

constexpr SolShape kSolShape{.foundations = 4,
                             .foundationLeft = 393,
                             .foundationStep = 79,
                             .markerInset = 2,
                             .stockLeft = 82,
                             .wasteLeft = 173,
                             .columns = 7,
                             .columnLeft = 84,
                             .columnStep = 91,
                             .cardCount = 52};
constexpr SolShape kSolDoubleShape{.foundations = 8,
                                   .foundationLeft = 184,
                                   .foundationStep = 77,
                                   .markerInset = 0,
                                   .stockLeft = 9,
                                   .wasteLeft = 88,
                                   .columns = 10,
                                   .columnLeft = 9,
                                   .columnStep = 79,
                                   .cardCount = 104};

void DealSolShape(Model& m, const SolShape& shape, const std::string& title) {
  const int stock = shape.foundations + 1;
  const int waste = stock + 1;
  const int firstColumn = waste + 1;
  const int32_t v = m.GameVariant;

  const int32_t foundationMask = (1 << (shape.foundations + 1)) - 2;  // piles 1..foundations
  BeginDeal(m, firstColumn + shape.columns - 1, shape.cardCount, shape.foundations + 2,
            foundationMask, title);

  LayFoundationRow(m, 1, shape.foundations, shape.foundationLeft, shape.foundationStep,
                   shape.markerInset);

  SetPlaceholder(m, shape.foundations, shape.stockLeft, kTopRowPanel, PlaceholderPicture::Outline,
                 kPlaceholderStockClick);
  m.PileRules[stock] = StockRule(shape.stockLeft, kTopRowPanel, v, StockDealLink(waste, v));
  const int stockCards = shape.cardCount - shape.columns * (shape.columns + 1) / 2;
  for (int i = 0; i < stockCards; ++i) DealCard(m, stock, DealtCard(m, i), false);

  SetPlaceholder(m, shape.foundations + 1, shape.wasteLeft, kTopRowPanel,
                 PlaceholderPicture::Outline, 0);
  m.PileRules[waste] = WasteRule(shape.wasteLeft, kTopRowPanel);

  // Row by row: row r starts at column r, and only the card that starts a row lies face up.
  int t = stockCards;
  for (int r = 0; r < shape.columns; ++r) {
    for (int c = r; c < shape.columns; ++c) {
      m.PileRules[firstColumn + c] =
          ColumnRule(shape.columnLeft + shape.columnStep * c, kFirstColumnTop + kColumnFan * r,
                     RelDownAlt, RelDownAlt, 0x1000);  // an empty column takes a King
      DealCard(m, firstColumn + c, DealtCard(m, t++), c == r);
    }
  }
}

}  // namespace

void DealSol(Model& m) { DealSolShape(m, kSolShape, "S o l   " + std::to_string(m.GameVariant)); }

void DealSolDouble(Model& m) { DealSolShape(m, kSolDoubleShape, "S o l   D o u b l e"); }
