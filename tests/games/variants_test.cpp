// What the games' variants share and where their deals take each card from.
#include <gtest/gtest.h>

#include <vector>

#include "deal_fixture.h"
#include "games/dealing.h"

namespace {

// Slots count from 1, bottom card first, so the range skips Slot[0] and ends with the top card; an
// empty pile gives an empty list.
std::vector<int32_t> Cards(const Pile& pile) {
  return {pile.Slot.begin() + 1, pile.Slot.begin() + 1 + pile.Count};
}

// A pile holds a card's number when it is face up and the negated number when it is face down.
// These two turn a place in the deal order into the slot value expected for each side.
int32_t Up(const Model& m, int i) { return DealtCard(m, i); }
int32_t Down(const Model& m, int i) { return -DealtCard(m, i); }

}  // namespace

TEST(Sol, StockAndColumnsTakeTheDealOrderInTurn) {
  const Model m = FreshDeal(kSol, 3, 1);
  // The shuffle of game 1 starts with 31, and card numbers run one above the entries of the deal
  // order, hence card 32, negated because it lies face down.
  EXPECT_EQ(m.Piles[5].Slot[1], -32);  // the Eight of diamonds at the bottom of the stock
  EXPECT_EQ(m.Cards[32], (CardInfo{8, 4}));
  EXPECT_EQ(TopCard(m, 5), Down(m, 23));
  // The stock took entries 0 to 23, so the bottom row is 24 to 30. Column 0 has a single card,
  // which is why its bottom card is already face up. The seven columns take 7 + 6 + ... + 1 = 28
  // cards, ending with entry 51.
  for (int c = 0; c < 7; ++c)
    EXPECT_EQ(m.Piles[7 + c].Slot[1], c == 0 ? Up(m, 24) : Down(m, 24 + c));
  EXPECT_EQ(TopCard(m, 13), Up(m, 51));

  // The draw count changes only what the stock deals.
  for (int v : {1, 2}) {
    Model other = FreshDeal(kSol, v, 1);
    EXPECT_EQ(other.Piles, m.Piles);
    // Puts the stock's own rule aside, so a difference in the rule of any other pile still fails.
    other.PileRules[5] = m.PileRules[5];
    EXPECT_EQ(other.PileRules, m.PileRules);
  }
}

TEST(FreeCell, BothVariantsSpreadOneDealOrder) {
  const Model four = FreshDeal(kFreeCell, 4, 9876);
  const Model three = FreshDeal(kFreeCell, 3, 9876);
  EXPECT_EQ(four.DealOrder, three.DealOrder);
  // Entry 8 tells the layouts apart: with eight columns it starts the second row on pile 5, with
  // nine it is the first card of pile 13.
  EXPECT_EQ(four.Piles[5].Slot[2], Up(four, 8));
  EXPECT_EQ(three.Piles[13].Slot[1], Up(three, 8));
  EXPECT_EQ(four.Piles[12].Slot[1], Up(four, 7));
  for (int p = 13; p <= 16; ++p) EXPECT_EQ(four.Piles[p].Count, 0) << p;
}

TEST(Napoleon, VariantsDealOneTableAndDifferInEmptyColumnsOnly) {
  const Model easy = FreshDeal(kNapoleon, 0, 555);
  const Model normal = FreshDeal(kNapoleon, 1, 555);
  EXPECT_EQ(easy.Piles, normal.Piles);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(Cards(easy.Piles[k]), std::vector<int32_t>{k});
    EXPECT_EQ(easy.Cards[k], (CardInfo{1, k}));
    // The four Aces stand 109 pixels apart, with tops at 66, 175, 284 and 393.
    EXPECT_EQ(easy.Sprites[k].Top, 109 * k - 43);
  }
  for (int p = 0; p < kPileTableSize; ++p) {
    // A copy, so the expected rule can be changed to the easy one: piles 5 to 20 get 0x3FFF in
    // place of the King's bit, and all other fields must already match.
    PileRule rule = normal.PileRules[p];
    if (p >= 5 && p <= 20) {
      EXPECT_EQ(easy.PileRules[p].EmptyRanks, 0x3FFF) << p;
      EXPECT_EQ(rule.EmptyRanks, 0x1000) << p;
      rule.EmptyRanks = 0x3FFF;
    }
    EXPECT_EQ(easy.PileRules[p], rule) << p;
  }
  // Column c holds DealOrder[4 + 3c .. 6 + 3c]; the lower band lies 252 pixels below the upper.
  EXPECT_EQ(Cards(easy.Piles[5]), (std::vector<int32_t>{Up(easy, 4), Up(easy, 5), Up(easy, 6)}));
  // Entry 28 = 4 + 3 * 8 is the first card of column 8, pile 13, where the lower band begins.
  EXPECT_EQ(easy.Sprites[Up(easy, 28)].Top, 297);
  EXPECT_EQ(easy.Sprites[Up(easy, 28)].Left, 21);
}

