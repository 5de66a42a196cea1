// Ending a press under way, and which commands the window may run while one is.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/command_gate.h"
#include "engine/mouse.h"
#include "fixture.h"

namespace {

constexpr int kClientWidth = 1024;
constexpr int kClientHeight = 700;

// Sol: column 7 holds a face-down card under the run 9 of spades, 8 of hearts, 7 of clubs;
// column 8 a ten of hearts that takes the run; the stock three face-down cards.
class Press : public testing::Test {
 protected:
  void SetUp() override {
    Lay(m, 7, {-Card(4, kClubs), Card(9, kSpades), Card(8, kHearts), Card(7, kClubs)});
    Lay(m, 8, {Card(10, kHearts)});
    Lay(m, 5, {-Card(2, kClubs), -Card(6, kHearts), -Card(11, kClubs)});
  }
  void PressLeft(int card) {
    const Sprite& s = m.Sprites[card];
    CardMouseDown(m, screen, card, false, Point{10, 10}, Point{s.Left + 10, s.Top + 10});
  }
  void LiftRunTo(int left, int top) {
    PressLeft(Card(9, kSpades));
    CardMouseMove(m, screen, true, Point{left + m.DragAnchor.X, top + m.DragAnchor.Y}, kClientWidth,
                  kClientHeight);
  }
  void PressStock() { PressLeft(Card(11, kClubs)); }
  void PeekAtColumn() { CardMouseDown(m, screen, 0, true, Point{}, Point{100, 190}); }

  Model m = SolTable();
  RecordingScreen screen;
};

TEST_F(Press, EndingItDropsALiftedRunOnAPileThatTakesIt) {
  LiftRunTo(180, 170);
  EndPress(m, screen);
  EXPECT_EQ(Contents(m, 8),
            (std::vector{Card(10, kHearts), Card(9, kSpades), Card(8, kHearts), Card(7, kClubs)}));
  EXPECT_EQ(m.History[1], (UndoRecord{7, -8, 3}));
  EXPECT_EQ(m.DragCard, 0);
  EXPECT_TRUE(InStep(m));
}

TEST_F(Press, EndingItSendsALiftedRunBackFromBareFelt) {
  const TableShot before = Shot(m);
  LiftRunTo(700, 500);
  EndPress(m, screen);
  EXPECT_EQ(Shot(m), before);
  EXPECT_EQ(m.DragCard, 0);
  EXPECT_EQ(m.HistoryTop, 0);
  EXPECT_TRUE(InStep(m));
}

TEST_F(Press, EndingItForgetsAPressedStockWithoutDealing) {
  PressStock();
  ASSERT_EQ(m.DragCard, -Card(11, kClubs));
  const TableShot before = Shot(m);
  EndPress(m, screen);
  EXPECT_EQ(Shot(m), before);
  EXPECT_EQ(m.DragCard, 0);
  EXPECT_EQ(m.HistoryTop, 0);
  EXPECT_TRUE(screen.pauses.empty()) << "no card was dealt";
  CardMouseUp(m, screen);  // the late release finds nothing to deal
  EXPECT_EQ(Shot(m), before);
}

TEST_F(Press, EndingItEndsAPeekAndLeavesAnIdleTableAlone) {
  PeekAtColumn();
  ASSERT_TRUE(m.Sprites[DragSprite].Visible);
  const TableShot before = Shot(m);
  EndPress(m, screen);
  EXPECT_FALSE(m.Sprites[DragSprite].Visible);
  EXPECT_EQ(Shot(m), before);
  const Model idle = m;
  EndPress(m, screen);
  EXPECT_TRUE(m == idle);
}

TEST_F(Press, TheGateRefusesCommandsUnderAHeldCardAndEndsAnyPressBeforeANewDeal) {
  using enum CommandGate;
  struct Case {
    const char* state;
    std::function<void()> enter;
    CommandGate play, newDeal, close, closeDuringACommand;
  } cases[] = {
      {"idle", [] {}, Run, Run, Run, AfterCommand},
      {"peek", [this] { PeekAtColumn(); }, Run, EndPressFirst, EndPressFirst, AfterCommand},
      {"run lifted", [this] { LiftRunTo(700, 500); }, Refuse, EndPressFirst, EndPressFirst,
       AfterCommand},
      {"stock pressed", [this] { PressStock(); }, Refuse, EndPressFirst, EndPressFirst,
       AfterCommand},
  };
  const Model start = m;
  for (const Case& c : cases) {
    m = start;
    c.enter();
    EXPECT_EQ(GateCommand(m, Command::Play, 0), c.play) << c.state;
    EXPECT_EQ(GateCommand(m, Command::NewDeal, 0), c.newDeal) << c.state;
    EXPECT_EQ(GateCommand(m, Command::Close, 0), c.close) << c.state;
    EXPECT_EQ(GateCommand(m, Command::Close, 1), c.closeDuringACommand) << c.state;
    // A command started inside another (a solver step while Select Game asks) is not held back.
    EXPECT_EQ(GateCommand(m, Command::Play, 1), c.play) << c.state;
    // Once the press has ended every command runs.
    EndPress(m, screen);
    for (Command command : {Command::Play, Command::NewDeal, Command::Close}) {
      EXPECT_EQ(GateCommand(m, command, 0), Run) << c.state;
    }
  }
}

}  // namespace
