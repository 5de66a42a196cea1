// Rating deals: the verdict of a number and the level of a winnable one. Whether the levels mean
// something is measured in bench/deal_levels, over many deals.
#include "deals/deal_rating.h"

#include <gtest/gtest.h>

#include "deals/playout.h"
#include "deals/vetted_deals.h"
#include "games/new_game.h"
#include "solver/replay.h"

namespace {

SolverLimits TestLimits() {
  SolverLimits limits;
  limits.threads = 1;
  return limits;
}

struct EntryCase {
  const char* name;
};

class RateEntry : public ::testing::TestWithParam<EntryCase> {};

// A winnable verdict comes with a level, and the deal's winning line plays to a win; near the
// end of that line the play-out finishes the game itself.
TEST_P(RateEntry, AWinnableNumberIsRatedAndItsLineWins) {
  const GameEntry* game = FindGameEntryNamed(GetParam().name);
  ASSERT_NE(game, nullptr);
  const int entry = EntryIndex(game->Kind, game->Variant);
  int winnable = 0;
  for (int32_t number = 1; number <= 12 && winnable == 0; ++number) {
    const DealVerdict verdict = VetDeal(entry, number, TestLimits());
    EXPECT_EQ(verdict.level.has_value(), verdict.verdict == SolverVerdict::Winnable) << number;
    if (!verdict.level) continue;
    winnable = number;
    const Model table = FreshDeal(game->Kind, game->Variant, number);
    const SolverResult solved = Solve(table, TestLimits());
    ASSERT_EQ(solved.verdict, SolverVerdict::Winnable);
    EXPECT_TRUE(LineWins(table, solved.line));
    const double score = DealScore(table);
    EXPECT_GT(score, 0.0);
    EXPECT_LE(score, 1.0);
    EXPECT_EQ(score, DealScore(table)) << "the same deal is rated the same";
    EXPECT_EQ(verdict.score, score);
    EXPECT_EQ(*verdict.level, LevelOfScore(entry, score));

    Model nearEnd = table;
    SilentScreen screen;
    for (size_t i = 0; i + 2 < solved.line.size(); ++i) {
      ASSERT_TRUE(PlaySolverMove(nearEnd, screen, solved.line[i]));
    }
    EXPECT_EQ(PlayOut(nearEnd, 7), 1.0);
  }
  EXPECT_NE(winnable, 0) << "no winnable deal among the first twelve";
}

INSTANTIATE_TEST_SUITE_P(Entries, RateEntry,
                         ::testing::Values(EntryCase{"Sol11"}, EntryCase{"Freecell1"},
                                           EntryCase{"Spider11"}, EntryCase{"Pyramid131"},
                                           EntryCase{"GRAPE1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DealLevels, AHigherScoreIsNeverHarder) {
  for (int entry = 0; entry < kGameEntryCount; ++entry) {
    DealLevel before = LevelOfScore(entry, 0.0);
    EXPECT_EQ(before, DealLevel::Hard) << entry;
    for (int step = 1; step <= 100; ++step) {
      const DealLevel level = LevelOfScore(entry, step / 100.0);
      EXPECT_LE(static_cast<int>(level), static_cast<int>(before)) << entry << " " << step;
      before = level;
    }
    EXPECT_EQ(before, DealLevel::Easy) << entry;
  }
  EXPECT_EQ(LevelOfScore(-1, 1.0), DealLevel::Hard);
}

}  // namespace
