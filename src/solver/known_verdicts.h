// The verdicts searches reached, by table, so that a table met again (an undo, a redo, a return
// to an earlier table, a move along a winning line) is answered without a search.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/model.h"
#include "solver/solver.h"

struct KnownVerdict {
  SolverVerdict verdict = SolverVerdict::GaveUp;
  std::vector<SolverMove> line;  // when Winnable: the rest of a winning line from this table
};

// What one search taught: the verdict of the table it searched and, when that is winnable, of
// every table along the line (each with the rest of the line). Worked out beside the search, off
// the window's thread: the line is played through once more.
struct SolverLesson {
  struct Table {
    std::string key;
    std::size_t lineFrom = 0;  // where the rest of the line starts
  };
  std::string rules;
  SolverVerdict verdict = SolverVerdict::GaveUp;
  std::shared_ptr<const std::vector<SolverMove>> line;
  std::vector<Table> tables;
};

// What tells the table apart for a verdict: its cards, face-down ones told apart, the stock
// places that take a press, the game's rules and the switches.
std::string VerdictKey(const Model& table);

// Nothing is learnt from a cancelled search.
SolverLesson StudyResult(const Model& table, const SolverResult& result);

class KnownVerdicts {
 public:
  // Kept at most; the oldest go first.
  static constexpr std::size_t kMaxTables = 8192;

  std::optional<KnownVerdict> Find(const Model& table) const;
  // A lesson of other rules (another game, autoplay switched) replaces what was known.
  void Learn(const SolverLesson& lesson);
  std::size_t size() const { return known_.size(); }

 private:
  struct Entry {
    SolverVerdict verdict = SolverVerdict::GaveUp;
    std::shared_ptr<const std::vector<SolverMove>> line;
    std::size_t lineFrom = 0;
  };
  std::string rules_;
  std::unordered_map<std::string, Entry> known_;
  std::deque<std::string> order_;  // the keys as they were learnt, oldest first
};
