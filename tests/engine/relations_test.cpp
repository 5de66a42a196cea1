/*
 * Checks the rules that decide which cards may be lifted and where they may land, on tables built
 * by hand. CardRelation names how one card stands to another as a mask bit, or 0. SelectRun finds
 * the run a press picks up and leaves it in m.Selection, which DropTarget later reads, so a
 * selection has to come before a drop. DropTarget walks its candidates in order and depends on
 * both the pile's own rule (PileAccepts) and the game's (GameDropCheck). Piles and slots count
 * from 1, and a negative card lies face down.
 */
#include "engine/relations.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace {

// The relation is read from the moving card to the one it would cover, so swapping the two changes
// the result: a King on the Ace of its suit gives 0, the Ace on that King gives RelUpSuitWrap. The
// game kind matters because the Pyramid games judge by rank.
struct RelationCase {
  const char* name;
  int gameKind;
  int moving;
  int target;
  int32_t relation;
};

// In Pyramid 13 a King counts as thirteen by itself, so it gives RelSum13 on any of the cards
// tried, while 6 + 6 = 12 gives nothing and a two on its Ace still gets the ordinary RelUpSuit. In
// Pyramid +1 -1 ranks one apart are neighbours whatever the suit, and King and Ace are too. Adding
// 52 gives the same card of the second deck, which must relate like the first.
TEST(CardRelation, TableOfCases) {
  const RelationCase cases[] = {
      {"two on its Ace", kSol, Card(2, kSpades), Card(1, kSpades), RelUpSuit},
      {"Ace on its King", kFour, Card(1, kHearts), Card(13, kHearts), RelUpSuitWrap},
      {"five on its six", kSpider, Card(5, kClubs), Card(6, kClubs), RelDownSuit},
      {"red five on black six", kSol, Card(5, kHearts), Card(6, kSpades), RelDownAlt},
      {"club five on spade six", kSpider, Card(5, kClubs), Card(6, kSpades), RelDownColour},
      {"red King on black Ace", kFour, Card(13, kDiamonds), Card(1, kClubs), RelDownAltWrap},
      {"King on Ace of its suit", kFour, Card(13, kSpades), Card(1, kSpades), 0},
      {"three on a five", kSol, Card(3, kHearts), Card(5, kSpades), 0},
      {"second deck twin", kSpider, Card(5, kClubs) + 52, Card(6, kClubs), RelDownSuit},
      {"face-down moving card", kSol, -Card(5, kHearts), Card(6, kSpades), 0},
      {"face-down target", kSol, Card(5, kHearts), -Card(6, kSpades), 0},
      {"no target card", kSol, Card(5, kHearts), 0, 0},
      {"Pyramid 13: seven on its six", kPyramid13, Card(7, kSpades), Card(6, kSpades), RelSum13},
      {"Pyramid 13: King on King", kPyramid13, Card(13, kSpades), Card(13, kHearts), RelSum13},
      {"Pyramid 13: King on a five", kPyramid13, Card(13, kClubs), Card(5, kHearts), RelSum13},
      {"Pyramid 13: six on six", kPyramid13, Card(6, kClubs), Card(6, kHearts), 0},
      {"Pyramid 13: two on its Ace", kPyramid13, Card(2, kClubs), Card(1, kClubs), RelUpSuit},
      {"Pyramid +1 -1: King on Ace", kPyramidPlusMinus, Card(13, kClubs), Card(1, kClubs),
       RelNeighbour},
      {"Pyramid +1 -1: Ace on King", kPyramidPlusMinus, Card(1, kHearts), Card(13, kClubs),
       RelNeighbour},
      {"Pyramid +1 -1: two on Ace", kPyramidPlusMinus, Card(2, kHearts), Card(1, kHearts),
       RelNeighbour},
      {"Pyramid +1 -1: five on seven", kPyramidPlusMinus, Card(5, kHearts), Card(7, kClubs), 0},
      {"Pyramid +1 -1: face down", kPyramidPlusMinus, -Card(6, kHearts), Card(7, kClubs), 0},
  };
  for (const RelationCase& c : cases) {
    Model m = NewTable(c.gameKind, 0);
    EXPECT_EQ(CardRelation(m, c.moving, c.target), c.relation) << c.name;
  }
}

