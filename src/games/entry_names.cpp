/*
 * Keeps a table of names parallel to kGameEntries and converts between an entry and its position
 * there, so the order of the two tables must stay the same.
 */
#include "games/entry_names.h"

namespace {

// In the order of kGameEntries.
constexpr const char* kPlainNames[] = {
    "Sol 3",         "Sol 2",     "Sol 1",  "Sol Double", "FreeCell 4",    "FreeCell 3",
    "Napoleon Easy", "Napoleon",  "Four 3", "Four 2",     "Spider 4",      "Spider 2",
    "Spider 1",      "Easthaven", "Grape",  "Pyramid 13", "Pyramid +1 -1",
};
// Stops the build when a row is added to one table only. It compares the counts, not the order, so
// two swapped names would still compile.
static_assert(std::size(kPlainNames) == std::tuple_size_v<decltype(kGameEntries)>);

}  // namespace

// The entry is recognised by its address, not its contents, so pass a reference into kGameEntries
// and not a copy. Spider 4 is the eleventh row, giving index 10 and kPlainNames[10].
const char* PlainName(const GameEntry& entry) {
  const auto index = &entry - kGameEntries.data();
  return index >= 0 && index < static_cast<long>(std::size(kPlainNames)) ? kPlainNames[index] : "";
}

int EntryIndex(int32_t kind, int32_t variant) {
  const GameEntry* entry = FindGameEntry(kind, variant);
  return entry == nullptr ? -1 : static_cast<int>(entry - kGameEntries.data());
}
