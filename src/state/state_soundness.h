// The checks a decoded table must pass before it replaces the one in play.
#pragma once

#include "model/model.h"

// True when every value of m that later serves as an index, a count or a pile reference is in
// range: a known game kind and variant, counts within their tables, card ranks and suits, each
// card id within CardCount and in at most one slot, cards only on the game's piles and the
// Reserve, stock links and history records naming real piles, coordinates that cannot
// overflow. Checks only what the state file stores.
bool StateIsSound(const Model& m);
