#include "games/game_entries.h"

#include <deque>

namespace {

// A deque: the entries found stay where they are when another is added.
std::deque<GameEntry>& RegisteredGames() {
  static std::deque<GameEntry> games;
  return games;
}

}  // namespace

void RegisterGame(const GameEntry& entry) { RegisteredGames().push_back(entry); }

const GameEntry* FindGameEntry(int32_t kind, int32_t variant) {
  for (const GameEntry& entry : kGameEntries) {
    if (entry.Kind == kind && entry.Variant == variant) return &entry;
  }
  for (const GameEntry& entry : RegisteredGames()) {
    if (entry.Kind == kind && entry.Variant == variant) return &entry;
  }
  return nullptr;
}

const GameEntry* FindGameEntryNamed(std::string_view name) {
  for (const GameEntry& entry : kGameEntries) {
    if (name == entry.Name) return &entry;
  }
  for (const GameEntry& entry : RegisteredGames()) {
    if (name == entry.Name) return &entry;
  }
  return nullptr;
}

int EntryIndex(int32_t kind, int32_t variant) {
  for (size_t i = 0; i < kGameEntries.size(); ++i) {
    if (kGameEntries[i].Kind == kind && kGameEntries[i].Variant == variant) {
      return static_cast<int>(i);
    }
  }
  return -1;
}
