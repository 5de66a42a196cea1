// Playing a solver move on the real table with the engine's own functions: the press, the
// drop or the command a player would make, and everything play does after it.
#pragma once

#include <vector>

#include "model/model.h"
#include "model/screen.h"
#include "solver/solver.h"

// Plays the move as the player would; false (the table may be partly changed) when the engine
// refuses it. A stock press and a recycle need only the stock (From).
bool PlaySolverMove(Model& m, Screen& screen, const SolverMove& move);

// Whether the line, played on a copy of the table, is taken move by move and wins.
bool LineWins(const Model& table, const std::vector<SolverMove>& line);
