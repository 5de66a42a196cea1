// Rating a deal: whether it is winnable (a winning line found and played through the engine to a
// won table) and, when it is, how hard.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "deals/deal_level.h"
#include "model/model.h"
#include "solver/solver.h"

// How many play-outs a deal's score is the mean of.
constexpr int kRatingPlayOuts = 16;

// The mean of kRatingPlayOuts play-outs from the table (seeded by its game number): 1 when every
// one of them wins, near 0 when none gets anywhere.
double DealScore(const Model& table);

// The level of a score in the entry of kGameEntries at `entry`: each entry has its own bounds,
// since a score that is low in Sol is high in Spider 4.
DealLevel LevelOfScore(int entry, double score);

struct DealVerdict {
  SolverVerdict verdict = SolverVerdict::GaveUp;
  std::optional<DealLevel> level;  // for a winnable deal
  double score = 0;                // for a winnable deal: what its level was read from
  bool operator==(const DealVerdict&) const = default;
};

// Deals number of the entry at `entry` on a fresh table, searches it within limits and rates it
// when a winning line is found that plays to a won table. A line that does not play to a win
// counts as the solver giving up.
DealVerdict VetDeal(int entry, int32_t number, const SolverLimits& limits);

// What vets one number of an entry: VetInBackground, or in tests one that takes as long as they
// like. It should return soon after `stop` turns true.
using VetNumber =
    std::function<DealVerdict(int entry, int32_t number, const std::atomic<bool>& stop)>;

// VetDeal as the window runs it beside the game: one core, 10 s, 256 MiB, stopped by `stop`.
DealVerdict VetInBackground(int entry, int32_t number, const std::atomic<bool>& stop);
