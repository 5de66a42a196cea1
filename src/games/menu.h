// The game commands of the menu and the tool bar, as functions over the model.
#pragma once

#include "games/game_entries.h"
#include "model/model.h"
#include "model/screen.h"

// A game entry: a fresh number for the entry's kind and variant.
void ChooseGame(Model& m, Screen& screen, const GameEntry& entry);

// A game entry dealt with a given number (a proven winnable one).
void ChooseGameNumber(Model& m, Screen& screen, const GameEntry& entry, int32_t number);

// New: a fresh number for the same kind and variant.
void New1Click(Model& m, Screen& screen);

// Restart Game: the same deal again from the start.
void RestartGame1Click(Model& m, Screen& screen);
