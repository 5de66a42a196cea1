#include "games/game_entries.h"

#include <algorithm>
#include <deque>

namespace {

// A deque: the entries found stay where they are when another is added.
std::deque<GameEntry>& RegisteredGames() {
  static std::deque<GameEntry> games;
  return games;
}

// Matches the entry that deals kind and variant.
auto Deals(int32_t kind, int32_t variant) {
  return [=](const GameEntry& e) { return e.Kind == kind && e.Variant == variant; };
}

// The first menu entry, else registered game, that matches.
template <typename Match>
const GameEntry* FindEntry(Match match) {
  for (const GameEntry& entry : kGameEntries) {
    if (match(entry)) return &entry;
  }
  for (const GameEntry& entry : RegisteredGames()) {
    if (match(entry)) return &entry;
  }
  return nullptr;
}

}  // namespace

void RegisterGame(const GameEntry& entry) { RegisteredGames().push_back(entry); }

const GameEntry* FindGameEntry(int32_t kind, int32_t variant) {
  return FindEntry(Deals(kind, variant));
}

const GameEntry* FindGameEntryNamed(std::string_view name) {
  return FindEntry([=](const GameEntry& e) { return name == e.Name; });
}

int EntryIndex(int32_t kind, int32_t variant) {
  const auto it = std::ranges::find_if(kGameEntries, Deals(kind, variant));
  return it == kGameEntries.end() ? -1 : static_cast<int>(it - kGameEntries.begin());
}
