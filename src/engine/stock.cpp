#include "engine/stock.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/autoplay.h"
#include "engine/card_sprites.h"
#include "engine/history.h"
#include "engine/piles.h"
#include "engine/title.h"
#include "model/packed_fields.h"

namespace {

constexpr int kDealPauseMs = 150;
constexpr int kRecyclePauseMs = 80;

// After a deal is recorded: autoplay, and the press is done.
void FinishDeal(Model& m, Screen& screen, int32_t from, int32_t to, int32_t count) {
  UpdateTitle(m);
  AppendHistory(m, from, to, count);
  RunAutoplay(m, screen);
  m.DragCard = 0;
  m.HintCursor = 0;
}

// A positive DealLink: up to its Cards from the top, one by one, onto its Waste.
void DealToWaste(Model& m, Screen& screen, int stock) {
  const StockDeal deal = StockDealOf(m.PileRules[stock].DealLink);
  const int waste = deal.Waste;
  const int top = -m.Selection.SelFrom;
  // Only the stock's top card can be pressed; anything else is a press the table no longer
  // matches, and dealing from it would deal the wrong cards.
  const int low = std::max(top - deal.Cards + 1, 1);
  if (!IsGamePile(m, waste) || waste == stock || top != CountOf(m, stock) || low > top) return;
  for (int j = top; j >= low; --j) {
    PutCard(m, waste, CardIdOf(TakeCard(m, stock)));  // face up
    screen.repaint();
    PauseAtPace(screen, kDealPauseMs);
  }
  FinishDeal(m, screen, -stock, waste, top - low + 1);
}

// A negative DealLink -S: the top card onto the first empty pile of the set S.
void DealToEmptyPile(Model& m, Screen& screen, int stock) {
  const int32_t set = static_cast<int32_t>(-static_cast<int64_t>(m.PileRules[stock].DealLink));
  for (int target = 1; target <= GamePiles(m); ++target) {
    if (!HasPileBit(set, target) || CountOf(m, target) > 0) continue;
    PutCard(m, target, CardIdOf(TakeCard(m, stock)));
    FinishDeal(m, screen, -stock, target, 1);
    return;
  }
}

}  // namespace

void DealFromStock(Model& m, Screen& screen) {
  const int stock = m.Selection.SelPile;
  if (IsGamePile(m, stock) && m.Selection.SelFrom < 0 && CountOf(m, stock) > 0) {
    if (m.PileRules[stock].DealLink > 0) {
      DealToWaste(m, screen, stock);
    } else if (m.PileRules[stock].DealLink < 0) {
      DealToEmptyPile(m, screen, stock);
    }
  }
  m.DragCard = 0;
}

void EmptyStockMouseDown(Model& m, Screen& screen, int placeholder) {
  if (m.DragCard > 0) return;  // a lifted run is not dropped by forgetting it
  m.DragCard = 0;
  const int panels = std::clamp(m.PanelCount, 0, kPlaceholderCount);
  if (placeholder < 0 || placeholder >= panels) return;
  const Placeholder& pressed = m.Placeholders[placeholder];
  if (!pressed.Visible || !pressed.StockClick ||
      (m.PlaceholderFlags[placeholder] & kPlaceholderNoRecycle) != 0) {
    return;
  }
  // The stock lies exactly on its placeholder.
  int stock = 1;
  while (stock <= GamePiles(m) &&
         (m.PileRules[stock].Left != pressed.Left || m.PileRules[stock].Top != pressed.Top)) {
    ++stock;
  }
  if (stock > GamePiles(m) || m.PileRules[stock].DealLink <= 0 || CountOf(m, stock) > 0) return;
  const int waste = StockDealOf(m.PileRules[stock].DealLink).Waste;
  if (!IsGamePile(m, waste) || waste == stock || CountOf(m, waste) == 0) return;
  const int n = CountOf(m, waste);
  for (int i = 1; i <= n; ++i) {
    PutCard(m, stock, -CardIdOf(TakeCard(m, waste)));  // face down
    screen.repaint();
    PauseAtPace(screen, kRecyclePauseMs);
  }
  AppendHistory(m, waste, stock, -n);
  m.HintCursor = 0;
}

void DealFromReserve(Model& m, Screen& screen) {
  const int perDeal = std::min(m.Game.DealRow, GamePiles(m));
  if (perDeal <= 0) return;
  if (m.Game.DealNeedsFullRow) {
    for (int p = 1; p <= perDeal; ++p) {
      if (CountOf(m, p) == 0) {
        screen.beep();
        return;
      }
    }
  }
  int left = CountOf(m, kReservePile);
  if (left == 0) return;
  const int dealt = std::min(perDeal, left);
  for (int i = 1; i <= dealt; ++i) {
    PutCard(m, i, TakeCard(m, kReservePile));
  }
  left -= dealt;
  const int dealsLeft = left == 0 ? 0 : (left - 1) / perDeal + 1;
  m.DealCaption = "Deal " + std::to_string(dealsLeft);
  ClearHistory(m);
  RunAutoplay(m, screen);
  m.HintCursor = 0;
}
