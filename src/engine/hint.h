// The hint: the next legal move, shown by sliding its cards there and back.
#pragma once

#include <cstdint>

#include "model/model.h"
#include "model/screen.h"

struct HintMove {
  int Source = 0;  // 0: no move
  int Target = 0;
  int First = 0;  // slot of the first card that moves
  int Count = 0;
  int32_t Card = 0;  // the first card that moves
  bool operator==(const HintMove&) const = default;
};

// The first legal move at or after HintCursor, in the hint's order.
HintMove FindHint(const Model& m);

// Shows a move as Next Move shows it: the run slides to its target and back, a King that leaves
// the table by itself flashes. The table is left as it was.
void ShowHint(Model& m, Screen& screen, const HintMove& h);

// What the Next Move button does: finds the next move, shows it, moves the cursor past it
// (back to the start when there is none). The table is left as it was.
void NextMove(Model& m, Screen& screen);
