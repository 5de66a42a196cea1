// The caller's limits over a whole search, checked by each of its parts as it goes.
#pragma once

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "solver/solver.h"

// What searches running side by side on one table share: the tables they searched between
// them, which the caller's limit counts, whether one of them has decided, which stops the
// others, and when they started, from which the time limit counts for each, however late it
// joins.
struct SearchesBeside {
  std::atomic<int64_t> nodes{0};
  std::atomic<int64_t> cpuNs{0};
  std::atomic<bool> decided{false};
  const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

class Budget {
 public:
  explicit Budget(const SolverLimits& limits, SearchesBeside* beside = nullptr)
      : limits_(limits),
        beside_(beside),
        started_(beside != nullptr ? beside->started : std::chrono::steady_clock::now()) {}

  // Winnable stands for "go on"; Cancelled also when a search beside this one has decided.
  // nodes: the tables this search has counted so far.
  SolverVerdict Check(int64_t nodes, std::size_t bytes) {
    peakBytes_ = std::max(peakBytes_, bytes);
    if (limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed)) {
      return SolverVerdict::Cancelled;
    }
    int64_t together = nodes;
    if (beside_ != nullptr) {
      if (beside_->decided.load(std::memory_order_relaxed)) return SolverVerdict::Cancelled;
      together =
          beside_->nodes.fetch_add(nodes - counted_, std::memory_order_relaxed) + nodes - counted_;
      counted_ = nodes;
    }
    if (bytes > limits_.maxMemoryBytes) return SolverVerdict::GaveUp;
    if (limits_.maxNodes > 0 && together >= limits_.maxNodes) return SolverVerdict::GaveUp;
    if ((limits_.timeLimitMs > 0 || limits_.cpuTimeLimitMs > 0) && ++checks_ % 4 == 0) {
      const auto spent = std::chrono::steady_clock::now() - started_;
      if (limits_.timeLimitMs > 0 && spent >= std::chrono::milliseconds(limits_.timeLimitMs)) {
        return SolverVerdict::GaveUp;
      }
      if (limits_.cpuTimeLimitMs > 0 && CpuNs() >= limits_.cpuTimeLimitMs * 1'000'000) {
        return SolverVerdict::GaveUp;
      }
    }
    return SolverVerdict::Winnable;
  }

  std::size_t PeakBytes() const { return peakBytes_; }

 private:
  static int64_t ThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
  }

  // The processor time of the searches together: each adds what its own thread spent since it
  // last looked (from its first look: a thread may have worked before it joined).
  int64_t CpuNs() {
    const int64_t now = ThreadCpuNs();
    const int64_t spent = lastCpuNs_ < 0 ? 0 : now - lastCpuNs_;
    lastCpuNs_ = now;
    if (beside_ != nullptr) {
      return beside_->cpuNs.fetch_add(spent, std::memory_order_relaxed) + spent;
    }
    ownCpuNs_ += spent;
    return ownCpuNs_;
  }

  const SolverLimits& limits_;
  SearchesBeside* beside_;
  std::chrono::steady_clock::time_point started_;
  std::size_t peakBytes_ = 0;
  int64_t counted_ = 0;  // of this search's tables, what the searches beside have been told
  int64_t checks_ = 0;
  int64_t lastCpuNs_ = -1;
  int64_t ownCpuNs_ = 0;
};
