// The keys of the tables on a depth-first search's current line: a few dozen to a few thousand,
// asked for at nearly every table. Open addressing in one array that stays in the cache, where a
// node-based set allocated and hashed on every step. No key is all zero (see KeyOf): an empty
// slot holds none.
#pragma once

#include <cstddef>
#include <vector>

#include "solver/compact_table.h"

class LineKeys {
 public:
  bool Contains(const TableKey& key) const {
    for (std::size_t i = SlotOf(key);; i = (i + 1) & mask_) {
      if (slots_[i] == key) return true;
      if (Empty(slots_[i])) return false;
    }
  }

  void Add(const TableKey& key) {
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    std::size_t i = SlotOf(key);
    for (; !Empty(slots_[i]); i = (i + 1) & mask_) {
      if (slots_[i] == key) return;
    }
    slots_[i] = key;
    ++used_;
  }

  void Remove(const TableKey& key) {
    std::size_t i = SlotOf(key);
    for (; slots_[i] != key; i = (i + 1) & mask_) {
      if (Empty(slots_[i])) return;
    }
    // Keys after it in its run move back into the gap, as far as their own slots allow.
    for (std::size_t j = (i + 1) & mask_; !Empty(slots_[j]); j = (j + 1) & mask_) {
      const std::size_t home = SlotOf(slots_[j]);
      // Whether `home` lies cyclically in (i, j]: then the key cannot move to i.
      const bool stays = i <= j ? (home > i && home <= j) : (home > i || home <= j);
      if (stays) continue;
      slots_[i] = slots_[j];
      i = j;
    }
    slots_[i] = {};
    --used_;
  }

 private:
  static bool Empty(const TableKey& key) { return key.a == 0 && key.b == 0; }
  std::size_t SlotOf(const TableKey& key) const { return (key.b ^ (key.b >> 32)) & mask_; }

  void Grow() {
    std::vector<TableKey> old(slots_.size() * 2);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    used_ = 0;
    for (const TableKey& key : old) {
      if (!Empty(key)) Add(key);
    }
  }

  std::vector<TableKey> slots_ = std::vector<TableKey>(256);
  std::size_t mask_ = 255;
  std::size_t used_ = 0;
};
