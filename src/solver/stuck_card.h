// A table with a card that can never leave its pile cannot be won: every card it could be built
// on, and every card a foundation needs before it, lies under it in that pile, no empty pile
// would take it, and it is not linked in a run to the card under it, which could carry it away.
// No move takes a card out from under another, so the search drops such a table at once.
#pragma once

#include "solver/compact_table.h"
#include "solver/solver_rules.h"

// Fills the rules' CardNeeds, after everything else of them is read.
void ReadCardNeeds(SolverRules& rules);

// Whether a card on a pile that must be cleared can never leave it.
bool HasStuckCard(const CompactTable& t, const SolverRules& rules);

// The same, after a move on a table that had no stuck card: a card only gets stuck where it is
// laid, so only the piles the move laid cards on are looked at.
bool MoveLeftStuckCard(const CompactTable& after, const SolverRules& rules, const SolverMove& move);
