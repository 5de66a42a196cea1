// Start-up and the new-game reset.
#pragma once

#include <cstdint>
#include <functional>

#include "model/model.h"
#include "model/screen.h"

// Clears piles, rules, placeholders and history, refills the card table, deals GameKind and
// GameVariant with GameNumber (a fresh number when it is 0), counts the title and shows what
// the deal uses. A kind and variant no menu entry deals are dealt as Sol 1.
void NewGame(Model& m, Screen& screen);

// A table never dealt: the version, Pow2, and the sprites and placeholders, all hidden.
void PrepareTable(Model& m);

// A prepared table dealt with kind, variant and number (0 picks one), nothing of another game on
// it: what tools and tests deal on.
Model FreshDeal(int32_t kind, int32_t variant, int32_t number);

// What the deal routine of kind and variant adds to its pile rules (m.Game), for a table that
// was not dealt here: a restored one. The rule of Sol 1 where no entry deals kind and variant.
GameRule GameRuleOf(int32_t kind, int32_t variant);

// The start-up sequence once the window is shown: PrepareTable, the defaults (Sol 1, no game
// number), then the saved table from loadState, or a new game when it returns false.
void FormShow(Model& m, Screen& screen, const std::function<bool(Model&)>& loadState);
