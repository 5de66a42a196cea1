// Reading the arguments of the command-line tools: whole numbers, and a deal as KIND VARIANT
// NUMBER.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "games/game_entries.h"
#include "games/generator.h"

// True when text is a decimal number and nothing else; then value holds it.
inline bool ParseNumber(const char* text, int32_t& value) {
  const char* end = text + std::strlen(text);
  const auto [at, error] = std::from_chars(text, end, value);
  return error == std::errc() && at == end && at != text;
}

// KIND VARIANT NUMBER of a deal: a pair of the game table and a game number 0..99999 (0: the
// program picks one). True when all three are sound.
inline bool ParseDeal(char** args, int32_t& kind, int32_t& variant, int32_t& number) {
  return ParseNumber(args[0], kind) && ParseNumber(args[1], variant) &&
         ParseNumber(args[2], number) && number >= 0 && number <= kGameNumberLimit &&
         FindGameEntry(kind, variant) != nullptr;
}

// The pairs ParseDeal takes, a line each, for a usage text.
inline void PrintDealPairs(std::FILE* out) {
  for (const GameEntry& entry : kGameEntries) {
    std::fprintf(out, "  %d %d  %s\n", entry.Kind, entry.Variant, entry.Caption);
  }
}
