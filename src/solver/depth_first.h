// The search that decides: depth first over every legal move, keeping only the keys of the
// tables met, so it goes through every table the given one leads to. It takes a foundation move
// that cannot hurt alone, plays the cards a cycling stock offers at once (stock_cycle.h), drops a
// table with a card that can never leave its pile (stuck_card.h), meets every table once (by
// key) and follows a card taken back from a foundation only with moves that use it
// (taken_back.h). It can be run in slices: it stops for a count of tables between two tables and
// goes on from there.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/compact_table.h"
#include "solver/search_budget.h"
#include "solver/solver.h"
#include "solver/solver_rules.h"
#include "solver/stock_cycle.h"
#include "solver/transposition_table.h"

class DepthFirst {
 public:
  // The keys may take half of maxBytes, the line's stacks the rest.
  DepthFirst(const SolverRules& rules, Budget& budget, std::size_t maxBytes,
             const CompactTable& root);

  // Searches on from where it stopped, for at most maxNodes more tables (0: no limit of its own).
  // nodesBefore: the tables other searches counted; heldElsewhere: the memory they still hold.
  // Only a stop for its own count of tables, or for its keys filling the memory it was given,
  // leaves it able to go on (CanGoOn): every other comes amid a table's moves. The winning line
  // goes to `line`.
  SolverVerdict Run(int64_t nodesBefore, int64_t maxNodes, std::size_t heldElsewhere,
                    std::vector<SolverMove>& line);

  // Lets the search take more memory than it was made with, from the next table on. May be
  // called from another thread while it runs.
  void RaiseMaxBytes(std::size_t maxBytes) { raisedTo_ = maxBytes; }

  bool CanGoOn() const { return !cutShort_; }
  int64_t Nodes() const { return nodes_; }
  std::size_t Bytes() const;

 private:
  // A move waiting in a frame, with how promising the table after it looks.
  struct Step {
    Play play;
    TableKey key;        // of the table after the play, as the search keeps it
    uint32_t focus = 0;  // what may follow the play (taken_back.h)
    int promise = 0;
    int order = 0;  // the engine's order of the move, for ties
  };

  // A table on the current line and its moves, best first.
  struct Frame {
    CompactTable table;
    KeyParts parts;         // of the table: its plays' tables' keys, and its children's own parts
    std::size_t first = 0;  // its steps in the step stack: [first, end)
    std::size_t end = 0;
    std::size_t next = 0;
  };

  bool Expand(const CompactTable& table, const KeyParts& parts, uint32_t focus = 0);
  void TakeRaisedMemory();

  const SolverRules& rules_;
  Budget& budget_;
  std::size_t maxBytes_;
  std::atomic<std::size_t> raisedTo_{0};
  TranspositionTable seen_;
  CompactTable root_;
  std::vector<SolverMove> moves_;
  std::vector<Play> plays_;
  // A play's table in Expand, with its key as searched in full, the focus the play leaves and
  // the key it is kept by with that focus.
  struct After {
    CompactTable table;
    TableKey plain;  // {} for a table with a card left stuck
    uint32_t focus = 0;
    TableKey key;
  };
  std::vector<After> after_;
  std::vector<Step> steps_;
  std::vector<Frame> frames_;
  int64_t nodes_ = 0;
  bool started_ = false;
  bool cutShort_ = false;
};
