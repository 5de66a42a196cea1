// The tables already searched, by key: open addressing that grows while memory allows. Emptied
// for another search, it keeps its memory, so the next search does not fault it in again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/compact_table.h"
#include "solver/huge_pages.h"

class TranspositionTable {
 public:
  explicit TranspositionTable(std::size_t maxBytes) : maxBytes_(maxBytes) {}

  enum class Insert { Added, Present, Full };

  // Adds the key; Full when it would take more memory than allowed.
  Insert Add(const TableKey& key) {
    if (WantsToGrow() && !Grow() && !FitsWithoutGrowing()) return Insert::Full;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = key.a & mask;; i = (i + 1) & mask) {
      TableKey& slot = slots_[i];
      if (slot.a == 0 && slot.b == 0) {
        slot = key;
        ++used_;
        return Insert::Added;
      }
      if (slot == key) return Insert::Present;
    }
  }

  // Whether Add can take one more new key without answering Full.
  bool HasRoom() const { return !WantsToGrow() || CanGrow() || FitsWithoutGrowing(); }

  // Asks the memory for the key's slot ahead of an Add or Contains.
  void Prefetch(const TableKey& key) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[key.a & (slots_.size() - 1)]);
  }

  bool Contains(const TableKey& key) const {
    if (slots_.empty()) return false;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = key.a & mask;; i = (i + 1) & mask) {
      const TableKey& slot = slots_[i];
      if (slot == key) return true;
      if (slot.a == 0 && slot.b == 0) return false;
    }
  }

  // Empties the table; what it holds and counts starts again as when it was made.
  void Reset() {
    if (slots_.capacity() > spare_.capacity()) slots_.swap(spare_);
    slots_.clear();
    used_ = 0;
  }

  void SetMaxBytes(std::size_t maxBytes) { maxBytes_ = maxBytes; }

  // Calls each(key) for every key held.
  template <typename Each>
  void ForEach(Each each) const {
    for (const TableKey& key : slots_) {
      if (key.a != 0 || key.b != 0) each(key);
    }
  }

  // Empties the table and gives its memory back.
  void Release() {
    Slots().swap(slots_);
    Slots().swap(spare_);
    used_ = 0;
  }

  // The slots in use: buffers kept from before count only once a search grows into them.
  std::size_t Bytes() const { return slots_.size() * sizeof(TableKey); }
  std::size_t Size() const { return used_; }

 private:
  // Past three quarters full the table grows; where memory does not allow it, it fills on up to
  // fifteen sixteenths.
  bool WantsToGrow() const { return slots_.empty() || (used_ + 1) * 4 > slots_.size() * 3; }
  bool FitsWithoutGrowing() const {
    return !slots_.empty() && (used_ + 1) * 16 <= slots_.size() * 15;
  }

  std::size_t NextSize() const {
    return slots_.empty() ? (std::size_t{1} << 16) : slots_.size() * 2;
  }
  // The old slots stay until the new ones are filled.
  bool CanGrow() const { return (NextSize() + slots_.size()) * sizeof(TableKey) <= maxBytes_; }

  bool Grow() {
    if (!CanGrow()) return false;
    const std::size_t next = NextSize();
    // The new slots go into the spare buffer when it is large enough; the old ones become it.
    Slots old;
    old.swap(spare_);
    old.assign(next, TableKey{});
    old.swap(slots_);
    const std::size_t mask = next - 1;
    for (const TableKey& key : old) {
      if (key.a == 0 && key.b == 0) continue;
      std::size_t i = key.a & mask;
      while (slots_[i].a != 0 || slots_[i].b != 0) i = (i + 1) & mask;
      slots_[i] = key;
    }
    spare_.swap(old);
    return true;
  }

  std::size_t maxBytes_;
  using Slots = std::vector<TableKey, HugePageAllocator<TableKey>>;
  Slots slots_;
  Slots spare_;
  std::size_t used_ = 0;
};
