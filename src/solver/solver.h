// Whether the table can still be won, and a winning line of moves: one search for every game,
// driven by the pile rule records. Qt-free; the table given is never changed.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"

// One step of a winning line, as the player would make it.
struct SolverMove {
  enum class Kind : uint8_t {
    Move,     // the top Count cards of pile From dropped on pile To
    Stock,    // a press on the face-down top card of stock From (To: where its cards go)
    Recycle,  // the empty stock From takes its waste back (a press on its place)
    Deal,     // the Deal command: a row from the Reserve
    Pair,     // Pyramid 13: the top card of From dropped on the top card of To and removed
              // with it (ranks adding up to 13), or a King removed alone (To == From, or any
              // pile that takes it when it lies in the cell)
  };
  Kind kind = Kind::Move;
  uint8_t from = 0;
  uint8_t to = 0;
  uint8_t count = 0;
  bool operator==(const SolverMove&) const = default;
};

enum class SolverVerdict {
  Winnable,     // the line wins
  CannotBeWon,  // every line was searched: none wins
  GaveUp,       // a limit was reached first
  Cancelled,    // the caller asked the search to stop
};

struct SolverLimits {
  int64_t maxNodes = 20'000'000;
  std::size_t maxMemoryBytes = std::size_t{512} << 20;
  int64_t timeLimitMs = 10'000;  // 0: no limit
  // The processor time the search's threads may spend together; 0: no limit. A search that
  // waits for a core (a background one, say) keeps its time.
  int64_t cpuTimeLimitMs = 0;
  const std::atomic<bool>* cancel = nullptr;  // set to true to stop the search
  // 2: in games where it helps, and on a machine with more than one core, the search that decides
  // runs on a thread of its own beside the one that looks for wins, and is joined there by a
  // second one when the looking ends; 1: they take turns on the caller's thread.
  int threads = 2;
};

struct SolverResult {
  SolverVerdict verdict = SolverVerdict::GaveUp;
  std::vector<SolverMove> line;  // a winning line when Winnable
  int64_t nodes = 0;             // positions searched
  double seconds = 0;
  std::size_t peakMemoryBytes = 0;
};

// Searches the table as the model holds it (every face-down card and the stock's order known).
// A winning line is returned only after it has been played through the engine, on a copy of
// the table, to a won table.
SolverResult Solve(const Model& table, const SolverLimits& limits = {});

// The line's move in the solve tool's format: "move FROM TO COUNT", "stock PILE",
// "recycle PILE", "deal", "pair A B".
std::string SolverMoveText(const SolverMove& move);

// "winnable", "cannot be won", "gave up", "cancelled".
const char* SolverVerdictText(SolverVerdict verdict);
