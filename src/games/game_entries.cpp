#include "games/game_entries.h"

const GameEntry* FindGameEntry(int32_t kind, int32_t variant) {
  for (const GameEntry& entry : kGameEntries) {
    if (entry.Kind == kind && entry.Variant == variant) return &entry;
  }
  return nullptr;
}
