// Tables that win alike share a key, and tables that may not never do: Spider's columns are
// told apart while the Reserve still has a row to deal onto them, and are interchangeable after;
// Four's tableau piles are interchangeable although its reserve fills the first empty one. The
// key of a table one play away, worked out from the key before, is the table's own. A key kept
// with what a search may do next stands for the same moves on every table that shares it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "games/menu.h"
#include "games/new_game.h"
#include "small_tables.h"
#include "solver/compact_table.h"
#include "solver/stock_cycle.h"
#include "solver/taken_back.h"

namespace {

TableKey KeyOfModel(const Model& m) {
  const SolverRules rules = ReadSolverRules(m);
  return KeyOf(ReadCompactTable(m, rules), rules);
}

TEST(TableKey, SpiderColumnsSwappedShareAKeyOnlyOnceTheReserveIsDealt) {
  for (const int32_t variant : {1, 4}) {
    SCOPED_TRACE(variant);
    Model m = FreshDeal(5, variant, 7);
    // Columns 5 and 6 both start with five cards, under the same rules.
    Model swapped = m;
    std::swap(swapped.Piles[5], swapped.Piles[6]);
    EXPECT_NE(KeyOfModel(m), KeyOfModel(swapped)) << "the next row deals them different cards";

    m.Piles[kReservePile].Count = 0;
    swapped.Piles[kReservePile].Count = 0;
    EXPECT_EQ(KeyOfModel(m), KeyOfModel(swapped));

    // Cards of two columns mixed are another table, dealt or not.
    Model mixed = m;
    std::swap(mixed.Piles[5].Slot[5], mixed.Piles[6].Slot[5]);
    EXPECT_NE(KeyOfModel(m), KeyOfModel(mixed));
  }
}

TEST(TableKey, FourFoundationsAndTableauPilesSwappedShareAKey) {
  // Piles 1..4 are the foundations, 8..11 the tableau piles the reserve fills, first empty first.
  Model m = FreshDeal(kFour, 3, 5);
  std::swap(m.Piles[1], m.Piles[3]);
  const TableKey key = KeyOfModel(m);
  Model swapped = m;
  std::swap(swapped.Piles[1], swapped.Piles[2]);
  std::swap(swapped.Piles[8], swapped.Piles[11]);
  EXPECT_EQ(key, KeyOfModel(swapped));

  // A foundation is not a tableau pile, nor the waste the stock.
  for (const auto& [a, b] : {std::pair{1, 8}, std::pair{3, 9}, std::pair{5, 6}}) {
    Model other = m;
    std::swap(other.Piles[a], other.Piles[b]);
    EXPECT_NE(key, KeyOfModel(other)) << a << " " << b;
  }
}

TEST(TableKey, CardsOfOneRankShareAKeyWhereNoPileReadsTheirSuits) {
  // Pyramid 13 pairs cards by rank alone; Sol's foundations build in suit; in Pyramid 13 two ranks
  // are not alike.
  struct Case {
    int32_t kind, variant;
    bool sameRank, shared;
  };
  for (const Case& c : {Case{kPyramid13, 1, true, true}, Case{kSol, 1, true, false},
                        Case{kPyramid13, 1, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.sameRank);
    // Two face-up top cards over other cards, of one rank and two suits or of two ranks.
    Model m;
    int a = 0, b = 0;
    for (int32_t number = 1; number <= 50 && b == 0; ++number) {
      m = FreshDeal(c.kind, c.variant, number);
      for (int p = 1; p <= m.PileCount && b == 0; ++p) {
        for (int q = p + 1; q <= m.PileCount && b == 0; ++q) {
          const int32_t x = TopOf(m, p), y = TopOf(m, q);
          if (x <= 0 || y <= 0 || SuitOf(m, x) == SuitOf(m, y)) continue;
          if ((RankOf(m, x) == RankOf(m, y)) == c.sameRank) a = p, b = q;
        }
      }
    }
    ASSERT_NE(b, 0);
    Model swapped = m;
    std::swap(swapped.Piles[a].Slot[CountOf(m, a)], swapped.Piles[b].Slot[CountOf(m, b)]);
    EXPECT_EQ(KeyOfModel(m) == KeyOfModel(swapped), c.shared) << a << " " << b;
  }
}

TEST(TableKey, TheStockTurnedByPressesSharesAKeyAndItsOrderDoesNot) {
  // Sol 3, Sol 1 and Grape hash their cards eight at a time; Sol Double, with twin cards, one at
  // a time.
  for (const auto& [kind, variant] :
       {std::pair{kSol, 3}, std::pair{kSol, 1}, std::pair{kGrape, 1}, std::pair{kSolDouble, 1}}) {
    SCOPED_TRACE(testing::Message() << kind << " " << variant);
    const Model m = FreshDeal(kind, variant, 3);
    const SolverRules rules = ReadSolverRules(m);
    ASSERT_NE(rules.cycleStock, 0);
    CompactTable t = ReadCompactTable(m, rules);
    const TableKey key = KeyOf(t, rules);
    const int cards = t.Count(rules.cycleStock);
    for (int press = 1; press <= cards + 2; ++press) {
      ApplyMove(t, rules, StockPress(t, rules));
      EXPECT_EQ(key, KeyOf(t, rules)) << "after " << press << " presses";
    }
    CompactTable swapped = ReadCompactTable(m, rules);
    std::swap(swapped.card[swapped.start[rules.cycleStock]],
              swapped.card[swapped.start[rules.cycleStock] + 1]);
    EXPECT_NE(key, KeyOf(swapped, rules));
  }
}

TEST(TableKey, TheKeyOfATableOnePlayAwayIsWorkedOutFromTheKeyBefore) {
  int checked = 0;
  for (const GameEntry& entry : kGameEntries) {
    for (const bool autoplay : {false, true}) {
      SCOPED_TRACE(testing::Message() << entry.PlainName << (autoplay ? ", autoplay" : ""));
      Model m = FreshDeal(entry.Kind, entry.Variant, 4);
      m.AutoplayOn = autoplay;
      const SolverRules rules = ReadSolverRules(m);
      CompactTable t = ReadCompactTable(m, rules);
      std::mt19937 random(5);
      std::vector<SolverMove> moves;
      std::vector<Play> plays;
      std::vector<SolverMove> scratch;
      // The parts carried along the walk, updated move by move, stay those of the table.
      KeyParts walked(t, rules);
      for (int step = 0; step < 80; ++step) {
        const KeyParts parts(t, rules);
        ASSERT_EQ(parts.Key(), KeyOf(t, rules));
        ASSERT_EQ(walked.Key(), KeyOf(t, rules)) << "step " << step;
        // Every legal move, the Deal among them, and every play round the cycling stock.
        moves.clear();
        LegalMoves(t, rules, moves);
        SearchPlays(t, rules, plays, MoveSet::kEvery, scratch);
        std::vector<Play> all = plays;
        for (const SolverMove& move : moves) {
          all.push_back({move, 0});
          // A press first, then a move elsewhere: both change the table.
          const bool elsewhere = move.from != rules.cycleWaste && move.to != rules.cycleWaste &&
                                 move.from != rules.cycleStock;
          if (rules.cycleStock != 0 && elsewhere) all.push_back({move, 1});
        }
        for (const Play& play : all) {
          CompactTable after = t;
          ApplyPlay(after, rules, play);
          const uint64_t changed = PilesChangedBy(rules, play.move, play.presses > 0);
          ASSERT_EQ(parts.KeyAfter(after, changed), KeyOf(after, rules))
              << "step " << step << ", a move from " << int{play.move.from} << " to "
              << int{play.move.to} << " after " << int{play.presses} << " presses";
          KeyParts updated = parts;
          updated.Update(after, changed);
          ASSERT_EQ(updated.Key(), KeyOf(after, rules));
          // The sum with one pile's part left out, as a search keeping tables by part of a pile
          // works it out.
          const int leftOut = 1 + (step + checked) % rules.piles;
          KeySum rest;
          ASSERT_EQ(parts.KeyAfter(after, changed, leftOut, rest), KeyOf(after, rules));
          const KeySum expected = KeyParts(after, rules).SumLeavingOut(leftOut);
          ASSERT_TRUE(rest.a == expected.a && rest.b == expected.b) << "pile " << leftOut;
          ++checked;
        }
        if (moves.empty()) break;
        const SolverMove& move = moves[random() % moves.size()];
        ApplyMove(t, rules, move);
        walked.Update(t, PilesChangedBy(rules, move, false));
      }
    }
  }
  EXPECT_GT(checked, 10000);
}

// A table just after the top card of foundation f was taken back onto pile x, with the focus
// the depth-first search keeps it by.
struct TakenBackTable {
  CompactTable table;
  TableKey key;  // as searched in full
  uint32_t focus = 0;
};

TakenBackTable TakeBack(const Model& m, int f, int x) {
  const SolverRules rules = ReadSolverRules(m);
  TakenBackTable out{ReadCompactTable(m, rules), {}, 0};
  const SolverMove move{SolverMove::Kind::Move, static_cast<uint8_t>(f), static_cast<uint8_t>(x),
                        1};
  ApplyMove(out.table, rules, move);
  out.key = KeyOf(out.table, rules);
  out.focus = TakenBackFocus(rules, out.table, move);
  return out;
}

// The keys of the tables the moves allowed after the focus lead to.
std::vector<std::pair<uint64_t, uint64_t>> FocusedNext(const Model& m, const TakenBackTable& t) {
  const SolverRules rules = ReadSolverRules(m);
  std::vector<Play> plays;
  std::vector<SolverMove> scratch;
  SearchPlays(t.table, rules, plays, MoveSet::kEvery, scratch, t.focus);
  std::vector<std::pair<uint64_t, uint64_t>> next;
  for (const Play& play : plays) {
    CompactTable after = t.table;
    ApplyPlay(after, rules, play);
    const TableKey key = KeyOf(after, rules);
    next.emplace_back(key.a, key.b);
  }
  std::sort(next.begin(), next.end());
  return next;
}

TEST(TableKey, ACardTakenBackIsKeptByTheCardsItsPilesHoldNotByTheirNumbers) {
  using small_tables::Card;
  constexpr int kSpades = 1, kClubs = 2, kHearts = 3, kDiamonds = 4;
  const int sixHearts = Card(6, kHearts), sixDiamonds = Card(6, kDiamonds);
  const int fiveSpades = Card(5, kSpades), fiveClubs = Card(5, kClubs);
  const int fourHearts = Card(4, kHearts);
  // Sol with the spades and clubs home up to `spades` and `clubs` on foundations 1 and 2 (or 2
  // and 1), columns 7.. as given. The red 4 goes on either black 5.
  const auto laid = [](int spades, int clubs, bool swapped,
                       const std::vector<std::vector<int>>& columns) {
    Model m = small_tables::LaidSol(1, {spades, clubs, 0, 0}, columns, {});
    if (swapped) std::swap(m.Piles[1], m.Piles[2]);
    return m;
  };
  // The five of spades taken back onto the six of hearts, the five of clubs lying on the six of
  // diamonds.
  const Model spadesOnSeven =
      laid(5, 4, false, {{sixHearts}, {sixDiamonds, fiveClubs}, {fourHearts}});
  const TakenBackTable spades = TakeBack(spadesOnSeven, 1, 7);
  // The same table with the foundations and columns 7 and 8 swapped: the five of clubs taken
  // back, from foundation 1 onto column 7, the very numbers of the spades' take-back above.
  const Model clubsOnSeven =
      laid(4, 5, true, {{sixDiamonds}, {sixHearts, fiveSpades}, {fourHearts}});
  const TakenBackTable clubs = TakeBack(clubsOnSeven, 1, 7);
  // And the spades' take-back on that swapped table: from foundation 2 onto column 8.
  const Model spadesOnEight =
      laid(5, 4, true, {{sixDiamonds, fiveClubs}, {sixHearts}, {fourHearts}});
  const TakenBackTable spadesSwapped = TakeBack(spadesOnEight, 2, 8);

  ASSERT_EQ(spades.key, clubs.key);
  ASSERT_EQ(spades.key, spadesSwapped.key);
  const std::vector<std::pair<const Model*, const TakenBackTable*>> tables = {
      {&spadesOnSeven, &spades}, {&clubsOnSeven, &clubs}, {&spadesOnEight, &spadesSwapped}};
  for (const auto& [m1, t1] : tables) {
    for (const auto& [m2, t2] : tables) {
      const bool sameKey = TakenBackKey(t1->key, t1->focus) == TakenBackKey(t2->key, t2->focus);
      EXPECT_EQ(sameKey, FocusedNext(*m1, *t1) == FocusedNext(*m2, *t2))
          << "the key of one may stand for the other only when they allow the same moves";
    }
  }
  // The same take-back on the swapped table is the same search; the other card's is not.
  EXPECT_EQ(FocusedNext(spadesOnSeven, spades), FocusedNext(spadesOnEight, spadesSwapped));
  EXPECT_NE(FocusedNext(spadesOnSeven, spades), FocusedNext(clubsOnSeven, clubs));
}

}  // namespace
