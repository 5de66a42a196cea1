// How each game is played, in the player's words: the text of the How to Play window, one entry
// per game kind, written from the rule records its deal routine sets.
#pragma once

#include <array>
#include <cstdint>

struct KindRules {
  int32_t Kind;
  const char* Name;        // the game as players call it: "Sol", "Pyramid +1 -1"
  const char* Aim;         // what to do and when the game is won
  const char* Layout;      // what the deal puts where
  const char* Moves;       // which cards and runs move, and where they may go
  const char* EmptyPiles;  // what an empty pile takes
  const char* Stock;       // the stock or reserve and how often it is gone through; "" if none
  const char* Deal;        // the Deal command; "" where the game has none
  const char* Variants;    // how the menu's entries of this kind differ; "" for a single entry
  const char* Tips;
};

// The ten kinds in the order the game menu first lists them.
extern const std::array<KindRules, 10> kKindRules;

// The rules of a game kind, or nullptr for a kind no menu entry deals.
const KindRules* RulesForKind(int32_t kind);
