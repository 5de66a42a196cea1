// The game commands of the menu and the tool bar, as functions over the model.
#pragma once

#include <array>
#include <cstdint>

#include "model/model.h"
#include "model/screen.h"

// One entry of the game menu: its caption as shown, the menu item's object name, and the game
// kind and variant it deals.
struct GameEntry {
  const char* Caption;
  const char* Name;
  int32_t Kind;
  int32_t Variant;
};

// The seventeen game entries in menu order.
extern const std::array<GameEntry, 17> kGameEntries;

// The entry that deals kind and variant, or nullptr when no menu entry does.
const GameEntry* FindGameEntry(int32_t kind, int32_t variant);

// A game entry: a fresh number for the entry's kind and variant.
void ChooseGame(Model& m, Screen& screen, const GameEntry& entry);

// New: a fresh number for the same kind and variant.
void New1Click(Model& m, Screen& screen);

// Restart Game: the same deal again from the start.
void RestartGame1Click(Model& m, Screen& screen);
