// The solver's verdicts on small tables laid by hand agree with a plain search of every line the
// engine allows, for won and lost tables alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exhaustive_search.h"
#include "small_tables.h"
#include "solver/replay.h"
#include "solver/solver.h"

namespace {

struct SmallCase {
  std::string name;
  Model table;
};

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
  cases.push_back({"Sol 3 #2", HomeUpTo(kSol, 3, 2, 10)});
  cases.push_back({"Sol 1 #2", HomeUpTo(kSol, 1, 2, 10)});
  cases.push_back({"Grape #2", HomeUpTo(kGrape, 1, 2, 10)});
  return cases;
}

TEST(SolverVerdict, AgreesWithEveryLineSearchedOnSmallTables) {
  int won = 0;
  int lost = 0;
  for (const SmallCase& c : SmallCases()) {
    SCOPED_TRACE(c.name);
    const std::optional<bool> truth = exhaustive::CanBeWon(c.table);
    ASSERT_TRUE(truth.has_value()) << "the table is too large for the plain search";
    const SolverResult result = Solve(c.table);
    if (*truth) {
      ++won;
      ASSERT_EQ(result.verdict, SolverVerdict::Winnable);
      EXPECT_TRUE(LineWins(c.table, result.line));
    } else {
      ++lost;
      EXPECT_EQ(result.verdict, SolverVerdict::CannotBeWon);
      EXPECT_TRUE(result.line.empty());
    }
  }
  // Both answers are asked for.
  EXPECT_GT(won, 3);
  EXPECT_GT(lost, 3);
}

}  // namespace
