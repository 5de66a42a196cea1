// A card taken back from a foundation only helps through the moves that follow it on its own
// piles: something built on it, the card moved on, or the foundation played to or from. Any
// other move could as well have come first, so after taking a card back the depth-first search
// tries only those moves (and further cards taken back). A table searched that way has a key of
// its own (TakenBackKey), apart from the same table searched in full.
#pragma once

#include <cstdint>

#include "solver/compact_table.h"
#include "solver/solver.h"
#include "solver/solver_rules.h"

// The piles a move that took a card back from a foundation works on, the foundation and the pile
// the card went to, named on the table after it as the key cannot tell them apart
// (PileDescriptor); 0 when the move took nothing back, or when the game's moves may reach further
// than their own piles (blocked piles, Pyramid removals, autoplay), so nothing is left out.
uint32_t TakenBackFocus(const SolverRules& rules, const CompactTable& after,
                        const SolverMove& move);

// Whether the move may follow a move that took a card back with that focus, on table t.
bool FollowsTakenBack(const SolverRules& rules, uint32_t focus, const CompactTable& t,
                      const SolverMove& move);

// Whether the move, on table t right after a move with that focus, moves the card taken back on.
bool MovesCardTakenBack(const SolverRules& rules, uint32_t focus, const CompactTable& t,
                        const SolverMove& move);

// The key of a table searched after a move with that focus.
TableKey TakenBackKey(TableKey key, uint32_t focus);