TEST(Four, BaseRankComesFromTheFirstCard) {
  struct Case {
    int32_t base, below;
  };
  // Rank 1 is the case that wraps, with the King below the Ace; 13 and 9 just step down by one.
  for (const Case want : {Case{1, 13}, Case{13, 12}, Case{9, 8}}) {
    SCOPED_TRACE(want.base);
    // Each case searches upwards from game 1 until the card on pile 1 has the wanted rank. That
    // card lies face up, so its slot value can index Cards directly.
    int32_t number = 1;
    Model m = FreshDeal(kFour, 3, number);
    while (m.Cards[TopCard(m, 1)].Rank != want.base) m = FreshDeal(kFour, 3, ++number);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(m.PileRules[k].EmptyRanks, RankBit(want.base)) << k;
    for (int p = 8; p <= 11; ++p) EXPECT_EQ(m.PileRules[p].EmptyRanks, RankBit(want.below)) << p;
  }
}

TEST(Four, DealOrderSplitsOneStockThirteenFour) {
  const Model m = FreshDeal(kFour, 2, 31337);
  // The parts add up to the deck: entry 0 here, 1 to 34 in the stock, 35 to 47 on pile 7 and 48 to
  // 51 on the four columns, so 1 + 34 + 13 + 4 = 52.
  EXPECT_EQ(Cards(m.Piles[1]), std::vector<int32_t>{Up(m, 0)});
  EXPECT_EQ(m.Sprites[Up(m, 0)].Left, 233);
  EXPECT_EQ(m.Sprites[Up(m, 0)].Top, 36);
  EXPECT_EQ(m.Piles[5].Slot[1], Down(m, 1));
  EXPECT_EQ(TopCard(m, 5), Down(m, 34));
  EXPECT_EQ(m.Piles[7].Slot[1], Down(m, 35));
  EXPECT_EQ(TopCard(m, 7), Down(m, 47));
  for (int t = 0; t < 4; ++t) EXPECT_EQ(Cards(m.Piles[8 + t]), std::vector<int32_t>{Up(m, 48 + t)});
}

TEST(Spider, VariantsRewriteSuitsOverOneDeal) {
  const Model four = FreshDeal(kSpider, 4, 2222);
  Model standard;
  FillCardTable(standard);
  EXPECT_EQ(four.Cards, standard.Cards);

  struct Case {
    int32_t variant;
    std::vector<int32_t> suits;  // of cards 1, 2, 3, 4
  };
  for (const Case& want : {Case{2, {1, 3, 1, 3}}, Case{1, {1, 1, 1, 1}}}) {
    SCOPED_TRACE(want.variant);
    const Model m = FreshDeal(kSpider, want.variant, 2222);
    // The suits change in the card table only; the piles hold the same card numbers in the same
    // places for every variant.
    EXPECT_EQ(m.Piles, four.Piles);
    EXPECT_EQ(m.PileRules, four.PileRules);
    // Indexed by suit from 1 to 4, so element 0 is spare.
    std::array<int, 5> perSuit{};
    for (int k = 1; k <= 104; ++k) {
      EXPECT_EQ(m.Cards[k].Rank, standard.Cards[k].Rank) << k;
      ++perSuit[m.Cards[k].Suit];
    }
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(m.Cards[k].Suit, want.suits[k - 1]) << k;
    // Two suits share the 104 cards as 52 each, and a single suit takes them all.
    EXPECT_EQ(perSuit[1], 104 / want.variant);
    // Entry 0 is no dealt card and lies outside the loops above, so it is checked by itself.
    EXPECT_EQ(m.Cards[0], (CardInfo{1, 1}));
  }

  // The ten face-up cards are DealOrder[44..53], the last row dealt from column 4 on round to
  // column 3; the Reserve's top is DealOrder[103].
  for (int c = 0; c < 10; ++c) {
    // Columns 0 to 3 end with entries 50 to 53, columns 4 to 9 with 44 to 49.
    EXPECT_EQ(TopCard(four, c + 1), Up(four, c < 4 ? 50 + c : 40 + c)) << c;
  }
  EXPECT_EQ(TopCard(four, kReservePile), Up(four, 103));
  // The reserve runs from entry 54 to 103, the 50 cards left after the columns, and holds them as
  // positive numbers.
  EXPECT_EQ(four.Piles[kReservePile].Slot[1], Up(four, 54));
}

TEST(Easthaven, RowsAndReserveFollowTheDealOrder) {
  const Model m = FreshDeal(kEasthaven, 0, 808);
  // Three rows of seven take entries 0 to 20, and only the third is face up. Column 2, for
  // example, gets 2 and 9 face down and 16 face up.
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(Cards(m.Piles[c + 1]),
              (std::vector<int32_t>{Down(m, c), Down(m, 7 + c), Up(m, 14 + c)}));
  }
  // The 31 cards after the three rows, entries 21 to 51.
  EXPECT_EQ(m.Piles[kReservePile].Slot[1], Up(m, 21));
  EXPECT_EQ(TopCard(m, kReservePile), Up(m, 51));
}

