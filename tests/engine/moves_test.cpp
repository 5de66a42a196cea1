/*
 * Checks how cards change piles and how the books are kept on it. SelectRun fills the model's
 * Selection, PlaceRun moves those cards and shifts the Top of both pile rules, and RecordMove then
 * counts the move, writes the history, turns up the source's top card and takes a finished suit
 * off the target. RemovePair does its moving and recording in one call, and CarryOutDrop is tried
 * on a king that leaves the table. SlideCard touches only a sprite, so its tests collect the
 * position at each repaint.
 */
#include "engine/moves.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/relations.h"
#include "fixture.h"

namespace {

TEST(PlaceRun, RunLandsFannedAndBothTopsFollow) {
  Model m = SolTable();
  Lay(m, 7, {-Card(4, kSpades), Card(9, kSpades), Card(8, kHearts), Card(7, kClubs)});
  // A rule's Top is the place of the pile's uppermost card, and an empty pile keeps it one fan
  // step above its first place. Starting at 182 puts the ten at 200, and the run then follows at
  // 218, 236 and 254.
  m.PileRules[8].Top = 200 - 18;
  Lay(m, 8, {Card(10, kHearts)});
  ASSERT_EQ(SelectRun(m, Card(9, kSpades)), PickUp::Run);
  const int sourceTop = m.PileRules[7].Top;
  PlaceRun(m, 7, 8);
  EXPECT_EQ(Contents(m, 8),
            (std::vector{Card(10, kHearts), Card(9, kSpades), Card(8, kHearts), Card(7, kClubs)}));
  EXPECT_EQ(m.Sprites[Card(9, kSpades)].Top, 218);
  EXPECT_EQ(m.Sprites[Card(8, kHearts)].Top, 236);
  EXPECT_EQ(m.Sprites[Card(7, kClubs)].Top, 254);
  EXPECT_EQ(m.PileRules[8].Top, 254);
  EXPECT_EQ(m.PileRules[7].Top, sourceTop - 3 * 18);
  // PlaceRun leaves the uncovered card face down; turning it up is the work of RecordMove.
  EXPECT_EQ(Contents(m, 7), (std::vector{-Card(4, kSpades)}));
  EXPECT_TRUE(InStep(m));
}

TEST(PlaceRun, EmptyPileTakesTheRunAtItsFirstCardPlace) {
  Model m = SolTable();
  Lay(m, 7, {Card(13, kSpades), Card(12, kHearts)});
  ASSERT_EQ(SelectRun(m, Card(13, kSpades)), PickUp::Run);
  PlaceRun(m, 7, 9);
  EXPECT_EQ(m.Sprites[Card(13, kSpades)].Top, 145);
  EXPECT_EQ(m.Sprites[Card(12, kHearts)].Top, 163);
  EXPECT_EQ(m.PileRules[7].Top, 127) << "an emptied column lies one FanStep above its first place";
  EXPECT_TRUE(InStep(m));
}

TEST(PlaceRun, FoundationStacksWithoutMovingItsTop) {
  Model m = SolTable();
  Lay(m, 1, {Card(1, kHearts)});
  Lay(m, 7, {Card(2, kHearts)});
  ASSERT_EQ(SelectRun(m, Card(2, kHearts)), PickUp::Run);
  PlaceRun(m, 7, 1);
  // A foundation has no fan step, so Top stays the same however many cards it holds.
  EXPECT_EQ(m.PileRules[1].Top, 36);
  EXPECT_EQ(m.Sprites[Card(2, kHearts)].Top, 36);
  EXPECT_EQ(m.Sprites[Card(2, kHearts)].Left, m.Sprites[Card(1, kHearts)].Left);
  EXPECT_TRUE(InStep(m));
}

TEST(PlaceRun, SelectionThatNoLongerMatchesThePileMovesNothing) {
  Model m = SolTable();
  Lay(m, 7, {Card(9, kSpades), Card(8, kHearts)});
  ASSERT_EQ(SelectRun(m, Card(9, kSpades)), PickUp::Run);
  // The selection still speaks of two cards. PlaceRun has to compare it with the pile before it
  // moves anything, or it would take a card from beyond the count.
  m.Piles[7].Count = 1;
  const TableShot before = Shot(m);
  PlaceRun(m, 7, 9);
  EXPECT_EQ(Shot(m), before);
}

TEST(RecordMove, CountsRecordsAndTurnsUpTheCardLeftOnTop) {
  Model m = SolTable();
  Lay(m, 7, {-Card(4, kSpades), Card(9, kSpades)});
  Lay(m, 8, {Card(10, kHearts)});
  m.MoveCount = 5;
  m.HintCursor = 304;
  ASSERT_EQ(SelectRun(m, Card(9, kSpades)), PickUp::Run);
  PlaceRun(m, 7, 8);
  SilentScreen screen;
  RecordMove(m, screen, 7, 8, 1);
  EXPECT_EQ(m.MoveCount, 6);
  EXPECT_EQ(m.HintCursor, 0);
  EXPECT_EQ(m.HistoryTop, 1);
  EXPECT_EQ(m.History[1], (UndoRecord{7, -8, 1}));
  EXPECT_EQ(Contents(m, 7), (std::vector{Card(4, kSpades)}));
  EXPECT_TRUE(InStep(m));
}

TEST(RecordMove, FaceDownCardOnAnotherPileStaysDown) {
  Model m = SolTable();
  Lay(m, 7, {Card(9, kSpades)});
  Lay(m, 8, {-Card(10, kHearts)});
  SilentScreen screen;
  // No card is placed beforehand, as only the bookkeeping matters here. Pile 7 shows a face-up
  // card, so nothing is turned and the target is recorded without a minus; pile 8 takes no part in
  // the move.
  RecordMove(m, screen, 7, 9, 1);
  EXPECT_EQ(m.History[1], (UndoRecord{7, 9, 1}));
  EXPECT_EQ(TopCard(m, 8), -Card(10, kHearts));
}

// Spider, one suit: pile 1 holds a face-down card and King to Two of spades; pile 2 the Ace.
class SpiderSuit : public testing::Test {
 protected:
  void SetUp() override {
    PileRule rule = Column(9, 45, RelDownSuit);
    rule.BuildMask = RelDownSuit | RelDownAlt | RelDownColour;
    Lay(m, 1, rule, {-Card(5, kHearts)});
    for (int r = 13; r >= 2; --r) Lay(m, 1, {Card(r, kSpades)});
    Lay(m, 2, PileRule(rule), {Card(1, kSpades)});
    // Three earlier records, so that a cleared history can be told from one that was never filled.
    m.HistoryTop = m.HistoryEnd = 3;
  }
  Model m = NewTable(kSpider, 10, 4, 104);
};

TEST_F(SpiderSuit, FinishedSuitLeavesTheTableAndTheHistoryEnds) {
  ASSERT_EQ(SelectRun(m, Card(1, kSpades)), PickUp::Run);
  PlaceRun(m, 2, 1);
  RecordingScreen screen;
  RecordMove(m, screen, 2, 1, 1);
  EXPECT_EQ(Contents(m, 1), (std::vector{Card(5, kHearts)})) << "turned up, not recorded";
  EXPECT_EQ(m.PileRules[1].Top, 45);
  for (int r = 1; r <= 13; ++r) EXPECT_EQ(m.Sprites[Card(r, kSpades)].Top, ParkTop);
  // One repaint for each card that leaves.
  EXPECT_EQ(screen.repaints, 13);
  // The removal of a suit cannot be undone, so the three older records go together with the one
  // for this move. The move itself still counts.
  EXPECT_EQ(m.HistoryTop, 0);
  EXPECT_EQ(m.HistoryEnd, 0);
  EXPECT_EQ(m.MoveCount, 1);
  EXPECT_TRUE(InStep(m));
}

TEST_F(SpiderSuit, MixedSuitsStayOnTheTable) {
  // The ranks still run from king to ace, so the suit of this one card is all that keeps the run
  // on the table.
  m.Piles[2].Slot[1] = Card(1, kHearts);
  ASSERT_EQ(SelectRun(m, Card(1, kHearts)), PickUp::Run);
  PlaceRun(m, 2, 1);
  SilentScreen screen;
  RecordMove(m, screen, 2, 1, 1);
  EXPECT_EQ(m.Piles[1].Count, 14);
  EXPECT_EQ(m.HistoryTop, 4);
}

TEST_F(SpiderSuit, SuitFinishedOtherwiseWaitsForAMoveOntoItsPile) {
  m.Piles[2].Slot[1] = Card(7, kClubs);
  Lay(m, 1, {Card(1, kSpades)});  // as a Deal command or a redo could finish it
  SilentScreen screen;
  // Only the target pile is searched for a finished suit. Pile 1 is complete but the move names
  // pile 2, so its 14 cards stay; naming pile 1 in the next call removes 13 of them.
  RecordMove(m, screen, 3, 2, 1);
  EXPECT_EQ(m.Piles[1].Count, 14);
  RecordMove(m, screen, 3, 1, 1);
  EXPECT_EQ(m.Piles[1].Count, 1);
}

// Pyramid 13 with the pyramid's bottom row in piles 22-28, the cell 31 and the discard 32.
class PyramidRemoval : public testing::Test {
 protected:
  void SetUp() override {
    const PileRule pyramid{.FanStep = 35, .BuildMask = RelSum13, .MaxPick = 1, .Capacity = 2};
    const int cards[] = {Card(6, kClubs), Card(7, kHearts), Card(13, kSpades), Card(5, kClubs)};
    for (int i = 0; i < 4; ++i) {
      PileRule rule = pyramid;
      rule.Left = 130 + 80 * i;
      // Lay adds the fan step of 35, so the cards lie at 255.
      rule.Top = 255 - 35;
      Lay(m, 22 + i, rule, {cards[i]});
    }
    Lay(m, 31,
        PileRule{.Left = 490,
                 .Top = 390,
                 .EmptyRanks = 0x3FFF,
                 .MaxPick = 1,
                 .MaxOnEmpty = 1,
                 .Capacity = 1},
        {});
    Lay(m, 32, Heap(650, 45, 0), {});
    m.AutoplayOn = true;
    m.FoundationMask = 0x2;  // autoplay would send a card to pile 1 if it ran
    m.PileRules[1] = PileRule{.EmptyRanks = 0x3FFF};
    // Set as if a drag were under way, because RemovePair has to clear it.
    m.DragCard = Card(6, kClubs);
  }
  Model m = NewTable(kPyramid13, 32, 1);
};

TEST_F(PyramidRemoval, PairGoesToTheDiscardPileAsOneRecord) {
  ASSERT_TRUE(RemovePair(m, 22, 23));
  EXPECT_EQ(Contents(m, 32), (std::vector{Card(6, kClubs), Card(7, kHearts)}));
  EXPECT_EQ(m.Piles[22].Count, 0);
  // Losing its only card moves the pile's Top back one fan step, from 255 to 220.
  EXPECT_EQ(m.PileRules[22].Top, 255 - 35);
  EXPECT_EQ(m.HistoryTop, 1);
  // Both sources share one field, 22 * 100 + 23 = 2223, so a single undo record covers the two
  // cards.
  EXPECT_EQ(m.History[1], (UndoRecord{2223, 32, 2}));
  EXPECT_EQ(m.MoveCount, 1);
  EXPECT_EQ(m.DragCard, 0);
  EXPECT_EQ(m.Sprites[Card(7, kHearts)].Left, 650);
  EXPECT_GT(m.Sprites[Card(7, kHearts)].Stack, m.Sprites[Card(6, kClubs)].Stack);
  EXPECT_TRUE(InStep(m));
}

TEST_F(PyramidRemoval, KingGoesAloneAndNoAutoplayFollows) {
  // Written by hand to select the king on pile 24. The five on pile 25, where it is dropped, must
  // stay, since a king needs no partner.
  m.Selection = RunSelection{24, 1, 1, 1};
  SilentScreen screen;
  CarryOutDrop(m, screen, 25);
  EXPECT_EQ(Contents(m, 32), (std::vector{Card(13, kSpades)}));
  EXPECT_EQ(Contents(m, 25), (std::vector{Card(5, kClubs)}));
  EXPECT_EQ(m.History[1], (UndoRecord{24, 32, 1}));
  EXPECT_EQ(m.Piles[1].Count, 0) << "autoplay does not run after a removal";
  EXPECT_TRUE(InStep(m));
}

TEST_F(PyramidRemoval, CardOnTheCellIsPlacedNotRemoved) {
  // Even a king, which could leave alone, is refused here: a drop on the cell is an ordinary
  // placement.
  EXPECT_FALSE(RemovePair(m, 24, 31));
  EXPECT_FALSE(RemovePair(m, 22, 25)) << "six and five";
  m.Game = GameRuleOf(kPyramidPlusMinus, 1);
  EXPECT_FALSE(RemovePair(m, 22, 23));
  EXPECT_EQ(m.HistoryTop, 0);
}

TEST_F(PyramidRemoval, KingOntoAnEmptyPileIsNoPair) {
  // Only the count is cleared, so the rule's Top stays at 255. A removal that treated this pile as
  // a source would lower it to 220.
  m.Piles[23].Count = 0;
  ASSERT_TRUE(RemovePair(m, 24, 23));
  EXPECT_EQ(Contents(m, 32), (std::vector{Card(13, kSpades)}));
  EXPECT_EQ(m.PileRules[23].Top, 255) << "the empty pile is left alone";
}

// Records where the sprite of a card lies at each repaint.
std::vector<std::pair<int, int>> SlidePath(int x0, int y0, int x1, int y1,
                                           AnimationSpeed speed = AnimationSpeed::Classic) {
  Model m = NewTable(kSol, 1);
  // The pile is empty, so a card's place on it is one fan step below Top, which is exactly y1.
  m.PileRules[1] = PileRule{.Left = x1, .Top = y1 - 18, .FanStep = 18};
  MoveSprite(m, 5, x0, y0);
  RecordingScreen screen;
  screen.setSpeed(speed);
  std::vector<std::pair<int, int>> path;
  screen.onRepaint = [&] { path.emplace_back(m.Sprites[5].Left, m.Sprites[5].Top); };
  SlideCard(m, screen, 5, 1);
  // The slide only moves the picture; putting the card into the pile is left to the caller.
  EXPECT_EQ(m.Piles[1].Count, 0);
  return path;
}

TEST(SlideCard, StepsOfAtLeast25PixelsThenTheExactPlace) {
  std::vector<std::pair<int, int>> want;
  for (int x = 100; x <= 300; x += 25) want.emplace_back(x, 100);
  // The exact place is shown once more, even though the last step of 25 already reached it: nine
  // places and then the end.
  want.emplace_back(300, 100);
  EXPECT_EQ(SlidePath(100, 100, 300, 100), want);

  const auto far = SlidePath(0, 0, 1000, 500);
  ASSERT_EQ(far.size(), 8u) << "step 150: six steps, seven places, then the exact place";
  // 1000 / 150 gives six steps, and a sixth of the way, cut to whole pixels, is 1000 / 6 = 166
  // across and 500 / 6 = 83 down.
  EXPECT_EQ(far[1], (std::pair{166, 83}));
  EXPECT_EQ(far.back(), (std::pair{1000, 500}));

  // Neither distance reaches 25, so there are no steps in between and the card jumps to its end.
  EXPECT_EQ(SlidePath(10, 10, 30, 20), (std::vector<std::pair<int, int>>{{30, 20}}));
}

TEST(SlideCard, FasterPacesShowFewerOfTheSameFramesAndAlwaysTheEnd) {
  const auto classic = SlidePath(0, 0, 1000, 500);
  std::vector<std::pair<int, int>> everyFourth;
  // The bound leaves out the last frame, which is added separately below. Of the eight classic
  // frames this picks numbers 0 and 4, so the fast slide shows three.
  for (size_t i = 0; i + 1 < classic.size(); i += 4) everyFourth.push_back(classic[i]);
  everyFourth.push_back(classic.back());
  EXPECT_EQ(SlidePath(0, 0, 1000, 500, AnimationSpeed::Fast), everyFourth);
  EXPECT_EQ(SlidePath(0, 0, 1000, 500, AnimationSpeed::Off),
            (std::vector<std::pair<int, int>>{{1000, 500}}));
}

}  // namespace
