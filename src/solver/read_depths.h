// A depth-first search over a game with a waste read only from the top down
// (SolverRules::dugPile) reads that pile's cards only as the cards above them leave. A table it
// has searched through without reading below the top d cards there is lost with any cards at all
// below them: it keeps the table by the key of every other pile and those d cards (DugHashes),
// and a table is found searched through when it holds, over whatever lies below, the top cards
// of a table kept so. Which depths to try comes from here: for the rest of a table's key, a bit
// for every depth some table was kept at. Many tables share a slot, which costs only a probe more.
// Bits are only ever added, without locks: two searches sharing their keys share this too.
#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/compact_table.h"
#include "solver/huge_pages.h"

class ReadDepths {
 public:
  // Depths of 63 and more share the last bit.
  static constexpr int kLastBit = 63;

  // Its slots are made at the first Add: most searches end long before.
  ReadDepths() = default;
  ReadDepths(const ReadDepths&) = delete;
  ReadDepths& operator=(const ReadDepths&) = delete;

  // Bit d (d < kLastBit) for a table kept at depth d with that rest of its key; bit kLastBit for
  // depths from kLastBit on.
  uint64_t Depths(const KeySum& rest) const {
    if (slots_.empty()) return 0;
    uint64_t& slot = const_cast<uint64_t&>(slots_[SlotOf(rest)]);
    return std::atomic_ref<uint64_t>(slot).load(std::memory_order_relaxed);
  }

  void Prefetch(const KeySum& rest) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[SlotOf(rest)]);
  }

  // Makes the slots, if not yet made: before two threads share it.
  void Make() {
    if (slots_.empty()) slots_.assign(kSlots, 0);
  }

  void Add(const KeySum& rest, int depth) {
    Make();
    const uint64_t bit = uint64_t{1} << (depth < kLastBit ? depth : kLastBit);
    std::atomic_ref<uint64_t>(slots_[SlotOf(rest)]).fetch_or(bit, std::memory_order_relaxed);
  }

  // Adds every bit of `other`'s.
  void AddAll(const ReadDepths& other) {
    if (other.slots_.empty()) return;
    Make();
    for (std::size_t i = 0; i < kSlots; ++i) {
      const uint64_t bits = other.slots_[i];
      if (bits != 0) std::atomic_ref<uint64_t>(slots_[i]).fetch_or(bits, std::memory_order_relaxed);
    }
  }

  // Gives its memory back: it holds nothing again.
  void Release() { decltype(slots_)().swap(slots_); }

  std::size_t Bytes() const { return slots_.size() * sizeof(uint64_t); }

  // The depths to try for a table with `count` cards on the dug pile, lowest first: calls
  // found(depth) for each, and stops at the first that answers true. Returns that depth, or -1.
  template <typename Found>
  static int FirstFound(uint64_t depths, int count, Found found) {
    const uint64_t upTo = count < kLastBit ? (uint64_t{2} << count) - 1 : ~uint64_t{0};
    for (uint64_t left = depths & upTo; left != 0; left &= left - 1) {
      const int d = std::countr_zero(left);
      if (d < kLastBit) {
        if (found(d)) return d;
        continue;
      }
      for (int deep = kLastBit; deep <= count; ++deep) {
        if (found(deep)) return deep;
      }
    }
    return -1;
  }

 private:
  static constexpr std::size_t kSlots = std::size_t{1} << 19;  // 4 MiB, two huge pages
  static std::size_t SlotOf(const KeySum& rest) { return (rest.b ^ (rest.b >> 29)) & (kSlots - 1); }

  std::vector<uint64_t, HugePageAllocator<uint64_t>> slots_;
};
