// The keys of the tables two depth-first searches on one table have searched through, shared, so
// that neither enters a table the other is done with (depth_first.h). Made once at its full size,
// its pages given by the kernel as they are first touched; without locks: a slot is taken by its
// first half and read once its second half is written.
#pragma once

#include <sys/mman.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>

#include "solver/compact_table.h"
#include "solver/read_depths.h"
#include "solver/transposition_table.h"

class SharedKeys {
 public:
  // The most slots that fit in maxBytes, a power of two; none when the memory is not to be had
  // (Made tells).
  explicit SharedKeys(std::size_t maxBytes) {
    std::size_t slots = std::size_t{1} << 16;
    while (slots * 2 * sizeof(Slot) <= maxBytes) slots *= 2;
    void* p = mmap(nullptr, slots * sizeof(Slot), PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return;
    bytes_ = slots * sizeof(Slot);
    madvise(p, bytes_, MADV_HUGEPAGE);  // a hint: the keys are probed at random
    slots_ = static_cast<Slot*>(p);     // zero-filled, as every slot starts
    mask_ = slots - 1;
    // Filled past fifteen sixteenths, a probe walks too long; the searches count their keys in
    // batches, so a margin is left for what they have not told yet.
    most_ = slots / 16 * 15 - kUntold;
  }
  ~SharedKeys() {
    if (slots_ != nullptr) munmap(slots_, bytes_);
  }
  bool Made() const { return slots_ != nullptr; }

  // Has the kernel give every page now, a huge page at a time, rather than as the searches first
  // touch them: it may stop to gather free memory for a huge page, and a search waiting on that
  // would stand still. Stops early, with false, once `stop` says so.
  template <typename Stop>
  bool FaultIn(Stop stop) {
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    constexpr std::size_t kPage = 4096;
    auto* bytes = reinterpret_cast<volatile unsigned char*>(slots_);
    for (std::size_t at = 0; at < bytes_; at += kHugePage) {
      if (stop()) return false;
      for (std::size_t page = at; page < at + kHugePage && page < bytes_; page += kPage) {
        bytes[page] = 0;
      }
    }
    return true;
  }
  SharedKeys(const SharedKeys&) = delete;
  SharedKeys& operator=(const SharedKeys&) = delete;

  // What searches may have added, all together, before they tell the table how many: each tells
  // at least every 256 keys.
  static constexpr std::size_t kUntold = 4096;

  TranspositionTable::Insert Add(const TableKey& key) {
    const TableKey k = Stored(key);
    for (std::size_t i = k.a & mask_;; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      uint64_t a = First(slot).load(std::memory_order_acquire);
      if (a == 0) {
        if (First(slot).compare_exchange_strong(a, k.a, std::memory_order_acq_rel)) {
          Second(slot).store(k.b, std::memory_order_release);
          return TranspositionTable::Insert::Added;
        }
        // Taken by the other search just now: `a` is what it wrote.
      }
      if (a == k.a && SecondHalf(slot) == k.b) return TranspositionTable::Insert::Present;
    }
  }

  bool Contains(const TableKey& key) {
    const TableKey k = Stored(key);
    for (std::size_t i = k.a & mask_;; i = (i + 1) & mask_) {
      Slot& slot = slots_[i];
      const uint64_t a = First(slot).load(std::memory_order_acquire);
      if (a == 0) return false;
      if (a == k.a && SecondHalf(slot) == k.b) return true;
    }
  }

  void Prefetch(const TableKey& key) const { __builtin_prefetch(&slots_[key.a & mask_]); }

  // The depths the searches kept tables at, in a game with a waste read from the top down.
  ReadDepths& Depths() { return depths_; }

  // Counts keys a search has added since it last told.
  void Told(std::size_t added) { used_.fetch_add(added, std::memory_order_relaxed); }
  bool HasRoom() const { return used_.load(std::memory_order_relaxed) < most_; }
  std::size_t Bytes() const { return bytes_ + depths_.Bytes(); }

 private:
  // Plain words in the mapped memory, each read and written as an atomic.
  struct Slot {
    uint64_t a;
    uint64_t b;
  };
  static_assert(sizeof(Slot) == 16 && std::atomic_ref<uint64_t>::is_always_lock_free);
  static std::atomic_ref<uint64_t> First(Slot& slot) { return std::atomic_ref<uint64_t>(slot.a); }
  static std::atomic_ref<uint64_t> Second(Slot& slot) { return std::atomic_ref<uint64_t>(slot.b); }

  // Neither half of a stored key is 0, which marks a slot not yet written: a key with a 0 half
  // is kept as if that half were 1 (two keys that differ only so count as one table, as rare as
  // any two tables sharing a key).
  static TableKey Stored(const TableKey& key) {
    return {key.a != 0 ? key.a : 1, key.b != 0 ? key.b : 1};
  }

  // The second half of a slot whose first half is written: the other search writes it next.
  static uint64_t SecondHalf(Slot& slot) {
    uint64_t b = Second(slot).load(std::memory_order_acquire);
    while (b == 0) {
      std::this_thread::yield();
      b = Second(slot).load(std::memory_order_acquire);
    }
    return b;
  }

  Slot* slots_ = nullptr;
  std::size_t bytes_ = 0;
  std::size_t mask_ = 0;
  std::size_t most_ = 0;
  std::atomic<std::size_t> used_{0};
  ReadDepths depths_;
};
