// The solver's verdicts on small tables laid by hand agree with a plain search of every line the
// engine allows, for won and lost tables alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exhaustive_search.h"
#include "small_tables.h"
#include "solver/depth_first.h"
#include "solver/replay.h"
#include "solver/solver.h"

namespace {

struct SmallCase {
  std::string name;
  Model table;
};

using small_tables::Card;

// Hearts and diamonds home up to 6, every black card home, and no card in the columns that can
// move: only the stock, and the 7s in it, can bring the game on. Stock top card first.
const std::vector<int> kSevensHidden = {Card(7, 3),  Card(7, 4),  Card(9, 3), Card(10, 4),
                                        Card(13, 4), Card(10, 3), Card(9, 4)};
const std::vector<int> kSevenOnTop = {Card(9, 3),  Card(10, 4), Card(7, 4), Card(7, 3),
                                      Card(13, 4), Card(10, 3), Card(9, 4)};
const std::vector<int> kSevenSecond = {Card(9, 3),  Card(7, 4),  Card(10, 4), Card(7, 3),
                                       Card(13, 4), Card(10, 3), Card(9, 4)};

// The 4 of spades under the 6 with the 5 on it, the spades home up to 3 and the other suits off
// the table: cards move one at a time, so the 5 must first go to an empty column.
const std::vector<std::vector<int>> kFiveInTheWay = {
    {Card(4, 1), Card(6, 1), Card(5, 1)},
    {Card(13, 1), Card(12, 1), Card(11, 1), Card(10, 1), Card(9, 1), Card(8, 1), Card(7, 1)},
};

// Won only through a sideways run, a run moved off the card it is built on, which no foundation
// takes yet, onto another: a search over every move but sideways runs goes through it without a
// win.
Model WonThroughASidewaysRun() {
  return small_tables::LaidSol(
      1, {13, 7, 9, 11},
      {{Card(8, 2), Card(13, 4), Card(13, 3)},
       {Card(9, 2), Card(12, 3), Card(12, 2), Card(12, 4), Card(10, 3), Card(11, 2)},
       {Card(11, 3), Card(10, 2), Card(13, 2)}},
      {});
}

// Hearts, spades and clubs home: the King of hearts taken back to an empty column holds the Queen
// of spades taken back, which holds the Jack of diamonds off the 9. Nothing in play can be built
// on the King, yet its move home right after it was taken back is no move that never hurts.
Model KingTakenBackToHoldAQueen() {
  return small_tables::LaidSol(
      1, {13, 13, 13, 8}, {{Card(9, 4), Card(13, 4), Card(11, 4)}, {-Card(12, 4), Card(10, 4)}},
      {});
}

Model StockBound(int32_t draw, const std::vector<int>& stock) {
  return small_tables::LaidSol(draw, {13, 13, 6, 6},
                               {{Card(8, 3)},
                                {Card(8, 4)},
                                {Card(11, 3)},
                                {Card(12, 3)},
                                {Card(13, 3)},
                                {Card(11, 4)},
                                {Card(12, 4)}},
                               stock);
}

// Deals whose thinned tables this plain search goes through in well under a second each.
std::vector<SmallCase> SmallCases() {
  using small_tables::HomeUpTo;
  using small_tables::PyramidTop;
  std::vector<SmallCase> cases;
  for (int number : {1, 2, 3, 4, 5, 6, 7, 8}) {
    const std::string n = std::to_string(number);
    cases.push_back({"Pyramid +1 -1 #" + n, PyramidTop(kPyramidPlusMinus, number, 10)});
  }
  for (int number : {1, 2, 4, 6, 7, 8}) {
    cases.push_back({"Pyramid 13 #" + std::to_string(number), PyramidTop(kPyramid13, number, 6)});
  }
  // The 7s lie in the stock where dealing three at a time never shows them.
  cases.push_back({"Sol 3, the 7s out of reach", StockBound(3, kSevensHidden)});
  cases.push_back({"Sol 3, a 7 second of a deal", StockBound(3, kSevenSecond)});
  cases.push_back({"Sol 3 #2", HomeUpTo(kSol, 3, 2, 10)});
  cases.push_back({"Sol 1 #2", HomeUpTo(kSol, 1, 2, 10)});
  cases.push_back(
      {"Sol 1, a King taken back to hold a Queen taken back", KingTakenBackToHoldAQueen()});
  cases.push_back({"Grape #2", HomeUpTo(kGrape, 1, 2, 10)});
  // An empty column takes only a King: the 5 of spades cannot leave the 6 above the 4.
  cases.push_back({"Napoleon, the 5 of spades in the way",
                   small_tables::LaidNapoleon(1, {3, 1, 1, 1}, kFiveInTheWay)});
  // Four's stock cycle beside the reserve that fills the first empty pile.
  cases.push_back({"Four 3 #8", small_tables::LateGame(kFour, 3, 8, 10)});
  // Four's foundations, and its tableau piles the reserve fills, searched as interchangeable.
  for (int number = 1; number <= 12; ++number) {
    cases.push_back({"Four 2, four cards of two suits, #" + std::to_string(number),
                     small_tables::FourEndgame(2, number, 4)});
  }
  return cases;
}

// Both with the searches taking turns on one thread and with the search that decides on a thread
// of its own.
TEST(SolverVerdict, AgreesWithEveryLineSearchedOnSmallTables) {
  int won = 0;
  int lost = 0;
  for (const SmallCase& c : SmallCases()) {
    SCOPED_TRACE(c.name);
    const std::optional<bool> truth = exhaustive::CanBeWon(c.table);
    ASSERT_TRUE(truth.has_value()) << "the table is too large for the plain search";
    *truth ? ++won : ++lost;
    for (int threads : {1, 2}) {
      SCOPED_TRACE(threads);
      SolverLimits limits;
      limits.threads = threads;
      const SolverResult result = Solve(c.table, limits);
      if (*truth) {
        ASSERT_EQ(result.verdict, SolverVerdict::Winnable);
        EXPECT_TRUE(LineWins(c.table, result.line));
      } else {
        EXPECT_EQ(result.verdict, SolverVerdict::CannotBeWon);
        EXPECT_TRUE(result.line.empty());
      }
    }
  }
  // Both answers are asked for.
  EXPECT_GT(won, 3);
  EXPECT_GT(lost, 3);
}

// A search over every move but sideways runs only looks for a win: its end is no verdict (the
// test below holds the solver to that on this table).
TEST(SolverVerdict, OnlyTheSearchOverEveryMoveWinsTheTableWonThroughASidewaysRun) {
  const Model table = WonThroughASidewaysRun();
  const SolverRules rules = ReadSolverRules(table);
  const SolverLimits limits;
  for (const MoveSet set : {MoveSet::kEveryButSideways, MoveSet::kEvery}) {
    Budget budget(limits);
    DepthFirst search(rules, budget, limits.maxMemoryBytes, ReadCompactTable(table, rules), set);
    std::vector<SolverMove> line;
    const SolverVerdict verdict = search.Run(0, 0, 0, line);
    if (set == MoveSet::kEvery) {
      ASSERT_EQ(verdict, SolverVerdict::Winnable);
      EXPECT_TRUE(LineWins(table, line));
    } else {
      EXPECT_EQ(verdict, SolverVerdict::CannotBeWon);
    }
  }
}

// Tables too large for the plain search that can only be won through a card the stock shows
// after another was played from it, or dealt one at a time, through a card moved off the card it
// is built on, or through black cards taken back from their foundations: the line the solver
// returns, played by the engine, is the proof.
TEST(SolverVerdict, WinsThroughTheStockCycleAndCardsTakenBack) {
  const struct {
    const char* name;
    Model table;
  } cases[] = {
      {"Sol 1, the 7s dealt one by one", StockBound(1, kSevensHidden)},
      {"Sol 3, a 7 on top of a deal", StockBound(3, kSevenOnTop)},
      {"Sol 2, a 7 second of a deal", StockBound(2, kSevenSecond)},
      {"Napoleon - Easy, the 5 of spades moved off the 6 it is built on to free the 4",
       small_tables::LaidNapoleon(0, {3, 1, 1, 1}, kFiveInTheWay)},
      {"Sol 1, won through a sideways run", WonThroughASidewaysRun()},
      {"Sol 1, black cards taken back to free the 10s under the Jacks",
       small_tables::LaidSol(1, {12, 13, 9, 9},
                             {{-Card(10, 4), Card(11, 3)},
                              {-Card(10, 3), Card(11, 4)},
                              {Card(12, 3)},
                              {Card(12, 4)},
                              {Card(13, 3)},
                              {Card(13, 4)},
                              {Card(13, 1)}},
                             {})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SolverResult result = Solve(c.table);
    ASSERT_EQ(result.verdict, SolverVerdict::Winnable);
    EXPECT_TRUE(LineWins(c.table, result.line));
  }
}

}  // namespace
