#include "engine/table_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/mouse.h"
#include "fixture.h"

namespace {

TableCursor At(int pile, int slot) { return TableCursor{true, pile, slot}; }

// Sol 3 as dealt: foundations 1-4 and the stock 5 and waste 6 in the top row, columns 7-13
// below holding 1..7 cards with only the top one face up.
class SolCursor : public testing::Test {
 protected:
  Model m = FreshDeal(kSol, 3, 1);
};

TEST_F(SolCursor, AppearsOnTheFirstPileWhoseTopCardLifts) {
  EXPECT_EQ(FirstCursor(m), At(7, 1));  // the stock's top card is face down, the waste empty
  Model spider = FreshDeal(kSpider, 1, 1);
  EXPECT_EQ(FirstCursor(spider), At(1, 6));
}

TEST_F(SolCursor, StepsFollowThePilesOnTheScreen) {
  struct Step {
    TableCursor from;
    CursorStep way;
    TableCursor to;
  };
  const Step steps[] = {
      {At(7, 1), CursorStep::Right, At(8, 2)},
      {At(7, 1), CursorStep::Left, At(7, 1)},  // nothing to its left
      {At(7, 1), CursorStep::Up, At(5, 24)},   // the stock straight above
      {At(5, 24), CursorStep::Right, At(6, 0)},
      {At(6, 0), CursorStep::Right, At(1, 0)},  // the foundations lie two pixels lower
      {At(4, 0), CursorStep::Right, At(4, 0)},
      {At(1, 0), CursorStep::Down, At(10, 4)},  // the column most nearly below
      {At(13, 7), CursorStep::Down, At(13, 7)},
      {At(6, 0), CursorStep::Down, At(8, 2)},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(StepCursor(m, s.from, s.way), s.to)
        << "from " << s.from.Pile << "/" << s.from.Slot << " way " << static_cast<int>(s.way);
  }
}

TEST(TableCursor, UpAndDownGoThroughTheFaceUpCardsOfAFannedPile) {
  Model m = SolTable();
  Lay(m, 5, {-Card(2, kClubs)});
  Lay(m, 7, {-Card(4, kClubs), Card(9, kSpades), Card(8, kHearts), Card(7, kClubs)});
  std::vector<TableCursor> seen;
  TableCursor c = At(7, 4);
  for (int i = 0; i < 3; ++i) seen.push_back(c = StepCursor(m, c, CursorStep::Up));
  EXPECT_EQ(seen, (std::vector<TableCursor>{At(7, 3), At(7, 2), At(5, 1)}));
  // Coming down into the column the cursor starts at its first face-up card.
  c = StepCursor(m, c, CursorStep::Down);
  EXPECT_EQ(c, At(7, 2));
  EXPECT_EQ(StepCursor(m, At(7, 4), CursorStep::Down), At(7, 4));
}

TEST(TableCursor, PyramidRowsStepDiagonally) {
  Model m = FreshDeal(kPyramid13, 1, 1);
  EXPECT_EQ(StepCursor(m, At(1, 1), CursorStep::Down), At(2, 1));
  EXPECT_EQ(StepCursor(m, At(2, 1), CursorStep::Right), At(3, 1));
  EXPECT_EQ(StepCursor(m, At(3, 1), CursorStep::Up), At(1, 1));
  EXPECT_EQ(StepCursor(m, At(1, 1), CursorStep::Left), At(2, 1));  // no pile beside the apex
  // From the bottom row down to the stock, waste and cell below it.
  EXPECT_EQ(StepCursor(m, At(24, 1), CursorStep::Down).Pile, 29);
}

TEST(TableCursor, SettlesOnWhatTheTableStillHolds) {
  Model m = SolTable();
  Lay(m, 7, {-Card(4, kClubs), Card(9, kSpades), Card(8, kHearts)});
  EXPECT_EQ(SettleCursor(m, At(7, 2)), At(7, 2));
  EXPECT_EQ(SettleCursor(m, At(7, 1)), At(7, 3));  // face down: the top card
  EXPECT_EQ(SettleCursor(m, At(7, 6)), At(7, 3));  // gone
  EXPECT_EQ(SettleCursor(m, At(8, 3)), At(8, 0));  // an empty pile
  EXPECT_FALSE(SettleCursor(m, At(14, 0)).Shown);  // no such pile
  EXPECT_FALSE(SettleCursor(m, TableCursor{}).Shown);
}

TEST(TableCursor, BoxReachesFromTheCardToThePileTop) {
  Model m = SolTable();
  Lay(m, 7, {-Card(4, kClubs), Card(9, kSpades), Card(8, kHearts)});
  EXPECT_EQ(CursorBox(m, At(7, 2)), (TableBox{84, 163, 71, 18 + 96}));
  EXPECT_EQ(CursorBox(m, At(7, 3)), (TableBox{84, 181, 71, 96}));
  EXPECT_EQ(CursorBox(m, At(8, 0)), (TableBox{175, 145, 71, 96}));
  EXPECT_EQ(CursorBox(m, At(1, 0)), (TableBox{393, 36, 71, 96}));
  EXPECT_EQ(CursorBox(m, TableCursor{}).Width, 0);
}

TEST(TableCursor, PileUnderNamesACardsPileOrAnEmptyPlace) {
  Model m = SolTable();
  Lay(m, 7, {Card(9, kSpades)});
  EXPECT_EQ(PileUnder(m, Card(9, kSpades), Point{0, 0}), 7);
  EXPECT_EQ(PileUnder(m, 0, Point{180, 150}), 8);  // column 8's empty place
  EXPECT_EQ(PileUnder(m, 0, Point{400, 40}), 1);
  EXPECT_EQ(PileUnder(m, 0, Point{30, 600}), 0);  // bare felt
}

// Space and Return: a press on the card or the place under the cursor, or a drop there.
TEST(TableCursor, ActivateDealsLiftsDropsAndTurnsTheWasteOver) {
  Model m = SolTable(1);
  Lay(m, 5, {-Card(2, kClubs)});
  Lay(m, 7, {Card(9, kSpades)});
  Lay(m, 8, {Card(10, kHearts)});
  Lay(m, 9, {Card(10, kClubs)});
  SilentScreen screen;
  ActivateCursor(m, screen, At(5, 1));  // the stock deals its card
  EXPECT_EQ(Contents(m, 6), std::vector<int>{Card(2, kClubs)});
  EXPECT_EQ(m.DragCard, 0);
  ActivateCursor(m, screen, At(5, 0));  // the empty stock takes its waste back
  EXPECT_EQ(Contents(m, 5), std::vector<int>{-Card(2, kClubs)});

  const TableShot before = Shot(m);
  ActivateCursor(m, screen, At(7, 1));
  EXPECT_EQ(m.DragCard, Card(9, kSpades));
  ActivateCursor(m, screen, At(9, 1));  // a black ten refuses it: back
  EXPECT_EQ(m.DragCard, 0);
  EXPECT_TRUE(Shot(m) == before) << "back where it was";
  ActivateCursor(m, screen, At(7, 1));
  ActivateCursor(m, screen, At(8, 1));
  EXPECT_EQ(Contents(m, 8), (std::vector<int>{Card(10, kHearts), Card(9, kSpades)}));
  EXPECT_EQ(m.History[m.HistoryTop], (UndoRecord{7, 8, 1}));
  EXPECT_TRUE(InStep(m));
}

}  // namespace
