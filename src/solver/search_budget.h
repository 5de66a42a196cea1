// The caller's limits over a whole search, checked by each of its parts as it goes.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "solver/solver.h"

class Budget {
 public:
  explicit Budget(const SolverLimits& limits)
      : limits_(limits), started_(std::chrono::steady_clock::now()) {}

  // Winnable stands for "go on".
  SolverVerdict Check(int64_t nodes, std::size_t bytes) {
    peakBytes_ = std::max(peakBytes_, bytes);
    if (limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed)) {
      return SolverVerdict::Cancelled;
    }
    if (bytes > limits_.maxMemoryBytes) return SolverVerdict::GaveUp;
    if (limits_.maxNodes > 0 && nodes >= limits_.maxNodes) return SolverVerdict::GaveUp;
    if (limits_.timeLimitMs > 0 && ++checks_ % 4 == 0) {
      const auto spent = std::chrono::steady_clock::now() - started_;
      if (spent >= std::chrono::milliseconds(limits_.timeLimitMs)) return SolverVerdict::GaveUp;
    }
    return SolverVerdict::Winnable;
  }

  std::size_t PeakBytes() const { return peakBytes_; }

 private:
  const SolverLimits& limits_;
  std::chrono::steady_clock::time_point started_;
  std::size_t peakBytes_ = 0;
  int64_t checks_ = 0;
};
