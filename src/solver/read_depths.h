// A depth-first search over a game with a waste read only from the top down
// (SolverRules::dugPile) reads that pile's cards only as the cards above them leave. A table it
// has searched through without reading below the top d cards there is lost with any cards at all
// below them: it keeps the table by the key of every other pile and those d cards (DugHashes),
// and a table is found searched through when it holds, over whatever lies below, the top cards
// of a table kept so. Which depths to try comes from here: for the rest of a table's key and its
// top cards there, a bit for every depth some table was kept at. Many tables share a word, which
// costs only probes more. Bits are only ever added, without locks: two searches sharing their keys
// share this too.
#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/compact_table.h"
#include "solver/huge_pages.h"

// The identities of the top three cards of the dug pile, top first, 0 where there is none.
struct DugTops {
  uint8_t card[3] = {};
};

class ReadDepths {
 public:
  // Depths of 63 and more share the last bit.
  static constexpr int kLastBit = 63;

  ReadDepths() = default;
  ReadDepths(const ReadDepths&) = delete;
  ReadDepths& operator=(const ReadDepths&) = delete;

  // Bit d (d < kLastBit) for a table kept at depth d with that rest of its key and, as far down
  // as d reaches, those top cards; bit kLastBit for depths from kLastBit on. Some bits may stand
  // for other tables.
  uint64_t Depths(const KeySum& rest, const DugTops& tops) const {
    if (lines_.empty()) return 0;
    Line& line = const_cast<Line&>(lines_[LineOf(rest, tops)]);
    return (Load(line.word[0]) & kShallow) | (Load(line.word[WordOf(tops)]) & ~kShallow);
  }

  void Prefetch(const KeySum& rest, const DugTops& tops) const {
    if (!lines_.empty()) __builtin_prefetch(&lines_[LineOf(rest, tops)]);
  }

  // Makes its memory, if not made yet: at the first Add, or before two threads share it (most
  // searches end long before they keep a table).
  void Make() {
    if (lines_.empty()) lines_.assign(kLines, Line{});
  }

  void Add(const KeySum& rest, const DugTops& tops, int depth) {
    Make();
    const uint64_t bit = uint64_t{1} << (depth < kLastBit ? depth : kLastBit);
    Line& line = lines_[LineOf(rest, tops)];
    std::atomic_ref<uint64_t>((bit & kShallow) != 0 ? line.word[0] : line.word[WordOf(tops)])
        .fetch_or(bit, std::memory_order_relaxed);
  }

  // Adds every bit of `other`'s.
  void AddAll(const ReadDepths& other) {
    if (other.lines_.empty()) return;
    Make();
    for (std::size_t i = 0; i < kLines; ++i) {
      for (int w = 0; w < kWords; ++w) {
        const uint64_t bits = other.lines_[i].word[w];
        if (bits != 0) {
          std::atomic_ref<uint64_t>(lines_[i].word[w]).fetch_or(bits, std::memory_order_relaxed);
        }
      }
    }
  }

  // Gives its memory back: it holds nothing again.
  void Release() { decltype(lines_)().swap(lines_); }

  std::size_t Bytes() const { return lines_.size() * sizeof(Line); }

  // Calls each(depth) for every depth in `depths` that a table with `count` cards on the dug pile
  // may be kept at, lowest first.
  template <typename Each>
  static void ForEachDepth(uint64_t depths, int count, Each each) {
    const uint64_t upTo = count < kLastBit ? (uint64_t{2} << count) - 1 : ~uint64_t{0};
    for (uint64_t left = depths & upTo; left != 0; left &= left - 1) {
      const int d = std::countr_zero(left);
      if (d < kLastBit) {
        each(d);
        continue;
      }
      for (int deep = kLastBit; deep <= count; ++deep) each(deep);
    }
  }

 private:
  // A line of the cache for a table's rest and top card, a table being kept with its top card
  // (none at depth 0, on an empty pile). Its first word holds depths up to 2, the others deeper
  // ones, in the word the second and third cards pick: tables that differ there do not try them.
  static constexpr int kWords = 8;
  struct alignas(64) Line {
    uint64_t word[kWords] = {};
  };
  static constexpr uint64_t kShallow = 0b111;
  static constexpr std::size_t kLines = std::size_t{1} << 17;  // 8 MiB, four huge pages

  static std::size_t LineOf(const KeySum& rest, const DugTops& tops) {
    const uint64_t h = (rest.b + tops.card[0]) * 0x9e3779b97f4a7c15ULL;
    return (h ^ (h >> 31)) & (kLines - 1);
  }
  static int WordOf(const DugTops& tops) {
    return 1 + static_cast<int>((tops.card[1] * 131u + tops.card[2]) % (kWords - 1));
  }
  static uint64_t Load(uint64_t& word) {
    return std::atomic_ref<uint64_t>(word).load(std::memory_order_relaxed);
  }

  std::vector<Line, HugePageAllocator<Line>> lines_;
};
