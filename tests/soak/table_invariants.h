// What must hold of any table after any complete player action: every card in exactly one place,
// piles and sprites in step, the history counters in range and the title true to the counters.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/model.h"

// Where each pile's first card lies, taken right after the deal: Top and Count change in play,
// the first-card place never does.
struct PileOrigins {
  std::array<int32_t, kPileTableSize> FirstCardTop{};
};

PileOrigins RecordPileOrigins(const Model& m);

// Lists every broken invariant (empty when the table is sound).
std::vector<std::string> CheckTable(const Model& m, const PileOrigins& origins);

// True when the two tables show the same game: cards, piles, rules, faces and sprite places.
// Counters, the title, the hint cursor and stacking numbers are not compared.
bool SameTable(const Model& a, const Model& b, std::string* difference = nullptr);
