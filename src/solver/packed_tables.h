// The best-first search's tables, each packed into the bytes its game uses: the play that led to
// it and from which table, the piles' starts and the cards. A CompactTable has room for every
// game's piles and two decks; a one-deck game's table packs into half of that, so the search
// keeps twice as many tables in the same memory and the kernel clears half as many fresh pages.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "solver/compact_table.h"
#include "solver/huge_pages.h"
#include "solver/solver_rules.h"
#include "solver/stock_cycle.h"

class PackedTables {
 public:
  static constexpr uint32_t kNoParent = UINT32_MAX;

  // Empties the store for tables of the game with no more cards than `root` (cards only ever
  // leave a table). The memory is kept.
  void Start(const SolverRules& rules, const CompactTable& root) {
    piles_ = rules.piles;
    cards_ = root.start[kSolverPiles];
    stride_ = kHead + piles_ + 2 + cards_;
    bytes_.clear();
  }

  std::size_t Size() const { return bytes_.size() / stride_; }
  // The bytes one table takes.
  std::size_t Stride() const { return stride_; }

  // What the tables take counted as if the store had grown by doubling from nothing, as it does
  // (the memory it kept from an earlier search is not counted), and whether the next Push doubles
  // it, adding as much again.
  std::size_t GrownBytes() const {
    const std::size_t size = Size();
    return (size == 0 ? 0 : std::bit_ceil(size)) * stride_;
  }
  bool DoublesOnNextPush() const { return GrownBytes() == bytes_.size(); }

  void Push(const CompactTable& t, uint32_t parent, const Play& play) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + stride_);
    uint8_t* out = &bytes_[at];
    std::memcpy(out, &parent, sizeof parent);
    std::memcpy(out + sizeof parent, &play, sizeof play);
    // Piles past the game's are empty: their starts are all the last one.
    std::memcpy(out + kHead, t.start.data(), piles_ + 2);
    std::memcpy(out + kHead + piles_ + 2, t.card.data(), cards_);
  }

  void Read(std::size_t i, CompactTable& t) const {
    const uint8_t* in = &bytes_[i * stride_];
    std::memcpy(t.start.data(), in + kHead, piles_ + 2);
    std::fill(t.start.begin() + piles_ + 2, t.start.end(), t.start[piles_ + 1]);
    std::memcpy(t.card.data(), in + kHead + piles_ + 2, cards_);
    std::fill(t.card.begin() + cards_, t.card.end(), uint8_t{0});
  }

  uint32_t Parent(std::size_t i) const {
    uint32_t parent = 0;
    std::memcpy(&parent, &bytes_[i * stride_], sizeof parent);
    return parent;
  }

  Play PlayOf(std::size_t i) const {
    Play play;
    std::memcpy(&play, &bytes_[i * stride_ + sizeof(uint32_t)], sizeof play);
    return play;
  }

  // The plays that led from the first table to table i, the first play first.
  std::vector<Play> PlaysTo(uint32_t i) const {
    std::vector<Play> plays;
    for (uint32_t n = i; Parent(n) != kNoParent; n = Parent(n)) plays.push_back(PlayOf(n));
    std::reverse(plays.begin(), plays.end());
    return plays;
  }

 private:
  static constexpr std::size_t kHead = sizeof(uint32_t) + sizeof(Play);
  std::size_t piles_ = 0;
  std::size_t cards_ = 0;
  std::size_t stride_ = 1;
  std::vector<uint8_t, HugePageAllocator<uint8_t>> bytes_;
};
