// The verdicts kept by table: a table along a winning line is known with the rest of the line,
// and only the very table (same cards, same rules, same switches) is known.
#include "solver/known_verdicts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games/new_game.h"
#include "model/screen.h"
#include "solver/replay.h"

namespace {

constexpr int kColumn = 5;  // FreeCell's first column, of seven cards

// EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. A search
// that gives up is therefore recorded as a failure, and the caller still gets the result.
SolverResult Searched(const Model& table) {
  const SolverResult result = Solve(table);
  EXPECT_NE(result.verdict, SolverVerdict::GaveUp);
  return result;
}

TEST(KnownVerdicts, EveryTableAlongTheWinningLineIsKnownWithTheRestOfTheLine) {
  const Model deal = FreshDeal(kFreeCell, 4, 2);
  const SolverResult result = Searched(deal);
  ASSERT_EQ(result.verdict, SolverVerdict::Winnable);
  ASSERT_GE(result.line.size(), 4u);
  KnownVerdicts known;
  known.Learn(StudyResult(deal, result));
  // A line of n moves passes through n + 1 tables, the deal and the won table included: 40 moves
  // make 41 entries.
  EXPECT_EQ(known.size(), result.line.size() + 1);

  Model m = deal;
  SilentScreen screen;
  // The bound is inclusive: the last pass looks up the won table, whose remaining line is empty,
  // and the check below keeps it from playing a move past the end.
  for (std::size_t played = 0; played <= result.line.size(); ++played) {
    SCOPED_TRACE(played);
    const auto found = known.Find(m);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->verdict, SolverVerdict::Winnable);
    const std::vector<SolverMove> rest(result.line.begin() + static_cast<std::ptrdiff_t>(played),
                                       result.line.end());
    EXPECT_EQ(found->line, rest);
    EXPECT_TRUE(LineWins(m, found->line));
    if (played < result.line.size()) {
      ASSERT_TRUE(PlaySolverMove(m, screen, result.line[played]));
    }
  }
}

TEST(KnownVerdicts, OnlyTheVeryTableUnderTheSameRulesIsKnown) {
  const Model deal = FreshDeal(kFreeCell, 4, 2);
  KnownVerdicts known;
  // Learns the whole winning line, so the tables below must differ from every table along it, not
  // just from the deal.
  known.Learn(StudyResult(deal, Searched(deal)));

  Model otherDeal = FreshDeal(kFreeCell, 4, 3);
  Model swapped = deal;  // two cards of a column change places
  std::swap(swapped.Piles[kColumn].Slot[1], swapped.Piles[kColumn].Slot[2]);
  Model otherSwitch = deal;  // autoplay decides what a move leaves on the table
  otherSwitch.AutoplayOn = !deal.AutoplayOn;
  Model otherVariant = FreshDeal(kFreeCell, 3, 2);  // the same cards, one cell fewer
  for (const Model* table : {&otherDeal, &swapped, &otherSwitch, &otherVariant}) {
    EXPECT_FALSE(known.Find(*table).has_value());
  }
  // Shows that the misses above come from the differences and not from an empty store.
  EXPECT_TRUE(known.Find(deal).has_value());
}

TEST(KnownVerdicts, LostAndGivenUpAreKeptCancelledIsNotAndAnotherGameReplacesThem) {
  const Model lost = FreshDeal(kPyramidPlusMinus, 1, 1);
  const SolverResult result = Searched(lost);
  ASSERT_EQ(result.verdict, SolverVerdict::CannotBeWon);
  KnownVerdicts known;
  known.Learn(StudyResult(lost, result));
  ASSERT_TRUE(known.Find(lost).has_value());
  EXPECT_EQ(known.Find(lost)->verdict, SolverVerdict::CannotBeWon);
  EXPECT_TRUE(known.Find(lost)->line.empty());

  const Model other = FreshDeal(kPyramidPlusMinus, 1, 2);
  SolverResult stopped;
  stopped.verdict = SolverVerdict::Cancelled;
  known.Learn(StudyResult(other, stopped));
  // Must be checked before the next Learn, which stores a verdict for this same table.
  EXPECT_FALSE(known.Find(other).has_value());
  SolverResult gaveUp;
  gaveUp.verdict = SolverVerdict::GaveUp;
  known.Learn(StudyResult(other, gaveUp));
  ASSERT_TRUE(known.Find(other).has_value());
  EXPECT_EQ(known.Find(other)->verdict, SolverVerdict::GaveUp);

  const Model freecell = FreshDeal(kFreeCell, 4, 1);
  known.Learn(StudyResult(freecell, gaveUp));
  EXPECT_FALSE(known.Find(lost).has_value());
  // Two pyramid tables were known before; a size of 1 shows that both went when a table of another
  // game was learnt.
  EXPECT_EQ(known.size(), 1u);
}

TEST(KnownVerdicts, KeepsAtMostItsLimitDroppingTheOldestFirst) {
  const Model deal = FreshDeal(kFreeCell, 4, 1);
  SolverResult gaveUp;
  gaveUp.verdict = SolverVerdict::GaveUp;
  KnownVerdicts known;
  // Tables told apart by the order of a column's cards, the next column's once those wrap.
  Model m = deal;
  // Works like an odometer: next_permutation returns false when the first column wraps to its
  // sorted order, and then the second column moves on by one. Seven different cards have 5040
  // orders. Slots start at 1, hence the + 1.
  auto next = [&m] {
    auto column = [&m](int pile) { return m.Piles[pile].Slot.begin() + 1; };
    if (!std::next_permutation(column(kColumn), column(kColumn) + 7)) {
      std::next_permutation(column(kColumn + 1), column(kColumn + 1) + 7);
    }
  };
  const std::size_t learnt = KnownVerdicts::kMaxTables + 10;
  std::vector<Model> first;
  // Learns one table fewer than learnt and leaves m at a new one, which is learnt after the loop,
  // so m is still the newest table when it is looked up at the end.
  for (std::size_t i = 0; i + 1 < learnt; ++i, next()) {
    known.Learn(StudyResult(m, gaveUp));
    if (i <= 10) first.push_back(m);
  }
  known.Learn(StudyResult(m, gaveUp));
  EXPECT_EQ(known.size(), KnownVerdicts::kMaxTables);
  // Ten tables too many were learnt, so numbers 0 to 9 are gone and number 10 is the oldest one
  // left.
  EXPECT_FALSE(known.Find(first[0]).has_value());
  EXPECT_FALSE(known.Find(first[9]).has_value());
  EXPECT_TRUE(known.Find(first[10]).has_value());
  EXPECT_TRUE(known.Find(m).has_value());
}

}  // namespace
