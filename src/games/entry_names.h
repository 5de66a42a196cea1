// The names of the menu entries as a sentence writes them ("Sol 3", not the menu's spaced-out
// "S o l   3"): for the status bar and the statistics.
#pragma once

#include "games/game_entries.h"

// The plain name of one of kGameEntries.
const char* PlainName(const GameEntry& entry);

// The position of the entry that deals kind and variant in kGameEntries, or -1.
int EntryIndex(int32_t kind, int32_t variant);
