// The moves the search tries, with a stock whose waste turns back without end taken as one
// cycle: a card the stock and waste can offer after some presses is played at once, pressing
// as often as it takes. Between two such plays the presses only turn the cycle, and tables that
// differ only in where the cycle stands, and can turn into each other by presses, share a key
// (see KeyOf), so a pass through the stock no longer makes a table of every card it shows.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/compact_table.h"
#include "solver/solver.h"
#include "solver/solver_rules.h"

// A move after `presses` presses on the cycling stock (a deal, or turning the waste back when
// the stock is empty).
struct Play {
  SolverMove move;
  uint8_t presses = 0;
};

// The press on the cycling stock the table allows next: a deal, or the waste turned back.
SolverMove StockPress(const CompactTable& t, const SolverRules& rules);

// Carries out that press, as ApplyMove does: in place when the waste lies right after the
// stock, where a press only reorders the two piles' cards between them.
void TurnCycle(CompactTable& t, const SolverRules& rules);

// Every play of the set the search tries from the table (in a game with foundations, a search
// over a set other than kEvery that fails decides nothing): a foundation move that can never hurt
// alone, if there is one; otherwise the legal moves, with the cycling stock's presses replaced by a
// play of every card the cycle can offer on the waste; after a card taken back from a foundation
// with `focus`, only the moves that may follow it (see taken_back.h). `scratch` is working space.
// `topsOnly`: a move that can never hurt is told as SafeMove tells it with topsOnly.
void SearchPlays(const CompactTable& t, const SolverRules& rules, std::vector<Play>& out,
                 MoveSet set, std::vector<SolverMove>& scratch, uint32_t focus = 0,
                 bool topsOnly = false);

void ApplyPlay(CompactTable& t, const SolverRules& rules, const Play& play);

// Plays the play on the table and adds its engine moves (the presses, then the move) to line.
void AppendPlay(CompactTable& t, const SolverRules& rules, const Play& play,
                std::vector<SolverMove>& line);

// The engine's moves of a line of plays from the root.
void ExpandLine(const CompactTable& root, const SolverRules& rules, const std::vector<Play>& plays,
                std::vector<SolverMove>& line);
