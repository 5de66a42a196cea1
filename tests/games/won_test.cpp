// The won test on every entry: a fresh deal is not won, a table with every card where the
// game's rule wants it is, and one card short of that is not.
#include "games/won.h"

#include <gtest/gtest.h>

#include <vector>

#include "deal_fixture.h"
#include "winning_lines.h"

namespace {

Model WonTableOf(const GameEntry& entry) {
  Model m = FreshDeal(entry.Kind, entry.Variant, 4711);
  ClearWhatMustBeCleared(m);
  return m;
}

class WonEntry : public ::testing::TestWithParam<GameEntry> {};

TEST_P(WonEntry, AFreshDealIsNotWonAndAClearedTableIs) {
  const GameEntry& entry = GetParam();
  EXPECT_FALSE(GameIsWon(FreshDeal(entry.Kind, entry.Variant, 4711)));
  const Model won = WonTableOf(entry);
  EXPECT_TRUE(GameIsWon(won));

  // One card left on any pile the game must clear, the Reserve included, and it is not won.
  const uint64_t clear = PilesToClear(won);
  for (int p = 1; p < kPileTableSize; ++p) {
    if ((clear & (uint64_t{1} << p)) == 0) continue;
    Model almost = won;
    almost.Piles[p].Count = 1;
    almost.Piles[p].Slot[1] = 1;
    EXPECT_FALSE(GameIsWon(almost)) << "pile " << p;
  }
}

INSTANTIATE_TEST_SUITE_P(AllEntries, WonEntry, ::testing::ValuesIn(kGameEntries),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Won, WhatEachGameMustClear) {
  // Foundation games keep their foundations; Spider keeps nothing; the Pyramids only clear
  // the pyramid, so a waste, cell or discard pile holding cards does not stop a win.
  EXPECT_EQ(PilesToClear(FreshDeal(kFreeCell, 4, 1)) & 0x1E, 0u);
  const Model spider = FreshDeal(kSpider, 1, 1);
  for (int p = 1; p <= spider.PileCount; ++p) EXPECT_NE(PilesToClear(spider) & (1ull << p), 0u);
  for (int32_t kind : {kPyramid13, kPyramidPlusMinus}) {
    const uint64_t mask = PilesToClear(FreshDeal(kind, 1, 1));
    EXPECT_EQ(mask, ((uint64_t{1} << 29) - 1) & ~uint64_t{1});
  }
  EXPECT_FALSE(GameIsWon(Model{}));  // a table never dealt
}

}  // namespace

namespace {

// Whole games won through the engine: the table is not won before the last step and is after it.
class WonByPlay : public ::testing::TestWithParam<WinningLine> {};

TEST_P(WonByPlay, TheLastStepWinsTheGame) {
  const WinningLine& line = GetParam();
  Model m = DealOf(line);
  ASSERT_GT(m.CardCount, 0) << line.entry;
  SilentScreen screen;
  const std::vector<std::string> steps = StepsOf(line);
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_FALSE(GameIsWon(m)) << "before step " << i << " " << steps[i];
    ASSERT_TRUE(PlayStep(m, screen, steps[i])) << "step " << i << " " << steps[i];
  }
  EXPECT_TRUE(GameIsWon(m));
}

INSTANTIATE_TEST_SUITE_P(Recorded, WonByPlay, ::testing::ValuesIn(kWinningLines),
                         [](const auto& info) { return std::string(info.param.entry); });

}  // namespace
