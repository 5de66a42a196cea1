// The beam wins deals the guess alone searches long for, with lines the engine plays to a win;
// it stays within its memory and never calls a deal lost.
#include "solver/beam_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/menu.h"
#include "games/new_game.h"
#include "solver/replay.h"

namespace {

struct BeamRun {
  SolverVerdict verdict = SolverVerdict::GaveUp;
  std::vector<SolverMove> line;
};

constexpr std::size_t kRoomy = std::size_t{256} << 20;

BeamRun RunBeam(const Model& table, std::size_t width, std::size_t maxBytes,
                bool beyondNatural = false) {
  const SolverRules rules = ReadSolverRules(table);
  const SolverLimits limits;
  Budget budget(limits);
  // Room for the keys whatever the limit: the limit is the beam's own to keep.
  TranspositionTable seen(kRoomy);
  PackedTables kept;
  BeamSearch beam(rules, budget, seen, kept, maxBytes);
  BeamRun out;
  out.verdict = beam.Run(ReadCompactTable(table, rules), width, {}, beyondNatural, 0, 0, out.line);
  return out;
}

TEST(BeamSearch, WinsWithLinesTheEnginePlaysToAWin) {
  // Deals best first leaves undecided after millions of tables; the beam wins each in a few
  // hundred thousand, the last, at this width, only over every legal move.
  const struct {
    int32_t kind, variant, number;
    bool beyondNatural;
  } kDeals[] = {
      {kFour, 2, 42, false}, {kGrape, 1, 101, false}, {kSol, 1, 74, false}, {kSol, 1, 79, true}};
  for (const auto& deal : kDeals) {
    SCOPED_TRACE(testing::Message() << deal.kind << " " << deal.variant << " " << deal.number);
    const Model table = FreshDeal(deal.kind, deal.variant, deal.number);
    const BeamRun run = RunBeam(table, 1000, kRoomy, deal.beyondNatural);
    ASSERT_EQ(run.verdict, SolverVerdict::Winnable);
    EXPECT_TRUE(LineWins(table, run.line));
  }
}

TEST(BeamSearch, GivesUpWithoutAVerdict) {
  // Lost: every table it could keep is met again, and a beam proves nothing.
  EXPECT_EQ(RunBeam(FreshDeal(kSol, 1, 24), 1000, kRoomy).verdict, SolverVerdict::GaveUp);
  // Won with room, but its kept tables outgrow a single MiB first.
  const std::size_t small = std::size_t{1} << 20;
  const BeamRun cramped = RunBeam(FreshDeal(kFour, 2, 42), 1000, small);
  EXPECT_EQ(cramped.verdict, SolverVerdict::GaveUp);
  EXPECT_TRUE(cramped.line.empty());
}

}  // namespace
