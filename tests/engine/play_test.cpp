// Every game as its deal lays it out, played for a while through the mouse handlers, the
// stocks, the Deal command, the hint, undo and redo: the sprites stay in step with the piles,
// no card is ever in two places, and undoing everything then redoing it returns the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/autoplay.h"
#include "engine/hint.h"
#include "engine/history.h"
#include "engine/mouse.h"
#include "engine/stock.h"
#include "fixture.h"
#include "games/menu.h"
#include "games/new_game.h"

namespace {

constexpr int kClientWidth = 1920;
constexpr int kClientHeight = 1080;

class Draw {
 public:
  explicit Draw(uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
  int Below(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n));
  }

 private:
  uint32_t state_;
};

// Drags the run that starts at `card` so that it lies where pile t's next card goes.
void DragOnto(Model& m, Screen& screen, int card, int t) {
  const Sprite& s = m.Sprites[card];
  CardMouseDown(m, screen, card, false, Point{5, 5}, Point{s.Left + 5, s.Top + 5});
  const PileRule& r = m.PileRules[t];
  CardMouseMove(m, screen, true, Point{r.Left + m.DragAnchor.X, r.Top + r.FanStep + m.DragAnchor.Y},
                kClientWidth, kClientHeight);
  CardMouseUp(m, screen);
}

void PressAndRelease(Model& m, Screen& screen, int card) {
  const Sprite& s = m.Sprites[card];
  CardMouseDown(m, screen, card, false, Point{5, 5}, Point{s.Left + 5, s.Top + 5});
  CardMouseUp(m, screen);
}

// One action a player could take, chosen by the draw.
void PlayOneAction(Model& m, Screen& screen, Draw& d) {
  const int piles = m.PileCount;
  switch (d.Below(10)) {
    case 0:
    case 1:
    case 2: {  // the move the hint offers
      const HintMove h = FindHint(m);
      if (h.Source != 0) DragOnto(m, screen, h.Card, h.Target);
      if (d.Below(3) == 0) NextMove(m, screen);
      return;
    }
    case 3: {  // any top card or run start, anywhere
      const int p = 1 + d.Below(piles);
      if (m.Piles[p].Count == 0) return;
      const int j = 1 + d.Below(m.Piles[p].Count);
      const int value = m.Piles[p].Slot[j];
      DragOnto(m, screen, value < 0 ? -value : value, 1 + d.Below(piles));
      return;
    }
    case 4:
    case 5: {  // a stock
      for (int p = 1; p <= piles; ++p) {
        if (m.PileRules[p].DealLink != 0 && TopCard(m, p) < 0) {
          PressAndRelease(m, screen, -TopCard(m, p));
          return;
        }
      }
      for (int i = 0; i < m.PanelCount; ++i) EmptyStockMouseDown(m, screen, i);
      return;
    }
    case 6:
      DealFromReserve(m, screen);
      return;
    case 7:
      UndoMove(m, screen);
      return;
    case 8:
      RedoMove(m, screen);
      return;
    default:  // a peek
      CardMouseDown(m, screen, 0, true, Point{}, Point{d.Below(900), d.Below(600)});
      CardMouseUp(m, screen);
      return;
  }
}

testing::AssertionResult EachCardOnce(const Model& m) {
  std::vector<int> seen(kMaxCardId + 1, 0);
  for (int p = 1; p <= m.PileCount; ++p) {
    for (int j = 1; j <= m.Piles[p].Count; ++j) ++seen[std::abs(m.Piles[p].Slot[j])];
  }
  for (int j = 1; j <= m.Piles[kReservePile].Count; ++j) ++seen[m.Piles[kReservePile].Slot[j]];
  for (int c = 0; c <= kMaxCardId; ++c) {
    if (seen[c] > (c == 0 ? 0 : 1)) {
      return testing::AssertionFailure() << "card " << c << " lies in " << seen[c] << " places";
    }
  }
  return testing::AssertionSuccess();
}

TEST(Play, EveryGameStaysInStepAndUndoesBackAndForth) {
  for (const GameEntry& entry : kGameEntries) {
    for (int number : {1, 2, 77}) {
      SCOPED_TRACE(testing::Message() << entry.Name << " #" << number);
      Model m = FreshDeal(entry.Kind, entry.Variant, number);
      m.AutoplayOn = number != 2;
      ASSERT_TRUE(InStep(m));
      Draw d(number * 31 + entry.Kind * 7 + entry.Variant);
      SilentScreen screen;
      for (int step = 0; step < 300; ++step) {
        PlayOneAction(m, screen, d);
        ASSERT_EQ(m.DragCard, 0) << "step " << step;
        ASSERT_TRUE(InStep(m)) << "step " << step;
        ASSERT_TRUE(EachCardOnce(m)) << "step " << step;
      }
      const TableShot played = Shot(m);
      const int records = m.HistoryTop;
      for (int i = 0; i < records; ++i) UndoMove(m, screen);
      EXPECT_EQ(m.HistoryTop, 0);
      EXPECT_TRUE(InStep(m));
      for (int i = 0; i < records; ++i) RedoMove(m, screen);
      EXPECT_EQ(Shot(m), played);
    }
  }
}

}  // namespace