// Two decks end at id 104, so 105 is the first id past them. INT32_MIN is the hard case: it is
// negative like a face-down card, but its positive counterpart does not fit in an int32_t, so the
// range has to be checked before any sign change or lookup.
TEST(CardRelation, CardIdsOutsideTheTableRelateToNothing) {
  Model m = NewTable(kSol, 0);
  EXPECT_EQ(CardRelation(m, 105, Card(6, kSpades)), 0);
  EXPECT_EQ(CardRelation(m, Card(5, kHearts), 1000000), 0);
  EXPECT_EQ(CardRelation(m, INT32_MIN, Card(6, kSpades)), 0);
}

// A Sol column: a face-down card, then 9 of spades, 8 of hearts, 7 of clubs, and a 2 of
// diamonds that does not continue the run.
class SelectRunTest : public testing::Test {
 protected:
  void SetUp() override {
    Lay(m, 7, Column(84, 145, RelDownAlt),
        {-Card(4, kHearts), Card(9, kSpades), Card(8, kHearts), Card(7, kClubs)});
    Lay(m, 8, Column(175, 145, RelDownAlt), {Card(6, kHearts), Card(2, kDiamonds)});
  }
  Model m = NewTable(kSol, 13);
};

// A selection reads pile, first slot, last slot, count. For the nine that is slots 2 to 4, so 4 -
// 2 + 1 = 3 cards.
TEST_F(SelectRunTest, PressOnARunPicksUpEverythingAboveIt) {
  SelectRun(m, Card(9, kSpades));
  EXPECT_EQ(m.Selection, (RunSelection{7, 2, 4, 3}));
  SelectRun(m, Card(7, kClubs));
  EXPECT_EQ(m.Selection, (RunSelection{7, 4, 4, 1}));
  EXPECT_EQ(FindCard(m, Card(8, kHearts)), (CardPlace{7, 3}));
}

TEST_F(SelectRunTest, CoveredCardThatStartsNoRunPicksUpNothing) {
  SelectRun(m, Card(6, kHearts));
  EXPECT_EQ(m.Selection.SelFrom, 0);
  EXPECT_EQ(SelectRun(m, Card(6, kHearts)), PickUp::Nothing);
}

// The minus sign on the first slot marks a face-down press. The last slot is still the pile's top,
// 4, so here the count of 1 can't be worked out from the two slots.
TEST_F(SelectRunTest, FaceDownPressSelectsOneCardWithNegativeSlot) {
  SelectRun(m, Card(4, kHearts));
  EXPECT_EQ(m.Selection, (RunSelection{7, -1, 4, 1}));
  EXPECT_EQ(SelectRun(m, Card(4, kHearts)), PickUp::FaceDown);
}

TEST_F(SelectRunTest, CardNotOnTheTableSelectsNothing) {
  SelectRun(m, Card(13, kClubs));
  EXPECT_EQ(m.Selection.SelFrom, 0);
  EXPECT_EQ(SelectRun(m, 0), PickUp::Nothing);
  EXPECT_EQ(FindCard(m, 0), (CardPlace{}));
}

// With a limit of 2 the nine, which starts three cards, lifts nothing at all rather than a
// shortened run; the eight starts exactly two. A limit of 0 locks even the top card.
TEST_F(SelectRunTest, MaxPickLimitsTheRun) {
  m.PileRules[7].MaxPick = 2;
  EXPECT_EQ(SelectRun(m, Card(9, kSpades)), PickUp::Nothing);
  EXPECT_EQ(SelectRun(m, Card(8, kHearts)), PickUp::Run);
  m.PileRules[7].MaxPick = 0;
  EXPECT_EQ(SelectRun(m, Card(7, kClubs)), PickUp::Nothing);
}

