// The checks a decoded table must pass before it replaces the one in play.
#pragma once

#include <string>

#include "model/model.h"

// "" when every value of m that later serves as an index, a count or a pile reference is in
// range: a known game kind and variant, counts within their tables, card ranks and suits, each
// card id within CardCount and in at most one slot, cards only on the game's piles and the
// Reserve, stock links and history records naming real piles, coordinates that cannot
// overflow. Else which check failed, in words. Checks only what the state file stores.
std::string StateRefusal(const Model& m);
