// The seeded generator that makes every deal reproducible from its game number.
#pragma once

#include <cstdint>

#include "model/model.h"

// A game number the program picks lies in 1..kGameNumberLimit - 1; one the player types may
// also be kGameNumberLimit itself.
constexpr int32_t kGameNumberLimit = 99999;

// ShuffleSeed := milliseconds since midnight UTC.
void SeedFromClock(Model& m);

// Advances ShuffleSeed and returns it as a fraction in [0, 1).
double NextRandom(Model& m);

// An integer from lo to hi - 1 (lo < hi), drawn with NextRandom.
int32_t PickInRange(Model& m, int32_t lo, int32_t hi);

// DealOrder[s..n-1] := a shuffle of the card indices s..n-1; entries below s are untouched.
void ShuffleDealOrder(Model& m, int s, int n);

// Every deal routine runs this before it shuffles: picks a GameNumber from the clock when it is
// 0, then seeds the generator with GameNumber, so the deal depends on kind, variant and number.
void GameNumberStep(Model& m);
