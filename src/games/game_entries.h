// The games the program deals: one row per menu entry. New game, the menu, the tools, the saved
// table's check and the tests all read this table, so a game is registered here and nowhere else.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "games/deals.h"
#include "model/model.h"

// One entry of the game menu: its caption as shown, the menu item's object name, its name as a
// sentence writes it ("Sol 3", for the status bar and the statistics), the letter of the caption
// that is its menu mnemonic (unique in the menu: the variant's digit where that is enough; 0 for
// a game outside the menu), the game kind and variant it deals, and the routine that deals them.
struct GameEntry {
  const char* Caption;
  const char* Name;
  const char* PlainName;
  char Mnemonic;
  int32_t Kind;
  int32_t Variant;
  void (*Deal)(Model& m);
};

// The game entries in menu order; their number follows from the rows.
inline constexpr auto kGameEntries = std::to_array<GameEntry>({
    {"S o l   3", "Sol1", "Sol 3", '3', kSol, 3, DealSol},
    {"S o l   2", "Sol21", "Sol 2", '2', kSol, 2, DealSol},
    {"S o l   1", "Sol11", "Sol 1", '1', kSol, 1, DealSol},
    {"S o l   D o u b l e", "SolDouble1", "Sol Double", 'D', kSolDouble, 1, DealSolDouble},
    {"FreeCell   4", "Freecell1", "FreeCell 4", 'F', kFreeCell, 4, DealFreeCell},
    {"FreeCell   3", "FreeCell31", "FreeCell 3", 'C', kFreeCell, 3, DealFreeCell},
    {"Napoleon  -  Easy", "NAPOLEON1", "Napoleon Easy", 'y', kNapoleon, 0, DealNapoleon},
    {"Napoleon", "NAPOLEON2", "Napoleon", 'N', kNapoleon, 1, DealNapoleon},
    {"F o u r   3", "Four1", "Four 3", 'o', kFour, 3, DealFour},
    {"F o u r   2", "Four21", "Four 2", 'u', kFour, 2, DealFour},
    {"Spider   4", "Spider1", "Spider 4", 'S', kSpider, 4, DealSpider},
    {"Spider   2", "Spider21", "Spider 2", 'i', kSpider, 2, DealSpider},
    {"Spider   1", "Spider11", "Spider 1", 'r', kSpider, 1, DealSpider},
    {"Easthaven", "Easthaven1", "Easthaven", 'E', kEasthaven, 0, DealEasthaven},
    {"Grape", "GRAPE1", "Grape", 'G', kGrape, 1, DealGrape},
    {"Pyramid   13", "Pyramid131", "Pyramid 13", 'P', kPyramid13, 1, DealPyramid13},
    {"Pyramid   +1 -1", "Pyramid111", "Pyramid +1 -1", 'm', kPyramidPlusMinus, 1,
     DealPyramidPlusMinus},
});

// Adds a game that is dealt but not offered in the menu (a test's own game): dealing, the saved
// table's check and everything else that finds an entry by kind and variant know it from then
// on; the menu, the statistics and the tools' lists show only kGameEntries. Call it before any
// table is dealt, from one thread.
void RegisterGame(const GameEntry& entry);

// The entry that deals kind and variant (a menu entry, else a registered game), or nullptr when
// no entry does.
const GameEntry* FindGameEntry(int32_t kind, int32_t variant);

// The entry whose object name is name (a menu entry, else a registered game), or nullptr.
const GameEntry* FindGameEntryNamed(std::string_view name);

// The position of the entry that deals kind and variant in kGameEntries, or -1.
int EntryIndex(int32_t kind, int32_t variant);
