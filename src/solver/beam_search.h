// A look that goes deep fast: depth by depth, only the `width` most promising new tables of each
// depth are kept and searched further. Best first takes the best table met anywhere, and where a
// deal's guess stays flat for long (a long line of small steps, as in Four, or cards waiting in
// the stock) it searches wide before it goes deep; the beam reaches the end of such a line in a
// few hundred thousand tables. It proves nothing: when every table it could keep was met before,
// it gives up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/compact_table.h"
#include "solver/packed_tables.h"
#include "solver/search_budget.h"
#include "solver/solver.h"
#include "solver/solver_rules.h"
#include "solver/transposition_table.h"

class BeamSearch {
 public:
  // The keys and the kept tables go into `seen` and `kept`, emptied first; with the candidates of
  // a depth they may take maxBytes.
  BeamSearch(const SolverRules& rules, Budget& budget, TranspositionTable& seen, PackedTables& kept,
             std::size_t maxBytes)
      : rules_(rules), budget_(budget), seen_(seen), kept_(kept), maxBytes_(maxBytes) {}

  // Winnable with the line, or GaveUp (or Cancelled) without one. beyondNatural: every legal move
  // but sideways runs instead of the natural ones (compact_table.h). nodesBefore: the tables the
  // other looks searched; heldElsewhere: the memory they still hold.
  SolverVerdict Run(const CompactTable& root, std::size_t width, const PromiseWeights& weights,
                    bool beyondNatural, int64_t nodesBefore, std::size_t heldElsewhere,
                    std::vector<SolverMove>& line);

  int64_t Nodes() const { return searched_; }
  std::size_t Bytes() const;

 private:
  // A table one play from a kept one, waiting for its depth's choice.
  struct Candidate {
    int promise = 0;
    TableKey key;
    uint32_t parent = 0;  // the kept table it comes from
    Play play;
  };

  const SolverRules& rules_;
  Budget& budget_;
  TranspositionTable& seen_;
  PackedTables& kept_;
  std::size_t maxBytes_;
  std::vector<Candidate> candidates_;
  std::vector<uint32_t> depth_;  // the kept tables of the depth being searched
  std::vector<uint32_t> next_;
  std::vector<Play> plays_;
  std::vector<SolverMove> moves_;
  int64_t searched_ = 0;
};
