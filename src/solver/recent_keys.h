// Some thirty thousand keys a search has lately found among those it keeps, one to a slot, the
// newest in its slot taking it. Many tables are met again soon after they were first searched (two
// moves made in either order lead to one table), and a key found here needs no probe of the large
// table of keys, which lies far out of the cache. No key is all zero (see KeyOf): an empty slot
// holds none.
#pragma once

#include <cstddef>
#include <vector>

#include "solver/compact_table.h"

class RecentKeys {
 public:
  // It holds nothing until started: most searches end within a few thousand tables, sooner than
  // the kernel gives it its pages.
  void Start() {
    if (slots_.empty()) slots_.assign(kSlots, TableKey{});
  }
  bool Holds(const TableKey& key) const { return !slots_.empty() && slots_[Slot(key)] == key; }
  void Keep(const TableKey& key) {
    if (!slots_.empty()) slots_[Slot(key)] = key;
  }
  void Clear() {
    if (!slots_.empty()) slots_.assign(kSlots, TableKey{});
  }

 private:
  static constexpr std::size_t kSlots = std::size_t{1} << 15;  // half a megabyte
  // The large tables place keys by their first half: these slots by bits of the second.
  static std::size_t Slot(const TableKey& key) { return (key.b >> 20) & (kSlots - 1); }

  std::vector<TableKey> slots_;
};
