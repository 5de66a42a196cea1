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
void DealToWaste(Model& m, Screen& screen, int s) {
  const StockDeal deal = StockDealOf(m.PileRules[s].DealLink);
  const int t = deal.Waste;
  const int top = -m.Selection.SelFrom;
  // Only the stock's top card can be pressed; anything else is a press the table no longer
  // matches, and dealing from it would deal the wrong cards.
  const int low = std::max(top - deal.Cards + 1, 1);
  if (!IsGamePile(m, t) || t == s || top != CountOf(m, s) || low > top) return;
  for (int j = top; j >= low; --j) {
    PutCard(m, t, CardIdOf(TakeCard(m, s)));  // face up
    screen.repaint();
    screen.pause(kDealPauseMs);
  }
  FinishDeal(m, screen, -s, t, top - low + 1);
}

// A negative DealLink -S: the top card onto the first empty pile of the set S.
void DealToEmptyPile(Model& m, Screen& screen, int s) {
  const int32_t set = static_cast<int32_t>(-static_cast<int64_t>(m.PileRules[s].DealLink));
  for (int p = 1; p <= GamePiles(m); ++p) {
    if (!HasPileBit(set, p) || CountOf(m, p) > 0) continue;
    PutCard(m, p, CardIdOf(TakeCard(m, s)));
    FinishDeal(m, screen, -s, p, 1);
    return;
  }
}

}  // namespace

void DealFromStock(Model& m, Screen& screen) {
  const int s = m.Selection.SelPile;
  if (IsGamePile(m, s) && m.Selection.SelFrom < 0 && CountOf(m, s) > 0) {
    if (m.PileRules[s].DealLink > 0) {
      DealToWaste(m, screen, s);
    } else if (m.PileRules[s].DealLink < 0) {
      DealToEmptyPile(m, screen, s);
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
  int s = 1;
  while (s <= GamePiles(m) &&
         (m.PileRules[s].Left != pressed.Left || m.PileRules[s].Top != pressed.Top)) {
    ++s;
  }
  if (s > GamePiles(m) || m.PileRules[s].DealLink <= 0 || CountOf(m, s) > 0) return;
  const int w = StockDealOf(m.PileRules[s].DealLink).Waste;
  if (!IsGamePile(m, w) || w == s || CountOf(m, w) == 0) return;
  const int n = CountOf(m, w);
  for (int i = 1; i <= n; ++i) {
    PutCard(m, s, -CardIdOf(TakeCard(m, w)));  // face down
    screen.repaint();
    screen.pause(kRecyclePauseMs);
  }
  AppendHistory(m, w, s, -n);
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
