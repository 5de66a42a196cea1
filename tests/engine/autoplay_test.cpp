/*
 * Checks which cards autoplay sends to the foundations, in what order, and what the undo history
 * holds afterwards. Tables are laid by hand; then a click on the switch, a drop with AutoplayOn
 * set or a direct RunAutoplay starts the scan. Results are read from the piles and the records.
 * Laying cards ignores the pile rules, so a test can start from a table that play would not
 * produce.
 */
#include "engine/autoplay.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/history.h"
#include "fixture.h"

namespace {

// Records start at slot 1, so the range runs from there through HistoryTop.
std::vector<UndoRecord> Records(const Model& m) {
  return std::vector<UndoRecord>(m.History.begin() + 1, m.History.begin() + 1 + m.HistoryTop);
}

TEST(Autoplay, SwitchingOnSendsAcesToTheFirstFoundationsInPileOrder) {
  Model m = SolTable();
  Lay(m, 8, {Card(5, kClubs), Card(1, kDiamonds)});
  Lay(m, 10, {Card(1, kClubs)});
  RecordingScreen screen;
  Autoplay1Click(m, screen);
  EXPECT_TRUE(m.AutoplayOn);
  EXPECT_EQ(Contents(m, 1), (std::vector{Card(1, kDiamonds)}));
  EXPECT_EQ(Contents(m, 2), (std::vector{Card(1, kClubs)}));
  // Pile 8 is scanned before pile 10, so its Ace takes foundation 1 and the Ace of clubs finds the
  // next empty one.
  EXPECT_EQ(Records(m), (std::vector<UndoRecord>{{8, 1, 1}, {10, 2, 1}}));
  EXPECT_EQ(m.MoveCount, 2);
  EXPECT_GT(screen.repaints, 0) << "each card slides";
  EXPECT_TRUE(InStep(m));
}

TEST(Autoplay, TurnedUpCardFollowsOnTheNextScan) {
  Model m = SolTable();
  Lay(m, 1, {Card(1, kSpades)});
  Lay(m, 9, {-Card(3, kSpades), -Card(2, kSpades), Card(13, kHearts)});
  Lay(m, 12, {Card(13, kClubs)});
  Lay(m, 7, {Card(3, kHearts)});
  m.AutoplayOn = true;
  SilentScreen screen;
  Drop(m, screen, Card(13, kHearts), 8);  // onto the empty column, uncovering the two
  EXPECT_EQ(Contents(m, 1), (std::vector{Card(1, kSpades), Card(2, kSpades), Card(3, kSpades)}));
  // A negative target marks a move that turned up the card beneath. The King uncovers the 2, the 2
  // uncovers the 3, and the 3 leaves an empty pile, so its record stays positive.
  EXPECT_EQ(Records(m), (std::vector<UndoRecord>{{9, -8, 1}, {9, -1, 1}, {9, 1, 1}}));
  EXPECT_EQ(m.Piles[9].Count, 0);
  EXPECT_TRUE(InStep(m));
}

TEST(Autoplay, RankThatFitsWithTheWrongSuitStays) {
  Model m = SolTable();
  Lay(m, 1, {Card(1, kSpades)});
  Lay(m, 7, {Card(2, kClubs)});
  m.AutoplayOn = true;
  SilentScreen screen;
  RunAutoplay(m, screen);
  EXPECT_EQ(m.Piles[7].Count, 1);
  EXPECT_EQ(m.HistoryTop, 0);
}

TEST(Autoplay, FoundationsGiveNothingAndTakeOnlyByTheirRules) {
  Model m = SolTable();
  Lay(m, 1, {Card(1, kSpades)});
  // By rank and suit this 2 would fit on pile 1, so only its being on a foundation keeps it there.
  Lay(m, 2, {Card(2, kSpades)});  // a foundation top never leaves for another foundation
  Lay(m, 6, {Card(2, kHearts)});
  m.AutoplayOn = true;
  SilentScreen screen;
  RunAutoplay(m, screen);
  EXPECT_EQ(m.HistoryTop, 0);
}

TEST(Autoplay, SwitchingOffMovesNothingAndUndoDoesNotRestartIt) {
  Model m = SolTable();
  m.AutoplayOn = true;
  Lay(m, 7, {Card(1, kHearts)});
  SilentScreen screen;
  Autoplay1Click(m, screen);
  EXPECT_FALSE(m.AutoplayOn);
  EXPECT_EQ(m.Piles[7].Count, 1);
  // The second click switches autoplay on again, and it stays on through the undo. A scan after
  // the undo would send the Ace straight back and leave HistoryTop at 1.
  Autoplay1Click(m, screen);
  ASSERT_EQ(m.Piles[7].Count, 0);
  UndoMove(m, screen);
  EXPECT_EQ(Contents(m, 7), (std::vector{Card(1, kHearts)}));
  EXPECT_EQ(m.HistoryTop, 0);
}

TEST(Autoplay, GamesWithoutFoundationsNeverMove) {
  Model m = NewTable(kSpider, 10, 1, 104);
  Lay(m, 1, Column(9, 45, RelDownSuit), {Card(1, kSpades)});
  m.PileRules[2] = Foundation(88);  // a foundation rule is not a foundation without the mask
  SilentScreen screen;
  Autoplay1Click(m, screen);
  EXPECT_EQ(m.Piles[1].Count, 1);
}

}  // namespace
