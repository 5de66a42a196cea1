// The counting rules of the statistics, applied each time the table comes to rest:
// - a game counts as played once a move has been made in it: MoveCount above 0 (a drop, a
//   stock deal, an undo or a redo; MoveCount counts undos too) or a row dealt from the Reserve;
// - it is won when GameIsWon first holds; undoing the win and winning again counts once;
// - a game left after a move and not won (New, Select Game, another entry, Restart) is lost:
//   the current winning streak ends;
// - the table found at start (restored from the saved table) continues the game it was, so it
//   is neither counted again nor lost.
// A new game is recognised from the table alone: another kind, variant or number, a move
// counter that went down (it never does within a game) or a Reserve that grew.
#pragma once

#include <cstdint>

#include "model/model.h"
#include "state/statistics.h"

// What the counting remembers of the game in play between two settled tables.
struct GameInPlay {
  bool Seen = false;  // false until the table at start has been looked at
  int32_t Kind = 0;
  int32_t Variant = 0;
  int32_t Number = 0;
  int32_t MoveCount = 0;
  int32_t ReserveCount = 0;  // at the last look
  int32_t DealtReserve = 0;  // what the deal put in the Reserve
  bool Counted = false;      // counted as played
  bool WinCounted = false;
  bool WasWon = false;    // the table was won at the last look
  bool Winnable = false;  // dealt as proven winnable: counted with those
};

struct CountResult {
  bool Changed = false;  // the statistics changed: write them
  bool JustWon = false;  // the table has just become won: celebrate
};

// Looks at the table at rest and counts what happened since the last look.
CountResult CountSettledTable(GameInPlay& game, Statistics& stats, const Model& m);

// The same with the games dealt as winnable counted apart: a game is one when, as it starts, its
// entry and number are stats' WinnableEntry and WinnableNumber (a restart of it too).
CountResult CountSettledTable(GameInPlay& game, DealStatistics& stats, const Model& m);

// The moves a win is counted with and the status bar names: MoveCount, as the title shows it.
inline int32_t MovesOf(const Model& m) { return m.MoveCount; }
