// Golf plays by its deal routine and row alone: the engine's own functions, asked about a Golf
// table, give Golf's rules.
#include "soak/golf.h"

#include <gtest/gtest.h>

#include "engine/relations.h"
#include "engine/stock.h"
#include "games/new_game.h"
#include "games/won.h"

namespace {

// The first-deck id of a card (suits 1 spades, 2 clubs, 3 hearts, 4 diamonds).
constexpr int Card(int rank, int suit) { return (rank - 1) * 4 + suit; }

Model GolfDeal(int32_t number) {
  Model m = FreshDeal(kGolfKind, 1, number);
  // ASSERT_EQ returns without a value, so it cannot stand in a function that returns a Model; a
  // failure here is noted and the test goes on.
  EXPECT_EQ(m.GameKind, kGolfKind) << "Golf is registered (the soak's main does it)";
  return m;
}

// Brings card to the top of pile p, swapping places with the card there.
void BringToTop(Model& m, int p, int card) {
  const CardPlace at = FindCard(m, card);
  // A failure ends this helper only, not the test that called it.
  ASSERT_NE(at.Pile, 0);
  // Both are references into the slots, so the old top must reach the card's former place before
  // top is overwritten. When card is already the face-up top, both name one slot and nothing
  // changes.
  int32_t& top = m.Piles[p].Slot[m.Piles[p].Count];
  int32_t& there = m.Piles[at.Pile].Slot[at.Slot];
  there = there < 0 ? -top : top;  // face up or down stays with the place
  top = card;
}

TEST(Golf, DealsSevenColumnsOfFiveAWasteCardAndTheRestInTheStock) {
  const Model m = GolfDeal(4711);
  for (int p = 1; p <= kGolfColumns; ++p) {
    ASSERT_EQ(m.Piles[p].Count, 5) << "column " << p;
    for (int j = 1; j <= 5; ++j) EXPECT_GT(m.Piles[p].Slot[j], 0) << "face up";
  }
  ASSERT_EQ(m.Piles[kGolfWaste].Count, 1);
  EXPECT_GT(m.Piles[kGolfWaste].Slot[1], 0);
  // 35 cards in the columns and 1 on the waste leave 16 of the 52.
  ASSERT_EQ(m.Piles[kGolfStock].Count, 16);
  EXPECT_LT(m.Piles[kGolfStock].Slot[16], 0) << "face down";
  EXPECT_TRUE(FreshDeal(kGolfKind, 1, 4711).Piles == m.Piles) << "the number gives the deal";
  EXPECT_FALSE(FreshDeal(kGolfKind, 1, 4712).Piles == m.Piles);
}

TEST(Golf, AColumnTopGoesOnTheWasteOneRankAwayWhateverItsSuit) {
  struct Case {
    int waste;
    int top;
    bool goes;
  };
  const Case cases[] = {
      {Card(5, 1), Card(4, 3), true},   {Card(5, 1), Card(6, 4), true},
      {Card(5, 1), Card(6, 1), true},   {Card(5, 1), Card(7, 2), false},
      {Card(5, 1), Card(5, 2), false},  {Card(13, 1), Card(1, 3), false},  // no wrap
      {Card(1, 1), Card(13, 3), false}, {Card(13, 1), Card(12, 2), true},
  };
  for (const Case& c : cases) {
    Model m = GolfDeal(1);
    BringToTop(m, kGolfWaste, c.waste);
    // The waste is set first, and this swap cannot disturb it because the two cards of a case
    // differ.
    BringToTop(m, 1, c.top);
    const Pile& column = m.Piles[1];
    ASSERT_EQ(SelectRun(m, c.top), PickUp::Run);
    // DropTarget is given no card: it judges the run that SelectRun has just picked, so it is
    // asked before the next SelectRun.
    EXPECT_EQ(DropTarget(m, {kGolfWaste}), c.goes ? kGolfWaste : 0)
        << "waste " << c.waste << ", top " << c.top;
    EXPECT_EQ(SelectRun(m, column.Slot[column.Count - 1]), PickUp::Nothing) << "only the top";
    EXPECT_EQ(SelectRun(m, c.waste), PickUp::Nothing) << "nothing leaves the waste";
  }
}

TEST(Golf, TheStockDealsOneCardAndIsNotTurnedBack) {
  Model m = GolfDeal(2);
  SilentScreen screen;
  for (int dealt = 1; dealt <= 16; ++dealt) {
    ASSERT_EQ(SelectRun(m, m.Piles[kGolfStock].Slot[m.Piles[kGolfStock].Count]), PickUp::FaceDown);
    DealFromStock(m, screen);
    EXPECT_EQ(m.Piles[kGolfWaste].Count, 1 + dealt);
  }
  // Placeholder 0 marks the stock's place. The press must leave the stock empty and the 17 cards
  // on the waste.
  EmptyStockMouseDown(m, screen, 0);
  EXPECT_EQ(m.Piles[kGolfStock].Count, 0);
  EXPECT_EQ(m.Piles[kGolfWaste].Count, 17);
}

TEST(Golf, IsWonWhenEveryCardIsOnTheWaste) {
  Model m = GolfDeal(3);
  EXPECT_FALSE(GameIsWon(m));
  for (int p = 1; p <= kGolfStock; ++p) {
    while (m.Piles[p].Count > 0) {
      Pile& waste = m.Piles[kGolfWaste];
      // Cards are moved straight between slots, past the rules. Those from the stock keep their
      // minus sign, and the win is expected all the same.
      waste.Slot[++waste.Count] = m.Piles[p].Slot[m.Piles[p].Count--];
    }
  }
  EXPECT_TRUE(GameIsWon(m));
  m.Piles[3].Slot[++m.Piles[3].Count] = m.Piles[kGolfWaste].Slot[m.Piles[kGolfWaste].Count--];
  EXPECT_FALSE(GameIsWon(m)) << "one card left in a column";
}

}  // namespace
