// The text form of a dealt table that tools/dealdump prints; maintainers and bug reports rely
// on it, so its lines keep their shape.
#pragma once

#include <string>

#include "model/model.h"

// One item a line: the game line, piles 1..PileCount, the Reserve, rules 0..PileCount,
// placeholders 0..9 and the suits of cards 1..104.
std::string DealDumpText(const Model& m);
