/*
 * Checks small helpers of the model and the title, each on a new Model that the test fills only as
 * far as it needs. Card ids run from 1 with four suits to a rank. Pile slots count from 1 too, and
 * a negative slot is a card lying face down.
 */
#include "model/model.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/title.h"
#include "model/sprites.h"

TEST(CardTable, TwoDecksShareRankAndSuit) {
  Model m;
  FillCardTable(m);
  EXPECT_EQ(m.Cards[1], (CardInfo{1, 1}));
  EXPECT_EQ(m.Cards[4], (CardInfo{1, 4}));
  EXPECT_EQ(m.Cards[5], (CardInfo{2, 1}));
  EXPECT_EQ(m.Cards[52], (CardInfo{13, 4}));
  EXPECT_EQ(m.Cards[53], m.Cards[1]);
  EXPECT_EQ(m.Cards[104], (CardInfo{13, 4}));
  // Id 0 is no card of the deck, yet its entry holds the same value as card 1.
  EXPECT_EQ(m.Cards[0], (CardInfo{1, 1}));
}

TEST(Pow2, BitConventions) {
  Model m;
  FillPow2(m);
  EXPECT_EQ(m.Pow2[1], 1);
  // Entry n holds 2 to the power n - 1, so 13 gives 4096. FoundationMask below is read by bit p
  // itself: 0x1E means piles 1 to 4.
  EXPECT_EQ(m.Pow2[13], 0x1000);
  EXPECT_EQ(m.Pow2[32], static_cast<int32_t>(0x80000000u));
  EXPECT_LT(m.Pow2[32], 0);
  m.FoundationMask = 0x1E;
  EXPECT_FALSE(IsFoundation(m, 0));
  EXPECT_TRUE(IsFoundation(m, 1));
  EXPECT_TRUE(IsFoundation(m, 4));
  EXPECT_FALSE(IsFoundation(m, 5));
}

TEST(Model, EmptyPileTopCardIsZero) {
  Model m;
  EXPECT_EQ(TopCard(m, 7), 0);
  m.Piles[7].Count = 2;
  m.Piles[7].Slot[1] = -5;
  m.Piles[7].Slot[2] = 9;
  EXPECT_EQ(TopCard(m, 7), 9);
}

TEST(Sprites, BringToFrontStacksAboveAll) {
  Model m;
  CreateSprites(m);
  BringToFront(m, 7);
  BringToFront(m, 3);
  EXPECT_GT(m.Sprites[3].Stack, m.Sprites[7].Stack);
  BringToFront(m, 7);
  EXPECT_GT(m.Sprites[7].Stack, m.Sprites[3].Stack);
}

TEST(Title, CountsAMoveAndShowsGameNumberAndMoves) {
  Model m;
  m.GameTitle = "S o l   3";
  m.GameNumber = 4711;
  // UpdateTitle adds one before it writes the text, so -1 comes out as move 0.
  m.MoveCount = -1;
  m.HintCursor = 305;
  UpdateTitle(m);
  EXPECT_EQ(m.MoveCount, 0);
  EXPECT_EQ(m.HintCursor, 0);
  EXPECT_EQ(m.TitleText, "S o l   3  \xC3\x92  # 4711 \xC3\x92 Moves = 0");
}

// A saved table may carry the largest move count there is: counting on must not overflow.
TEST(Title, MoveCounterStopsAtItsLargestValue) {
  Model m;
  m.GameTitle = "Grape";
  m.GameNumber = 1;
  m.MoveCount = INT32_MAX;
  UpdateTitle(m);
  EXPECT_EQ(m.MoveCount, INT32_MAX);
  EXPECT_EQ(m.TitleText, "Grape  \xC3\x92  # 1 \xC3\x92 Moves = 2147483647");
}
