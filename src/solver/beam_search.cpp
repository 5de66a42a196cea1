/*
 * Searches depth by depth from a root table for a line of plays that wins. Each depth unpacks its
 * kept tables, tries the plays on them and scores the results as candidates; the sorted candidates
 * are then cut to the width and stored in kept_, where their indices form the next depth. The
 * parent indices stored there let a win be traced back to the root. The shared seen_ and kept_ are
 * emptied when a search starts, while searched_ runs on from one call to the next.
 */
#include "solver/beam_search.h"

#include <algorithm>

#include "solver/stock_cycle.h"
#include "solver/stuck_card.h"

std::size_t BeamSearch::Bytes() const {
  return seen_.Bytes() + kept_.GrownBytes() + candidates_.capacity() * sizeof(Candidate) +
         (depth_.capacity() + next_.capacity()) * sizeof(uint32_t);
}

SolverVerdict BeamSearch::Run(const CompactTable& root, std::size_t width,
                              const PromiseWeights& weights, bool beyondNatural,
                              int64_t nodesBefore, std::size_t heldElsewhere,
                              std::vector<SolverMove>& line) {
  if (CompactIsWon(root, rules_)) return SolverVerdict::Winnable;
  const MoveSet set = beyondNatural                 ? MoveSet::kEveryButSideways
                      : rules_.foundationsKeepCards ? MoveSet::kNaturalAndTakeBacks
                                                    : MoveSet::kNatural;
  seen_.Reset();
  kept_.Start(rules_, root);
  seen_.Add(KeyOf(root, rules_));
  kept_.Push(root, PackedTables::kNoParent, {});
  depth_.assign(1, 0);
  CompactTable table;
  CompactTable after;
  while (!depth_.empty()) {
    candidates_.clear();
    for (const uint32_t at : depth_) {
      kept_.Read(at, table);
      SearchPlays(table, rules_, plays_, set, moves_);
      const KeyParts parts(table, rules_);
      for (const Play& play : plays_) {
        // The count takes in plays that lead to known tables; the limits are looked at on every
        // 256th one.
        if (++searched_ % 256 == 0) {
          const SolverVerdict stop =
              budget_.Check(nodesBefore + searched_, heldElsewhere + Bytes());
          if (stop != SolverVerdict::Winnable) return stop;
          if (Bytes() > maxBytes_) return SolverVerdict::GaveUp;
        }
        after = table;
        ApplyPlay(after, rules_, play);
        if (CompactIsWon(after, rules_)) {
          std::vector<Play> plays = kept_.PlaysTo(at);
          plays.push_back(play);
          ExpandLine(root, rules_, plays, line);
          return SolverVerdict::Winnable;
        }
        if (MoveLeftStuckCard(after, rules_, play.move)) continue;
        const TableKey key =
            parts.KeyAfter(after, PilesChangedBy(rules_, play.move, play.presses > 0));
        // Only looked up here: the key is added once the table is kept, so one cut off by the
        // width can still be kept at a later depth.
        if (seen_.Contains(key)) continue;
        candidates_.push_back({Promise(after, rules_, weights), key, at, play});
      }
    }
    // The best first; among equals, the one met first.
    std::stable_sort(candidates_.begin(), candidates_.end(),
                     [](const Candidate& x, const Candidate& y) { return x.promise > y.promise; });
    next_.clear();
    for (const Candidate& c : candidates_) {
      if (next_.size() == width) break;
      switch (seen_.Add(c.key)) {
        case TranspositionTable::Insert::Present:
          continue;  // met twice in this depth
        case TranspositionTable::Insert::Full:
          return SolverVerdict::GaveUp;
        case TranspositionTable::Insert::Added:
          break;
      }
      // The kept tables grow by doubling: count what they would take before they do.
      if (kept_.DoublesOnNextPush() && Bytes() + kept_.GrownBytes() > maxBytes_) {
        return SolverVerdict::GaveUp;
      }
      // A candidate holds just its parent's index and the play, so its table is built again here,
      // for the few chosen.
      kept_.Read(c.parent, table);
      ApplyPlay(table, rules_, c.play);
      kept_.Push(table, c.parent, c.play);
      next_.push_back(static_cast<uint32_t>(kept_.Size() - 1));
    }
    // If nothing was kept, depth_ is now empty and the loop ends.
    depth_.swap(next_);
  }
  return SolverVerdict::GaveUp;
}
