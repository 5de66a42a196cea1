// Every game of the menu comes back from its file as it was left, and its undo and redo go on.
#include <gtest/gtest.h>

#include "engine/hint.h"
#include "engine/history.h"
#include "engine/moves.h"
#include "engine/relations.h"
#include "engine/stock.h"
#include "games/menu.h"
#include "games/new_game.h"
#include "state/state_file.h"
#include "table_fixture.h"

namespace {

// Makes up to n of the moves the hint offers, as drops.
void PlayHints(Model& m, Screen& screen, int n) {
  for (int i = 0; i < n; ++i) {
    const HintMove move = FindHint(m);
    if (move.Source == 0) return;
    SelectRun(m, move.Card);
    CarryOutDrop(m, screen, move.Target);
  }
}

// The stock pile that deals to a waste, or 0.
int WasteStock(const Model& m) {
  for (int p = 1; p <= m.PileCount; ++p) {
    if (m.PileRules[p].DealLink > 0) return p;
  }
  return 0;
}

// A click on the top card of stock p, as the mouse gives it.
void ClickStock(Model& m, Screen& screen, int p) {
  const int card = std::abs(TopCard(m, p));
  SelectRun(m, card);
  m.DragCard = -card;
  DealFromStock(m, screen);
}

// Deals stock p out to its waste, then turns the waste back from the stock's placeholder.
void DealThroughAndRecycle(Model& m, Screen& screen, int p) {
  while (m.Piles[p].Count > 0) ClickStock(m, screen, p);
  for (int i = 0; i < m.PanelCount; ++i) {
    const Placeholder& h = m.Placeholders[i];
    if (h.StockClick && h.Left == m.PileRules[p].Left && h.Top == m.PileRules[p].Top) {
      EmptyStockMouseDown(m, screen, i);
    }
  }
}

// A game of the entry after some play: moves, the Deal command and more moves where there is
// one, stock deals, a recycle where the stock allows it, three undos and a redo.
Model PlayedGame(const GameEntry& entry, bool autoplay) {
  SilentScreen screen;
  Model m = FreshDeal(entry.Kind, entry.Variant, 4711);
  m.AutoplayOn = autoplay;
  PlayHints(m, screen, 6);
  if (m.DealVisible) {
    DealFromReserve(m, screen);
    PlayHints(m, screen, 6);
  }
  if (const int stock = WasteStock(m)) {
    ClickStock(m, screen, stock);
    PlayHints(m, screen, 2);
    DealThroughAndRecycle(m, screen, stock);
    ClickStock(m, screen, stock);
  }
  for (int i = 0; i < 3; ++i) UndoMove(m, screen);
  RedoMove(m, screen);
  return m;
}

TEST(StateRoundTrip, EveryGameEntryComesBackAsItWasLeftAndPlaysOn) {
  SilentScreen screen;
  bool autoplay = false;
  for (const GameEntry& entry : kGameEntries) {
    SCOPED_TRACE(entry.Caption);
    autoplay = !autoplay;
    Model played = PlayedGame(entry, autoplay);
    ASSERT_GT(played.HistoryEnd, played.HistoryTop) << "the game left nothing to redo";

    Model restored = StartedModel();
    ASSERT_TRUE(DecodeState(EncodeState(played), restored));
    ExpectSameTable(restored, played);
    // Not stored: what the game adds to its pile rules comes from its deal routine.
    EXPECT_EQ(restored.Game, played.Game);

    UndoMove(played, screen);
    UndoMove(restored, screen);
    ExpectSameTable(restored, played);
    for (int i = 0; i < 3; ++i) {
      RedoMove(played, screen);
      RedoMove(restored, screen);
    }
    EXPECT_EQ(restored.HistoryTop, restored.HistoryEnd);
    ExpectSameTable(restored, played);
  }
}

}  // namespace
