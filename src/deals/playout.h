// Quick play-outs: a greedy player with a little chance in it plays a deal to its end, and how
// far it got says how forgiving the deal is.
#pragma once

#include <cstdint>

#include "model/model.h"

// Plays the table to a win or a standstill with the engine's own moves: cards to the
// foundations first, then moves that turn a card up or build in suit, otherwise the stock or a
// random legal move. The same seed plays the same game. Returns how far it got: the share of
// the cards that must leave their piles for a win that left them (1 for a won game).
double PlayOut(const Model& table, uint64_t seed);