TEST_F(SelectRunTest, BlockedPileGivesNothingNotEvenAFaceDownCard) {
  m.PileRules[7].BlockMask = 0x80;  // pile 8
  EXPECT_EQ(SelectRun(m, Card(7, kClubs)), PickUp::Nothing);
  EXPECT_EQ(SelectRun(m, Card(4, kHearts)), PickUp::Nothing);
  // Only the blocking pile's count changes, the mask stays: a block lasts just as long as the
  // named pile holds cards.
  m.Piles[8].Count = 0;
  EXPECT_EQ(SelectRun(m, Card(7, kClubs)), PickUp::Run);
}

// Gives the slot where the run ending at the top card begins. Pile 7 stops at slot 2 because slot
// 1 is face down, and pile 8 at slot 2 because the two of diamonds does not follow the six. An
// empty pile and a number outside the table both give 0.
TEST_F(SelectRunTest, TopRunStart) {
  EXPECT_EQ(TopRunStart(m, 7), 2);
  EXPECT_EQ(TopRunStart(m, 8), 2);
  EXPECT_EQ(TopRunStart(m, 9), 0);
  m.Piles[8].Count = 1;
  EXPECT_EQ(TopRunStart(m, 8), 1);
  EXPECT_EQ(TopRunStart(m, 99), 0);
}

TEST(Spider, AnyLowerCardIsTakenButOnlyOneSuitRunsMove) {
  Model m = NewTable(kSpider, 10, 4, 104);
  PileRule rule = Column(9, 45, RelDownSuit);
  // Widening BuildMask changes what the pile takes, not what counts as a run. The five of hearts
  // may therefore lie on the six of spades, yet the six can't be lifted with it.
  rule.BuildMask = RelDownSuit | RelDownAlt | RelDownColour;
  Lay(m, 1, rule, {Card(6, kSpades), Card(5, kHearts)});
  Lay(m, 2, rule, {Card(6, kClubs)});
  EXPECT_EQ(SelectRun(m, Card(6, kSpades)), PickUp::Nothing);
  EXPECT_EQ(SelectRun(m, Card(5, kHearts)), PickUp::Run);
  EXPECT_TRUE(PileAccepts(m, 2, Card(5, kHearts), 1));
  EXPECT_TRUE(PileAccepts(m, 2, Card(5, kSpades), 1));
  EXPECT_FALSE(PileAccepts(m, 2, Card(4, kHearts), 1));
}

// Bit rank - 1 of emptyRanks admits that rank: 0x0001 is the Ace, 0x1000 (bit 12) the King, and
// 0x3FFF covers all thirteen. The rank tested is that of the run's first card, and n is the run's
// length, held against maxOnEmpty.
struct AcceptCase {
  const char* name;
  int32_t emptyRanks;
  int32_t maxOnEmpty;
  int first;
  int n;
  bool accepts;
};

TEST(PileAccepts, EmptyPileByEmptyRanksAndMaxOnEmpty) {
  const AcceptCase cases[] = {
      {"Ace-only takes an Ace", 0x0001, 1, Card(1, kHearts), 1, true},
      {"Ace-only refuses a two", 0x0001, 1, Card(2, kHearts), 1, false},
      {"King-only takes a King", 0x1000, 99, Card(13, kClubs), 3, true},
      {"King-only refuses a Queen", 0x1000, 99, Card(12, kClubs), 1, false},
      {"any rank takes a seven", 0x3FFF, 99, Card(7, kClubs), 1, true},
      {"no rank takes nothing", 0, 99, Card(1, kClubs), 1, false},
      {"MaxOnEmpty 1 refuses a run of two", 0x3FFF, 1, Card(1, kClubs), 2, false},
  };
  for (const AcceptCase& c : cases) {
    Model m = NewTable(kSol, 5);
    m.PileRules[5] = PileRule{.EmptyRanks = c.emptyRanks, .MaxOnEmpty = c.maxOnEmpty};
    m.PileRules[5].BlockMask = 0x1;  // an empty pile is not asked whether it is free
    // Pile 1 needs a card, or the mask 0x1 would block nothing and the case would pass even if the
    // block were asked about.
    Lay(m, 1, Heap(0, 0), {Card(3, kClubs)});
    EXPECT_EQ(PileAccepts(m, 5, c.first, c.n), c.accepts) << c.name;
  }
}

