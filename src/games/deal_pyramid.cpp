#include "games/dealing.h"
#include "games/deals.h"

namespace {

constexpr int kRows = 7;
constexpr int kStock = 29;
constexpr int kWaste = 30;
constexpr int kCell = 31;
constexpr int kDiscard = 32;
constexpr int kStockCards = 24;
constexpr int kPyramidCards = 28;    // piles 1..28
constexpr int32_t kBottomTop = 390;  // stock, waste and cell
constexpr int32_t kPyramidFan = 35;

// Pyramid 13 and Pyramid +1 -1 share the pyramid and the stock; Pyramid 13 adds a cell and a
// discard pile, and the two differ in what their piles accept.
struct PyramidShape {
  int pileCount;
  int panelCount;
  const char* title;
  int32_t stockLeft;
  int32_t wasteLeft;
  int32_t wasteBuild;  // RelSum13 or RelNeighbour, the relation the game adds
  int32_t rankSum;     // which ranks it joins (see GameRule)
  int32_t aloneRank;
  int32_t rankSteps;
  int32_t pyramidBuild;  // a pyramid card accepts a partner only in Pyramid 13
  int32_t pyramidCapacity;
  bool cellAndDiscard;
};

constexpr PyramidShape kPyramid13Shape{.pileCount = 32,
                                       .panelCount = 4,
                                       .title = "Pyramid  13",
                                       .stockLeft = 250,
                                       .wasteLeft = 330,
                                       .wasteBuild = RelSum13,
                                       .rankSum = 13,
                                       .aloneRank = 13,  // a King goes by itself
                                       .rankSteps = 0,
                                       .pyramidBuild = RelSum13,
                                       .pyramidCapacity = 2,
                                       .cellAndDiscard = true};
constexpr PyramidShape kPyramidPlusMinusShape{
    .pileCount = 30,
    .panelCount = 2,
    .title = "Pyramid   +1 -1",
    .stockLeft = 330,
    .wasteLeft = 410,
    .wasteBuild = RelNeighbour,
    .rankSum = 0,
    .aloneRank = 0,
    .rankSteps = RankStep(-12) | RankStep(-1) | RankStep(1) | RankStep(12),
    .pyramidBuild = 0,
    .pyramidCapacity = 0,
    .cellAndDiscard = false};

void DealPyramidShape(Model& m, const PyramidShape& shape) {
  BeginDeal(m, shape.pileCount, 52, shape.panelCount, 0, shape.title);

  // The stock is gone through once: its placeholder refuses to turn the waste back.
  SetPlaceholder(m, 0, shape.stockLeft, kBottomTop, PlaceholderPicture::NoEntry,
                 kPlaceholderStockClick + kPlaceholderNoRecycle);
  m.PileRules[kStock] = StockRule(shape.stockLeft, kBottomTop, 1, StockDealLink(kWaste, 1));
  for (int i = 0; i < kStockCards; ++i) DealCard(m, kStock, DealtCard(m, i), false);

  SetPlaceholder(m, 1, shape.wasteLeft, kBottomTop, PlaceholderPicture::Outline, 0);
  PileRule waste = WasteRule(shape.wasteLeft, kBottomTop);
  waste.BuildMask = shape.wasteBuild;
  waste.Capacity = 99;
  m.PileRules[kWaste] = waste;

  if (shape.cellAndDiscard) {
    SetPlaceholder(m, 2, 490, kBottomTop, PlaceholderPicture::Outline, 0);
    PileRule cell;
    cell.Left = 490;
    cell.Top = kBottomTop;
    cell.EmptyRanks = 0x3FFF;  // one card of any rank
    cell.MaxPick = 1;
    cell.MaxOnEmpty = 1;
    cell.Capacity = 1;
    m.PileRules[kCell] = cell;
  }

  // Row j is centred and starts 40 pixels left of the row above; pile p at position k is
  // covered by positions k and k + 1 of the next row, piles p + j and p + j + 1.
  int p = 1;
  for (int j = 1; j <= kRows; ++j) {
    for (int k = 0; k < j; ++k, ++p) {
      PileRule rule;
      rule.Left = (820 - 80 * j) / 2 + 80 * k;
      rule.Top = kPyramidFan * j + 10;
      rule.FanStep = kPyramidFan;
      rule.BuildMask = shape.pyramidBuild;
      rule.BlockMask = j < kRows ? PileBit(p + j) | PileBit(p + j + 1) : 0;
      rule.MaxPick = 1;
      rule.Capacity = shape.pyramidCapacity;
      m.PileRules[p] = rule;
      DealCard(m, p, DealtCard(m, kStockCards + p - 1), true);
    }
  }

  if (shape.cellAndDiscard) {
    SetPlaceholder(m, 3, 650, 45, PlaceholderPicture::Outline, 0);
    m.PileRules[kDiscard].Left = 650;
    m.PileRules[kDiscard].Top = 45;
    m.Game.PairDiscard = kDiscard;
    m.Game.PairCell = kCell;
  }
  m.Game.AddedRelation = shape.wasteBuild;
  m.Game.AddedRankSum = shape.rankSum;
  m.Game.AddedAloneRank = shape.aloneRank;
  m.Game.AddedRankSteps = shape.rankSteps;
  m.Game.ClearToWin = kPyramidCards;  // the stock, waste and cell may keep cards
}

}  // namespace

void DealPyramid13(Model& m) { DealPyramidShape(m, kPyramid13Shape); }

void DealPyramidPlusMinus(Model& m) { DealPyramidShape(m, kPyramidPlusMinusShape); }
