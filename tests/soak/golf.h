// Golf, a game the menu does not offer, made of one deal routine and one row: the proof that a
// game is data the engine reads. Seven columns of five cards face up; the other cards lie in a
// stock that deals one at a time onto the waste, which is the foundation and starts with one.
// A column's top card goes onto the waste when it is one rank above or below the waste's top,
// whatever its suit, an Ace and a King not being neighbours. Won when every card is on the
// waste.
#pragma once

#include "games/game_entries.h"

constexpr int32_t kGolfKind = 11;
constexpr int kGolfColumns = 7;
constexpr int kGolfStock = 8;
constexpr int kGolfWaste = 9;

void DealGolf(Model& m);

inline constexpr GameEntry kGolfEntry{"Golf", "Golf1", "Golf", 0, kGolfKind, 1, DealGolf};
