#include "deals/deal_rating.h"

#include <array>

#include "deals/playout.h"
#include "deals/vetted_deals.h"
#include "games/new_game.h"
#include "solver/replay.h"

namespace {

// Per entry (kGameEntries order): a score of at least `easy` is easy, of at least `medium`
// medium, anything lower hard. Set at the thirds of the scores of winnable deals as
// bench/deal_levels measured them, so each level holds about a third of the winnable deals.
struct LevelBounds {
  double easy;
  double medium;
};
constexpr std::array<LevelBounds, kGameEntryCount> kBounds = {{
    {0.66, 0.33},  // Sol 3
    {0.66, 0.33},  // Sol 2
    {0.66, 0.33},  // Sol 1
    {0.66, 0.33},  // Sol Double
    {0.66, 0.33},  // FreeCell 4
    {0.66, 0.33},  // FreeCell 3
    {0.66, 0.33},  // Napoleon Easy
    {0.66, 0.33},  // Napoleon
    {0.66, 0.33},  // Four 3
    {0.66, 0.33},  // Four 2
    {0.66, 0.33},  // Spider 4
    {0.66, 0.33},  // Spider 2
    {0.66, 0.33},  // Spider 1
    {0.66, 0.33},  // Easthaven
    {0.66, 0.33},  // Grape
    {0.66, 0.33},  // Pyramid 13
    {0.66, 0.33},  // Pyramid +1 -1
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