TEST(PileAccepts, CardOnAPileByBuildMaskFreedomAndCapacity) {
  Model m = NewTable(kSol, 8);
  Lay(m, 1, Foundation(393), {});
  // Each Lay adds to what the pile already holds, so this leaves twelve hearts with the Queen on
  // top and room for one more.
  for (int r = 1; r <= 12; ++r) Lay(m, 1, m.PileRules[1], {Card(r, kHearts)});
  EXPECT_TRUE(PileAccepts(m, 1, Card(13, kHearts), 1));
  EXPECT_FALSE(PileAccepts(m, 1, Card(13, kDiamonds), 1));
  Lay(m, 1, m.PileRules[1], {Card(13, kHearts)});
  EXPECT_FALSE(PileAccepts(m, 1, Card(1, kHearts), 1)) << "13 cards fill a foundation";

  Lay(m, 7, Column(84, 145, RelDownAlt), {-Card(9, kSpades)});
  EXPECT_FALSE(PileAccepts(m, 7, Card(8, kHearts), 1)) << "face-down top card";
  Lay(m, 8, Column(175, 145, RelDownAlt), {Card(9, kSpades)});
  EXPECT_TRUE(PileAccepts(m, 8, Card(8, kHearts), 1));
  m.PileRules[8].BlockMask = 0x40;  // pile 7 still holds a card
  EXPECT_FALSE(PileAccepts(m, 8, Card(8, kHearts), 1));
  EXPECT_FALSE(PileAccepts(m, 9, Card(8, kHearts), 1)) << "beyond PileCount";
  EXPECT_FALSE(PileAccepts(m, -3, Card(8, kHearts), 1));
}

// 0x6 has bits 1 and 2 set, hence piles 2 and 3. Pile 2 is empty throughout, so one occupied pile
// out of those named is enough to block.
TEST(PileIsFree, BlockMaskNamesPilesByBitPMinusOne) {
  Model m = NewTable(kPyramid13, 32);
  m.PileRules[1].BlockMask = 0x6;  // piles 2 and 3
  Lay(m, 3, Heap(0, 0), {Card(5, kClubs)});
  EXPECT_FALSE(PileIsFree(m, 1));
  m.Piles[3].Count = 0;
  EXPECT_TRUE(PileIsFree(m, 1));
  m.PileRules[1].BlockMask = static_cast<int32_t>(0x80000000u);  // pile 32's bit never counts
  Lay(m, 32, Heap(0, 0), {Card(5, kHearts)});
  EXPECT_TRUE(PileIsFree(m, 1));
}

// FreeCell 4: foundations 1-4, columns 5-12, cells 13-16. Column 12 and cells 15 and 16 are
// empty, so EmptyCount is 3.
class FreeCellLimits : public testing::Test {
 protected:
  void SetUp() override {
    Lay(m, 5,
        {Card(9, kSpades), Card(8, kHearts), Card(7, kClubs), Card(6, kDiamonds),
         Card(5, kSpades)});
    Lay(m, 6, {Card(9, kClubs)});
    // Plain ids used as fillers: these columns only have to be non-empty so that they stay out of
    // EmptyCount.
    for (int c = 7; c <= 11; ++c) Lay(m, c, {c});
    Lay(m, 13, {Card(13, kClubs)});
    Lay(m, 14, {Card(13, kDiamonds)});
  }
  Model m = FreeCellTable(4);
};

