#include "games/game_entries.h"

const GameEntry* FindGameEntry(int32_t kind, int32_t variant) {
  for (const GameEntry& entry : kGameEntries) {
    if (entry.Kind == kind && entry.Variant == variant) return &entry;
  }
  return nullptr;
}

int EntryIndex(int32_t kind, int32_t variant) {
  const GameEntry* entry = FindGameEntry(kind, variant);
  return entry == nullptr ? -1 : static_cast<int>(entry - kGameEntries.data());
}
