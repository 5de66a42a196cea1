#include <string>

#include "games/dealing.h"
#include "games/deals.h"

namespace {

constexpr int kFirstColumn = 5;

// A cell holds one card of any rank.
PileRule CellRule(int32_t left) {
  PileRule r;
  r.Left = left;
  r.Top = kTopRowCard;
  r.RunMask = 0x3FFF;
  r.BuildMask = 0x3FFF;
  r.EmptyRanks = 0x3FFF;
  r.MaxPick = 1;
  r.MaxOnEmpty = 1;
  r.Capacity = 1;
  return r;
}

}  // namespace

void DealFreeCell(Model& m) {
  const int cells = m.GameVariant;
  const int columns = 12 - cells;  // cells and columns share piles 5..16

  BeginDeal(m, 16, 52, cells + 4, 0x1E, "FreeCell  " + std::to_string(cells));
  // A run moves as single cards through the empty cells and columns: 1 + the empty piles among
  // them may be lifted, and an empty column the run goes to is no help on the way.
  m.Game.LiftFirst = kFirstColumn;
  m.Game.LiftLast = 16;
  m.Game.EmptyTargetFirst = kFirstColumn;
  m.Game.EmptyTargetLast = kFirstColumn + columns - 1;

  LayFoundationRow(m, 1, 4, 434, 79, 2);
  for (int j = 0; j < cells; ++j) {
    SetPlaceholder(m, 4 + j, 51 + 79 * j, kTopRowPanel, PlaceholderPicture::Outline, 0);
    m.PileRules[17 - cells + j] = CellRule(53 + 79 * j);
  }

  // Spread the columns over the width the cells leave: 8 at 89 pixels, or 9 at 86.
  const int32_t firstLeft = 31 * cells - 73;
  const int32_t step = 3 * cells + 77;
  for (int i = 0; i < 52; ++i) {
    const int c = i % columns;
    const int r = i / columns;
    m.PileRules[kFirstColumn + c] =
        ColumnRule(firstLeft + step * c, kFirstColumnTop + kColumnFan * r, RelDownAlt, RelDownAlt,
                   0x3FFF);  // an empty column takes anything
    DealCard(m, kFirstColumn + c, DealtCard(m, i), true);
  }
}
