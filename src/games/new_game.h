// Start-up and the new-game reset.
#pragma once

#include <functional>

#include "model/model.h"
#include "model/screen.h"

// Clears piles, rules, placeholders and history, refills the card table, deals GameKind and
// GameVariant with GameNumber (a fresh number when it is 0), counts the title and shows what
// the deal uses. A kind and variant no menu entry deals are dealt as Sol 1.
void NewGame(Model& m, Screen& screen);

// The start-up sequence once the window is shown: version, Pow2, sprites and placeholders, the
// defaults (Sol 1, no game number), then the saved table from loadState, or a new game when it
// returns false.
void FormShow(Model& m, Screen& screen, const std::function<bool(Model&)>& loadState);
