// Whether the table is won. The original announces no win; we recognise one so the window, the
// statistics and the solver can all ask the same question.
#pragma once

#include <cstdint>

#include "model/model.h"

// The piles that must be empty for the game to be won, bit p for pile p (pile 50, the Reserve,
// is bit 50): every pile that is not a foundation in games that build foundations (so every
// card has gone home), every pile in Spider (every suit has been taken off), or piles
// 1..m.Game.ClearToWin where the game names them (the Pyramids: the pyramid is cleared; the
// stock, the waste, the cell and the discard pile may still hold cards).
uint64_t PilesToClear(const Model& m);

// True when every pile of PilesToClear is empty and the table holds a game.
bool GameIsWon(const Model& m);
