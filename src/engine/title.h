// The title text on TITLOS: game, number and move counter.
#pragma once

#include "model/model.h"

// Counts one move (MoveCount + 1), restarts the hint search and rewrites the title text:
// GameTitle + "  Ò  # " + GameNumber + " Ò Moves = " + MoveCount.
void UpdateTitle(Model& m);
