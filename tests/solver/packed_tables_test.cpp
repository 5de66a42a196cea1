// A table packed for the best-first search reads back as the same table, with the play that led
// to it and its parent: on every entry, along a pseudo-random line of legal moves.
#include "solver/packed_tables.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "games/menu.h"
#include "games/new_game.h"
#include "solver/compact_table.h"

namespace {

TEST(PackedTables, ATablePackedReadsBackWhole) {
  for (const GameEntry& entry : kGameEntries) {
    SCOPED_TRACE(entry.PlainName);
    const Model m = FreshDeal(entry.Kind, entry.Variant, 5);
    const SolverRules rules = ReadSolverRules(m);
    CompactTable t = ReadCompactTable(m, rules);
    PackedTables store;
    store.Start(rules, t);
    std::vector<CompactTable> line;
    std::vector<Play> plays;
    std::mt19937 random(3);
    std::vector<SolverMove> moves;
    for (int step = 0; step < 60; ++step) {
      const Play play{moves.empty() ? SolverMove{} : moves[random() % moves.size()],
                      static_cast<uint8_t>(step % 3)};
      if (step > 0) ApplyMove(t, rules, play.move);
      store.Push(t, step == 0 ? PackedTables::kNoParent : static_cast<uint32_t>(step - 1), play);
      line.push_back(t);
      plays.push_back(play);
      moves.clear();
      LegalMoves(t, rules, moves);
      if (moves.empty()) break;
    }
    ASSERT_EQ(store.Size(), line.size());
    // A table read over another: nothing of the one before may show through.
    CompactTable read = ReadCompactTable(FreshDeal(kSolDouble, 1, 9), rules);
    for (std::size_t i = 0; i < line.size(); ++i) {
      store.Read(i, read);
      const int total = line[i].start[kSolverPiles];
      EXPECT_EQ(read.start, line[i].start) << "table " << i;
      EXPECT_TRUE(std::equal(read.card.begin(), read.card.begin() + total, line[i].card.begin()))
          << "table " << i;
      EXPECT_EQ(KeyOf(read, rules), KeyOf(line[i], rules)) << "table " << i;
      EXPECT_EQ(store.Parent(i), i == 0 ? PackedTables::kNoParent : i - 1);
      EXPECT_EQ(store.PlayOf(i).presses, plays[i].presses);
      EXPECT_EQ(store.PlayOf(i).move.from, plays[i].move.from);
      EXPECT_EQ(store.PlayOf(i).move.to, plays[i].move.to);
      EXPECT_EQ(store.PlayOf(i).move.count, plays[i].move.count);
    }
    // Emptied for another look, the store holds the next tables from its start.
    store.Start(rules, line.front());
    store.Push(line.back(), 7, plays.back());
    ASSERT_EQ(store.Size(), 1u);
    store.Read(0, read);
    EXPECT_EQ(read.start, line.back().start);
  }
}

}  // namespace
