// Games dealt as proven winnable are counted apart from the others, in the same file: an older
// file is still read (its games count as any deal), never thrown away.
#include <gtest/gtest.h>

#include "games/deal_fixture.h"
#include "games/game_entries.h"
#include "games/new_game.h"
#include "state/counting.h"
#include "state/statistics.h"

namespace {

DealStatistics Sample() {
  DealStatistics s;
  s.AnyDeal[0] = {12, 5, 2, 3, 87};
  s.Winnable[0] = {4, 3, 1, 2, 90};
  s.Winnable[10] = {1, 0, 0, 0, 0};
  s.WinnableEntry = 10;
  s.WinnableNumber = 4711;
  return s;
}

TEST(DealStatisticsText, BothSetsAndTheLastWinnableDealRoundTrip) {
  const std::string text = EncodeDealStatistics(Sample());
  EXPECT_EQ(text.substr(0, text.find('\n')), "ziduzezov statistics 2");
  EXPECT_NE(text.find("\nany Sol1 12 5 2 3 87\n"), std::string::npos);
  EXPECT_NE(text.find("\nwinnable Sol1 4 3 1 2 90\n"), std::string::npos);
  EXPECT_NE(text.find("\nwinnable Spider1 1 0 0 0 0\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\ndealt-winnable Spider1 4711\n"));
  DealStatistics read;
  ASSERT_TRUE(DecodeDealStatistics(text, read));
  EXPECT_EQ(read, Sample());

  DealStatistics none = Sample();
  none.WinnableEntry = -1;
  none.WinnableNumber = 0;
  ASSERT_TRUE(DecodeDealStatistics(EncodeDealStatistics(none), read));
  EXPECT_EQ(read, none);
}

TEST(DealStatisticsText, AFirstVersionFileCountsAsAnyDeal) {
  Statistics old{};
  old[4] = {3, 3, 3, 3, 101};
  DealStatistics read = Sample();
  ASSERT_TRUE(DecodeDealStatistics(EncodeStatistics(old), read));
  EXPECT_EQ(read.AnyDeal, old);
  EXPECT_EQ(read.Winnable, Statistics{});
  EXPECT_EQ(read.WinnableEntry, -1);
}

TEST(DealStatisticsText, RefusesDamageWhole) {
  const std::string good = EncodeDealStatistics(Sample());
  auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::string cases[] = {
      replaced("ziduzezov statistics 2", "ziduzezov statistics 3"),
      replaced("winnable Sol1", "any Sol1"),  // a set twice, the other short
      replaced("any Sol1 12 5 2 3 87", "any Sol1 12 5 2 3"),
      replaced("winnable Sol1 4 3 1 2 90", "winnable Sol1 4 3 1 2 91 0"),
      replaced("winnable Sol1 4 3 1 2 90", "winnable Sol1 2 3 1 2 90"),  // more won than played
      replaced("dealt-winnable Spider1 4711", "dealt-winnable Spider9 4711"),
      replaced("dealt-winnable Spider1 4711", "dealt-winnable Spider1 0"),
      replaced("dealt-winnable Spider1 4711", "dealt-winnable Spider1"),
      replaced("dealt-winnable Spider1 4711", "dealt-winnable Spider1 4711 5"),
      good + "dealt-winnable Sol1 5\n",
      good.substr(0, good.size() - 1),
  };
  for (const std::string& text : cases) {
    DealStatistics read = Sample();
    EXPECT_FALSE(DecodeDealStatistics(text, read)) << text;
    EXPECT_EQ(read, Sample()) << text;
  }
}

// The games of the last winnable deal (a restart of it too) count as winnable; every other game
// as any deal, and a streak ends only in the set its game counts in.
TEST(DealStatisticsCounting, WinnableDealsAreCountedApart) {
  const int sol1 = EntryIndex(kSol, 1);
  DealStatistics stats;
  GameInPlay game;
  Model m = FreshDeal(kSol, 1, 100);
  CountSettledTable(game, stats, m);  // the table at start

  stats.WinnableEntry = sol1;  // New Game deals 200 as winnable
  stats.WinnableNumber = 200;
  m = FreshDeal(kSol, 1, 200);
  CountSettledTable(game, stats, m);
  m.MoveCount += 1;
  CountSettledTable(game, stats, m);
  EXPECT_EQ(stats.Winnable[sol1].Played, 1);
  EXPECT_EQ(stats.AnyDeal[sol1].Played, 0);

  m.MoveCount += 1;
  ClearWhatMustBeCleared(m);
  EXPECT_TRUE(CountSettledTable(game, stats, m).JustWon);
  EXPECT_EQ(stats.Winnable[sol1].Won, 1);
  EXPECT_EQ(stats.Winnable[sol1].CurrentStreak, 1);

  m = FreshDeal(kSol, 1, 200);  // Restart: the same winnable deal
  CountSettledTable(game, stats, m);
  m.MoveCount += 1;
  CountSettledTable(game, stats, m);
  EXPECT_EQ(stats.Winnable[sol1].Played, 2);

  m = FreshDeal(kSol, 1, 300);  // any deal: the winnable game above is lost
  CountSettledTable(game, stats, m);
  EXPECT_EQ(stats.Winnable[sol1].CurrentStreak, 0);
  m.MoveCount += 1;
  CountSettledTable(game, stats, m);
  EXPECT_EQ(stats.AnyDeal[sol1].Played, 1);
  EXPECT_EQ(stats.Winnable[sol1].Played, 2);
  EXPECT_EQ(stats.Winnable[sol1].Won, 1);
}

}  // namespace
