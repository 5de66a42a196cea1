#include "deals/deal_rating.h"

#include <array>

#include "deals/playout.h"
#include "deals/vetted_deals.h"
#include "games/new_game.h"
#include "solver/replay.h"

namespace {

// Per entry (kGameEntries order): a score of at least `easy` is easy, of at least `medium`
// medium, anything lower hard. Set at the thirds of the scores of winnable deals as
// bench/deal_levels measured them (--thirds), so each level holds about a third of the winnable
// deals.
struct LevelBounds {
  double easy;
  double medium;
};
constexpr std::array<LevelBounds, kGameEntryCount> kBounds = {{
    {0.153, 0.093},  // Sol 3
    {0.181, 0.119},  // Sol 2
    {0.397, 0.260},  // Sol 1
    {0.431, 0.347},  // Sol Double
    {0.071, 0.038},  // FreeCell 4
    {0.073, 0.032},  // FreeCell 3
    {0.327, 0.185},  // Napoleon Easy
    {0.237, 0.189},  // Napoleon
    // In these the play-outs mostly get nowhere (a score of 0): what gets anywhere is easier.
    {0.018, 0.001},  // Four 3
    {0.020, 0.001},  // Four 2
    {0.010, 0.001},  // Spider 4
    {0.010, 0.001},  // Spider 2
    {0.227, 0.086},  // Spider 1
    {0.153, 0.123},  // Easthaven
    {0.274, 0.135},  // Grape
    {0.868, 0.734},  // Pyramid 13
    {0.647, 0.603},  // Pyramid +1 -1
}};

}  // namespace

double DealScore(const Model& table) {
  double sum = 0;
  for (int i = 0; i < kRatingPlayOuts; ++i) {
    sum +=
        PlayOut(table, static_cast<uint64_t>(table.GameNumber) * 1000 + static_cast<uint64_t>(i));
  }
  return sum / kRatingPlayOuts;
}

DealLevel LevelOfScore(int entry, double score) {
  if (entry < 0 || entry >= kGameEntryCount) return DealLevel::Hard;
  const LevelBounds& b = kBounds[static_cast<size_t>(entry)];
  if (score >= b.easy) return DealLevel::Easy;
  if (score >= b.medium) return DealLevel::Medium;
  return DealLevel::Hard;
}

DealVerdict VetDeal(int entry, int32_t number, const SolverLimits& limits) {
  if (entry < 0 || entry >= kGameEntryCount) return {};
  const GameEntry& game = kGameEntries[static_cast<size_t>(entry)];
  const Model table = FreshDeal(game.Kind, game.Variant, number);
  const SolverResult result = Solve(table, limits);
  if (result.verdict != SolverVerdict::Winnable) return {result.verdict, std::nullopt};
  if (!LineWins(table, result.line)) return {SolverVerdict::GaveUp, std::nullopt};
  const double score = DealScore(table);
  return {SolverVerdict::Winnable, LevelOfScore(entry, score), score};
}

DealVerdict VetInBackground(int entry, int32_t number, const std::atomic<bool>& stop) {
  SolverLimits limits;
  limits.timeLimitMs = 10'000;
  limits.maxMemoryBytes = std::size_t{256} << 20;
  limits.threads = 1;
  limits.cancel = &stop;
  return VetDeal(entry, number, limits);
}