TEST(Grape, TheBunchTakesRowsOfTheDealOrder) {
  const Model m = FreshDeal(kGrape, 1, 606);
  EXPECT_EQ(m.Piles[5].Slot[1], Down(m, 0));
  EXPECT_EQ(TopCard(m, 5), Down(m, 19));
  EXPECT_EQ(Cards(m.Piles[7]), std::vector<int32_t>{Up(m, 20)});
  EXPECT_EQ(Cards(m.Piles[8]), (std::vector<int32_t>{Up(m, 21), Down(m, 28), Up(m, 34)}));
  // Rows narrow towards the middle: 8, 6, 6, 4, 4, 2 and 2 cards, starting at entries 20, 28, 34,
  // 40, 44, 48 and 50. Pile 10 is the fourth of the first row, 23, and the first of the last, 50;
  // its faces alternate from row to row.
  EXPECT_EQ(Cards(m.Piles[10]),
            (std::vector<int32_t>{Up(m, 23), Down(m, 30), Up(m, 36), Down(m, 41), Up(m, 45),
                                  Down(m, 48), Up(m, 50)}));
  EXPECT_EQ(TopCard(m, 11), Up(m, 51));
  EXPECT_EQ(Cards(m.Piles[14]), std::vector<int32_t>{Up(m, 27)});
}

TEST(Pyramid, BothGamesShareThePyramidAndTheStock) {
  const Model thirteen = FreshDeal(kPyramid13, 1, 1234);
  const Model plusMinus = FreshDeal(kPyramidPlusMinus, 1, 1234);
  for (int p = 1; p <= 29; ++p) {
    EXPECT_EQ(Cards(thirteen.Piles[p]), Cards(plusMinus.Piles[p])) << p;
    // Pile 29 is the stock, for which only the cards have to agree.
    if (p <= 28) {
      EXPECT_EQ(thirteen.PileRules[p].Left, plusMinus.PileRules[p].Left) << p;
      EXPECT_EQ(thirteen.PileRules[p].BlockMask, plusMinus.PileRules[p].BlockMask) << p;
    }
  }
  // The stock takes entries 0 to 23, so pyramid pile p holds entry 23 + p.
  EXPECT_EQ(TopCard(thirteen, 1), Up(thirteen, 24));
  EXPECT_EQ(TopCard(thirteen, 28), Up(thirteen, 51));
  EXPECT_EQ(TopCard(thirteen, 29), Down(thirteen, 23));
  // The stock's top card is face down, so its slot value is negated to get the sprite's index.
  EXPECT_EQ(thirteen.Sprites[-TopCard(thirteen, 29)].Left, 250);
  EXPECT_EQ(plusMinus.Sprites[-TopCard(plusMinus, 29)].Left, 330);
}

TEST(Pyramid, EachCardIsBlockedByTheTwoThatCoverIt) {
  // Pile, then the two piles of the next row that lie over it.
  const int covers[21][3] = {{1, 2, 3},    {2, 4, 5},    {3, 5, 6},    {4, 7, 8},    {5, 8, 9},
                             {6, 9, 10},   {7, 11, 12},  {8, 12, 13},  {9, 13, 14},  {10, 14, 15},
                             {11, 16, 17}, {12, 17, 18}, {13, 18, 19}, {14, 19, 20}, {15, 20, 21},
                             {16, 22, 23}, {17, 23, 24}, {18, 24, 25}, {19, 25, 26}, {20, 26, 27},
                             {21, 27, 28}};
  // Each row starts 40 pixels further left than the one above and steps by 80, which puts a card
  // midway between the two that cover it: 370 between 330 and 410.
  const int lefts[28] = {370, 330, 410, 290, 370, 450, 250, 330, 410, 490, 210, 290, 370, 450,
                         530, 170, 250, 330, 410, 490, 570, 130, 210, 290, 370, 450, 530, 610};
  const Model m = FreshDeal(kPyramid13, 1, 1);
  for (const auto& [p, a, b] : covers) {
    // Bit a - 1 stands for pile a, so pile 1, covered by 2 and 3, has the mask 2 | 4 = 6.
    EXPECT_EQ(m.PileRules[p].BlockMask, (1 << (a - 1)) | (1 << (b - 1))) << p;
  }
  for (int p = 1; p <= 28; ++p) {
    EXPECT_EQ(m.PileRules[p].Left, lefts[p - 1]) << p;
    // Piles 22 to 28 are the bottom row, with nothing over them.
    if (p >= 22) {
      EXPECT_EQ(m.PileRules[p].BlockMask, 0) << p;
    }
  }
}
