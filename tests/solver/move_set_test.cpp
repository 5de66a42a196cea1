// The moves the best-first looks try: a card taken back from a foundation is one of them only in
// a game whose tableau has no more piles to build on than it has foundations (Four), where cards
// wait on the foundations too.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/menu.h"
#include "games/new_game.h"
#include "small_tables.h"
#include "solver/compact_table.h"

namespace {

TEST(MoveSet, OnlyFoursFoundationsKeepCards) {
  for (const GameEntry& entry : kGameEntries) {
    const SolverRules rules = ReadSolverRules(FreshDeal(entry.Kind, entry.Variant, 1));
    EXPECT_EQ(rules.foundationsKeepCards, entry.Kind == kFour) << entry.PlainName;
  }
}

TEST(MoveSet, TakeBacksAreLeftOutOfTheNaturalMovesAlone) {
  // Sol with the black suits home: a black King on a foundation can go back to an empty column.
  const auto takesBack = [](const Model& table, MoveSet set) {
    const SolverRules rules = ReadSolverRules(table);
    std::vector<SolverMove> moves;
    LegalMoves(ReadCompactTable(table, rules), rules, moves, set);
    return std::any_of(moves.begin(), moves.end(), [&](const SolverMove& m) {
      return m.kind == SolverMove::Kind::Move && rules.pile[m.from].foundation &&
             !rules.pile[m.to].foundation;
    });
  };
  int tables = 0;
  for (int number = 1; number <= 20; ++number) {
    const Model table = small_tables::HomeUpTo(kSol, 1, number, 5);
    if (!takesBack(table, MoveSet::kEvery)) continue;
    ++tables;
    EXPECT_TRUE(takesBack(table, MoveSet::kNaturalAndTakeBacks)) << number;
    EXPECT_FALSE(takesBack(table, MoveSet::kNatural)) << number;
  }
  EXPECT_GT(tables, 0);
}

}  // namespace