// The limit is the empty piles plus one, 3 + 1 = 4, and an empty column counts no more than a
// cell. The run from the eight has four cards and just fits; the one from the nine has five.
TEST_F(FreeCellLimits, TwoCellsAndOneColumnLiftFourCards) {
  EXPECT_EQ(EmptyCount(m), 3);
  EXPECT_EQ(SelectRun(m, Card(9, kSpades)), PickUp::Nothing) << "five cards";
  ASSERT_EQ(SelectRun(m, Card(8, kHearts)), PickUp::Run);
  EXPECT_EQ(m.Selection.SelCount, 4);
}

// An empty column that is itself the target no longer helps to carry the run, which leaves 2 + 1 =
// 3 cards.
TEST_F(FreeCellLimits, FourCardsGoOntoACardButNotIntoTheEmptyColumn) {
  EXPECT_TRUE(GameDropCheck(m, 5, 6, 4));
  EXPECT_FALSE(GameDropCheck(m, 5, 12, 4));
  EXPECT_TRUE(GameDropCheck(m, 5, 12, 3));
  EXPECT_TRUE(GameDropCheck(m, 5, 15, 1)) << "a cell is no column";
}

// The search ends at the first pile that accepts the run. If the game then refuses, the answer is
// 0 and the later candidates are not tried, so the order of the list decides the outcome.
TEST_F(FreeCellLimits, RefusalOfTheFirstAcceptingPileSendsTheRunBack) {
  ASSERT_EQ(SelectRun(m, Card(8, kHearts)), PickUp::Run);
  EXPECT_EQ(DropTarget(m, {12, 6}), 0) << "the empty column accepts, the game refuses";
  EXPECT_EQ(DropTarget(m, {6, 12}), 6);
}

TEST_F(FreeCellLimits, WithNothingEmptyOnlySingleCardsMove) {
  Lay(m, 12, m.PileRules[12], {Card(12, kHearts)});
  Lay(m, 15, m.PileRules[15], {Card(12, kClubs)});
  Lay(m, 16, m.PileRules[16], {Card(12, kSpades)});
  EXPECT_EQ(EmptyCount(m), 0);
  EXPECT_EQ(SelectRun(m, Card(6, kDiamonds)), PickUp::Nothing);
  EXPECT_EQ(SelectRun(m, Card(5, kSpades)), PickUp::Run);
}

TEST_F(FreeCellLimits, PileThirteenIsAColumnOnlyInFreeCellThree) {
  Lay(m, 12, m.PileRules[12], {Card(12, kHearts)});
  m.Piles[13].Count = 0;  // three empty piles: 13, 15 and 16
  EXPECT_TRUE(GameDropCheck(m, 5, 13, 4)) << "FreeCell 4: pile 13 is a cell";
  // Only the rule record is swapped and the cards stay put, so the change in the answer comes from
  // m.Game alone: as a column, pile 13 drops out of the count and 3 + 1 becomes 2 + 1.
  m.Game = GameRuleOf(kFreeCell, 3);
  EXPECT_FALSE(GameDropCheck(m, 5, 13, 4)) << "FreeCell 3: pile 13 is the ninth column";
  EXPECT_TRUE(GameDropCheck(m, 5, 13, 3));
}

// Six on six makes 12 and is refused, Queen on Ace makes 12 + 1 = 13, and the King needs no
// partner. Pile 31 is the cell, where a six may go whatever the sum.
TEST(Pyramid13, DropNeedsASumOfThirteenOrAKingExceptOnTheCell) {
  Model m = NewTable(kPyramid13, 32, 1);
  Lay(m, 22, Heap(130, 255), {Card(6, kClubs)});
  Lay(m, 23, Heap(210, 255), {Card(6, kHearts)});
  Lay(m, 24, Heap(290, 255), {Card(12, kHearts)});
  Lay(m, 25, Heap(370, 255), {Card(1, kSpades)});
  Lay(m, 26, Heap(450, 255), {Card(13, kSpades)});
  EXPECT_FALSE(GameDropCheck(m, 22, 23, 1));
  EXPECT_TRUE(GameDropCheck(m, 24, 25, 1));
  EXPECT_TRUE(GameDropCheck(m, 26, 22, 1));
  EXPECT_TRUE(GameDropCheck(m, 22, 31, 1));
}

