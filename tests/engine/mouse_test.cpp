/*
 * Plays presses, moves and releases of the mouse on small hand-laid tables and checks the model
 * they leave. A left press puts the pressed card in DragCard and, for a face-up run, gathers it
 * into one sprite; moves shift that sprite, and the release either carries out the drop or
 * restores the table, clearing DragCard in both cases. A face-down card is held as a negative
 * DragCard, and its release can deal from the stock. A right press without a drag shows a peek in
 * DragSprite until the next move or release.
 */
#include "engine/mouse.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixture.h"

namespace {

constexpr int kClientWidth = 1024;
constexpr int kClientHeight = 700;

// A left press 10 pixels into the sprite of `card`.
void PressLeft(Model& m, Screen& screen, int card) {
  const Sprite& s = m.Sprites[card];
  // The first point is the offset inside the sprite, the second the same spot on the table, so the
  // two must agree. The card is passed directly, with no hit test, which lets a test press a
  // covered card.
  CardMouseDown(m, screen, card, false, Point{10, 10}, Point{s.Left + 10, s.Top + 10});
}

// Moves the pointer so that the dragged run's top left corner lies at (left, top).
void MoveRunTo(Model& m, Screen& screen, int left, int top) {
  // CardMouseMove subtracts DragAnchor from the pointer, so adding it here cancels out: with an
  // anchor of (15, 15), a target of (180, 170) needs the pointer at (195, 185). The anchor is set
  // by the press, which must come first.
  CardMouseMove(m, screen, true, Point{left + m.DragAnchor.X, top + m.DragAnchor.Y}, kClientWidth,
                kClientHeight);
}

// Sol: pile 7 holds a face-down card and the run 9 of spades, 8 of hearts, 7 of clubs;
// pile 8 a ten of hearts that takes it.
class SolDrag : public testing::Test {
 protected:
  void SetUp() override {
    Lay(m, 7, {-Card(4, kClubs), Card(9, kSpades), Card(8, kHearts), Card(7, kClubs)});
    Lay(m, 8, {Card(10, kHearts)});
  }
  Model m = SolTable();
  RecordingScreen screen;
};

TEST_F(SolDrag, PressLiftsTheRunAsOnePicture) {
  PressLeft(m, screen, Card(9, kSpades));
  EXPECT_EQ(m.DragCard, Card(9, kSpades));
  const Sprite& run = m.Sprites[Card(9, kSpades)];
  EXPECT_EQ(run.Shows, Picture::Run);
  // Each layer is a card, whether it lies face down, and its offset from the top of the picture,
  // one fan step of 18 further for each card.
  EXPECT_EQ(run.Run, (std::vector<RunLayer>{{Card(9, kSpades), false, 0},
                                            {Card(8, kHearts), false, 18},
                                            {Card(7, kClubs), false, 36}}));
  EXPECT_EQ(run.Width, 71);
  EXPECT_EQ(run.Height, 18 * 2 + 96);
  // The lifted picture sits 5 pixels right of and below the card's place at (84, 163).
  EXPECT_EQ(run.Left, 84 + 5);
  EXPECT_EQ(run.Top, 163 + 5);
  // The cards drawn inside the picture are parked so that they do not show twice; only their Top
  // changes.
  EXPECT_EQ(m.Sprites[Card(8, kHearts)].Top, ParkTop);
  EXPECT_EQ(m.Sprites[Card(7, kClubs)].Top, ParkTop);
  EXPECT_EQ(m.Sprites[Card(7, kClubs)].Left, 84);
  EXPECT_GT(run.Stack, m.Sprites[Card(10, kHearts)].Stack);
  // During a drag DragSprite stays hidden and holds the place the run was lifted from, without the
  // 5 pixels of lift.
  const Sprite& keep = m.Sprites[DragSprite];
  EXPECT_FALSE(keep.Visible);
  EXPECT_EQ((Point{keep.Left, keep.Top}), (Point{84, 163}));
  // The 10 pixels of the press inside the card plus the 5 of the lift.
  EXPECT_EQ(m.DragAnchor, (Point{15, 15}));
}

TEST_F(SolDrag, RunDroppedOnAnAcceptingPileLandsThere) {
  PressLeft(m, screen, Card(9, kSpades));
  MoveRunTo(m, screen, 180, 170);
  EXPECT_EQ(m.Sprites[Card(9, kSpades)].Left, 180);
  // The press asked for no repaint; this one belongs to the move.
  EXPECT_EQ(screen.repaints, 1);
  CardMouseUp(m, screen);
  EXPECT_EQ(Contents(m, 8),
            (std::vector{Card(10, kHearts), Card(9, kSpades), Card(8, kHearts), Card(7, kClubs)}));
  EXPECT_EQ(Contents(m, 7), (std::vector{Card(4, kClubs)}));
  // Three cards from pile 7 to pile 8. The minus on the target tells that the move also turned up
  // the four of clubs.
  EXPECT_EQ(m.History[1], (UndoRecord{7, -8, 3}));
  EXPECT_EQ(m.DragCard, 0);
  EXPECT_TRUE(InStep(m));
}

TEST_F(SolDrag, RunReleasedOverBareFeltGoesBackFannedAsBefore) {
  const TableShot before = Shot(m);
  PressLeft(m, screen, Card(9, kSpades));
  MoveRunTo(m, screen, 700, 500);
  CardMouseUp(m, screen);
  EXPECT_EQ(Shot(m), before);
  EXPECT_TRUE(InStep(m));
  EXPECT_EQ(m.DragCard, 0);
  EXPECT_EQ(m.HistoryTop, 0);
  EXPECT_EQ(m.MoveCount, 0);
}

TEST_F(SolDrag, DragStaysInsideTheClientArea) {
  PressLeft(m, screen, Card(9, kSpades));
  CardMouseMove(m, screen, true, Point{-40, -300}, kClientWidth, kClientHeight);
  EXPECT_EQ(m.Sprites[Card(9, kSpades)].Left, 0);
  EXPECT_EQ(m.Sprites[Card(9, kSpades)].Top, 0);
  CardMouseMove(m, screen, true, Point{5000, 5000}, kClientWidth, kClientHeight);
  EXPECT_EQ(m.Sprites[Card(9, kSpades)].Left, kClientWidth - 71);
  // The limit is 700 - 96 = 604, although the run is 132 high, so the lower part of a fan may hang
  // past the bottom edge.
  EXPECT_EQ(m.Sprites[Card(9, kSpades)].Top, kClientHeight - 96) << "one card's height";
  CardMouseMove(m, screen, false, Point{300, 300}, kClientWidth, kClientHeight);
  EXPECT_EQ(m.Sprites[Card(9, kSpades)].Left, kClientWidth - 71) << "left button not held";
}

TEST_F(SolDrag, RightReleaseDuringADragDropsItAndTheLeftReleaseDoesNothing) {
  PressLeft(m, screen, Card(9, kSpades));
  MoveRunTo(m, screen, 180, 170);
  CardMouseDown(m, screen, Card(10, kHearts), true, Point{}, Point{200, 200});
  EXPECT_FALSE(m.Sprites[DragSprite].Visible) << "no peek during a drag";
  CardMouseUp(m, screen);  // the right button's release
  ASSERT_EQ(m.Piles[8].Count, 4);
  const Model dropped = m;
  // CardMouseUp is not told which button was released. The first release has already cleared
  // DragCard, so this one finds nothing to drop; the whole model is compared to prove it.
  CardMouseUp(m, screen);  // the left button's
  EXPECT_TRUE(m == dropped);
}

TEST_F(SolDrag, AnotherPressDuringADragLeavesItAlone) {
  PressLeft(m, screen, Card(9, kSpades));
  const Model lifted = m;
  PressLeft(m, screen, Card(10, kHearts));
  EXPECT_TRUE(m == lifted);
}

TEST_F(SolDrag, PressOnAParkedOrHiddenSpriteDoesNothing) {
  // In turn: a card parked below, an id beyond the first deck, and three numbers that are no card
  // at all. The model is copied for each, so no case sees what another left.
  for (int card : {Card(8, kHearts), Card(13, kSpades) + 52, 0, -3, 9999}) {
    Model table = m;
    table.Sprites[Card(8, kHearts)].Top = ParkTop;
    const TableShot before = Shot(table);
    CardMouseDown(table, screen, card, false, Point{1, 1}, Point{90, 190});
    EXPECT_EQ(table.DragCard, 0) << card;
    EXPECT_EQ(Shot(table), before) << card;
  }
}

TEST_F(SolDrag, FaceDownCardOfAColumnDealsNothing) {
  PressLeft(m, screen, Card(4, kClubs));
  // A press on a face-down card lifts nothing and only notes the card with a minus; the release
  // decides what to do with it. This card lies in a column and not on the stock, so nothing is
  // dealt.
  EXPECT_EQ(m.DragCard, -Card(4, kClubs));
  const TableShot before = Shot(m);
  CardMouseUp(m, screen);
  EXPECT_EQ(Shot(m), before);
  EXPECT_EQ(m.DragCard, 0);
}

TEST_F(SolDrag, PressAndReleaseOnTheStockDeals) {
  Lay(m, 5, {-Card(2, kClubs), -Card(6, kHearts), -Card(11, kClubs)});
  PressLeft(m, screen, Card(11, kClubs));
  EXPECT_EQ(m.DragCard, -Card(11, kClubs));
  CardMouseUp(m, screen);
  // The top of the stock goes first, so the three cards arrive in reverse order. The deal waits
  // for the release.
  EXPECT_EQ(Contents(m, 6), (std::vector{Card(11, kClubs), Card(6, kHearts), Card(2, kClubs)}));
  EXPECT_EQ(screen.pauses, (std::vector{150, 150, 150}));
  EXPECT_EQ(m.DragCard, 0);
  EXPECT_TRUE(InStep(m));
}

TEST(Drop, OverTwoPilesTheLowerAcceptingOneWins) {
  for (bool foundationTakes : {true, false}) {
    Model m = SolTable();
    // The two of hearts fits the three of spades on pile 10 in both rounds. The ace of hearts
    // makes pile 1 accept as well, and the lower pile number wins; the ace of spades refuses, and
    // the search has to go on to pile 10.
    Lay(m, 1, {foundationTakes ? Card(1, kHearts) : Card(1, kSpades)});
    Lay(m, 10, {Card(3, kSpades)});
    Lay(m, 7, {Card(2, kHearts)});
    SilentScreen screen;
    PressLeft(m, screen, Card(2, kHearts));
    MoveRunTo(m, screen, 380, 110);  // touches foundation 1 and column 10
    CardMouseUp(m, screen);
    EXPECT_EQ(TopCard(m, foundationTakes ? 1 : 10), Card(2, kHearts));
    EXPECT_TRUE(InStep(m));
  }
}

TEST(Drop, RunReleasedWhereItWasLiftedGoesBack) {
  Model m = NewTable(kSpider, 10, 1, 104);
  PileRule rule = Column(9, 45, RelDownSuit);
  // Without leaving out the source pile, the two would accept the three, and a release on the spot
  // would be recorded as a move.
  rule.BuildMask = RelDownSuit | RelUpSuit;  // the run's own top card takes its first card
  Lay(m, 1, rule, {Card(3, kSpades), Card(2, kSpades)});
  SilentScreen screen;
  const TableShot before = Shot(m);
  PressLeft(m, screen, Card(3, kSpades));
  CardMouseUp(m, screen);
  EXPECT_EQ(Shot(m), before);
  EXPECT_EQ(m.HistoryTop, 0);
}

TEST(Drop, RefusalOfTheGameSendsTheRunBack) {
  Model m = FreeCellTable(4);
  Lay(m, 5, {Card(9, kSpades), Card(8, kHearts), Card(7, kClubs)});
  const int fill[] = {45, 46, 47, 48, 41, 42, 43, 44, 37, 38};  // Queens, Jacks, black tens
  for (int c = 6; c <= 15; ++c) Lay(m, c, {fill[c - 6]});
  m.Piles[12].Count = 0;  // one empty column and one empty cell: three cards may be lifted
  SilentScreen screen;
  const TableShot before = Shot(m);
  PressLeft(m, screen, Card(9, kSpades));
  // The press must succeed, so that the return of the run below comes from the refused drop and
  // not from a refused lift.
  ASSERT_EQ(m.DragCard, Card(9, kSpades));
  MoveRunTo(m, screen, 674, 145);  // onto the empty column, which wants four empty piles
  CardMouseUp(m, screen);
  EXPECT_EQ(Shot(m), before);
  EXPECT_EQ(m.HistoryTop, 0);
}

TEST(Drop, Pyramid13KingReleasedOverItsOwnPlaceIsRemoved) {
  Model m = NewTable(kPyramid13, 32, 1);
  Lay(m, 22,
      PileRule{.Left = 130,
               .Top = 220,
               .FanStep = 35,
               .BuildMask = RelSum13,
               .MaxPick = 1,
               .Capacity = 2},
      {Card(13, kDiamonds)});
  Lay(m, 32, Heap(650, 45, 0), {});
  SilentScreen screen;
  PressLeft(m, screen, Card(13, kDiamonds));
  // The card lies at (130, 255), one fan step below the rule's Top of 220, so this is a release
  // over its own pile. A king makes 13 alone and is removed, where a run in other games would go
  // back.
  MoveRunTo(m, screen, 133, 258);
  CardMouseUp(m, screen);
  EXPECT_EQ(Contents(m, 32), (std::vector{Card(13, kDiamonds)}));
  EXPECT_EQ(m.History[1], (UndoRecord{22, 32, 1}));
  EXPECT_EQ(m.Sprites[Card(13, kDiamonds)].Shows, Picture::Face);
}

class Peek : public SolDrag {
 protected:
  // Passes card 0 and an empty offset, so the card to show must be found from the table point
  // alone.
  void RightPress(int x, int y) { CardMouseDown(m, screen, 0, true, Point{}, Point{x, y}); }
};

TEST_F(Peek, ShowsTheCardWithTheGreatestTopWholeOnTop) {
  // The seven of clubs starts at 199, below the point, so 181 is the greatest Top among the cards
  // that contain it.
  RightPress(100, 190);  // over the cards at 145, 163 and 181 of pile 7
  const Sprite& peek = m.Sprites[DragSprite];
  EXPECT_TRUE(peek.Visible);
  EXPECT_EQ(peek.Shows, Picture::Face);
  EXPECT_EQ(peek.FaceCard, Card(8, kHearts));
  EXPECT_EQ((Point{peek.Left, peek.Top}), (Point{84, 181}));
  EXPECT_GT(peek.Stack, m.Sprites[Card(7, kClubs)].Stack);
  EXPECT_EQ(m.DragCard, 0);
  CardMouseMove(m, screen, false, Point{101, 190}, kClientWidth, kClientHeight);
  EXPECT_FALSE(m.Sprites[DragSprite].Visible) << "a move ends the peek";
}

TEST_F(Peek, FaceDownCardShowsItsBackAndAReleaseEndsThePeek) {
  RightPress(100, 150);
  EXPECT_EQ(m.Sprites[DragSprite].Shows, Picture::Back);
  CardMouseUp(m, screen);
  EXPECT_FALSE(m.Sprites[DragSprite].Visible);
}

TEST_F(Peek, EqualTopsGiveTheLowestCardIdAndNoCardGivesCardOne) {
  Lay(m, 1, {Card(2, kHearts), Card(1, kHearts)});
  RightPress(400, 40);
  EXPECT_EQ(m.Sprites[DragSprite].FaceCard, Card(1, kHearts));
  // Card 1 is what the search falls back on when no card contains the point. Moving it to a known
  // place shows that the peek takes its position too.
  MoveSprite(m, 1, 900, 600);
  RightPress(5, 690);
  EXPECT_EQ(m.Sprites[DragSprite].FaceCard, 1);
  EXPECT_EQ((Point{m.Sprites[DragSprite].Left, m.Sprites[DragSprite].Top}), (Point{900, 600}));
}

TEST_F(Peek, ParkedCardsAreNeverPeeked) {
  m.Sprites[Card(7, kClubs)].Top = ParkTop;
  MoveSprite(m, 1, 0, 0);
  // The point lies inside the parked seven of clubs, so only the rule about parked cards makes the
  // search fall back to card 1.
  RightPress(90, 2550);
  EXPECT_EQ(m.Sprites[DragSprite].FaceCard, 1);
}

}  // namespace