// The two of hearts fits both the foundation, on its Ace, and pile 8, on the black three, so the
// order of the candidates shows in the result. The selection made in SetUp is the one each
// DropTarget call works from.
class DropTargetTest : public testing::Test {
 protected:
  void SetUp() override {
    Lay(m, 1, Foundation(393), {Card(1, kHearts)});
    Lay(m, 7, Column(84, 145, RelDownAlt), {Card(3, kSpades), Card(2, kHearts)});
    Lay(m, 8, Column(175, 145, RelDownAlt), {Card(3, kClubs)});
    ASSERT_EQ(SelectRun(m, Card(2, kHearts)), PickUp::Run);
  }
  Model m = NewTable(kSol, 13);
};

TEST_F(DropTargetTest, FirstAcceptingCandidateWins) {
  EXPECT_EQ(DropTarget(m, {1, 8}), 1);
  EXPECT_EQ(DropTarget(m, {8, 1}), 8);
  EXPECT_EQ(DropTarget(m, {2, 8}), 8);
  EXPECT_EQ(DropTarget(m, {2, 3}), 0);
  EXPECT_EQ(DropTarget(m, {}), 0);
}

// The three may lie on the two because RelUpSuit is in the mask, so PileAccepts says yes to the
// run's own pile. DropTarget has to turn it down itself, and having met an accepting pile it does
// not go on to pile 2.
TEST(DropTarget, RunNeverGoesOntoItsOwnPile) {
  Model m = NewTable(kSpider, 10, 1, 104);
  PileRule rule = Column(9, 45, RelDownSuit);
  rule.BuildMask = RelDownSuit | RelUpSuit;  // the run's own top card takes its first card
  Lay(m, 1, rule, {Card(3, kSpades), Card(2, kSpades)});
  Lay(m, 2, rule, {Card(4, kSpades)});
  ASSERT_EQ(SelectRun(m, Card(3, kSpades)), PickUp::Run);
  EXPECT_TRUE(PileAccepts(m, 1, Card(3, kSpades), 2));
  EXPECT_EQ(DropTarget(m, {1, 2}), 0);
  EXPECT_EQ(DropTarget(m, {2}), 2);
}

// m.Selection still names slot 2 of pile 7, which now ends at slot 1. Piles 1 and 8 would both
// take the card, so the 0 comes from checking the selection against the pile again at drop time.
TEST_F(DropTargetTest, SelectionChangedUnderTheRunRefusesTheDrop) {
  m.Piles[7].Count = 1;  // the run is no longer on its pile
  EXPECT_EQ(DropTarget(m, {1, 8}), 0);
}

// The exception to the rule about a run's own pile: a King compared with itself still gives
// RelSum13, so letting go of it in place counts as a drop. A five on itself makes only 10 and gets
// 0.
TEST(Pyramid13, KingOverItsOwnPlaceIsStillTaken) {
  Model m = NewTable(kPyramid13, 32, 1);
  const PileRule pyramid{
      .Left = 130, .Top = 255, .FanStep = 35, .BuildMask = RelSum13, .MaxPick = 1, .Capacity = 2};
  Lay(m, 22, pyramid, {Card(13, kSpades)});
  Lay(m, 23, pyramid, {Card(5, kSpades)});
  ASSERT_EQ(SelectRun(m, Card(13, kSpades)), PickUp::Run);
  EXPECT_EQ(DropTarget(m, {22, 23}), 22);
  ASSERT_EQ(SelectRun(m, Card(5, kSpades)), PickUp::Run);
  EXPECT_EQ(DropTarget(m, {23}), 0) << "a five on itself";
}

}  // namespace
