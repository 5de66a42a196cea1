// The fields that pack two numbers into one, packed and unpacked only here: a positive
// DealLink is waste * 100 + cards (a stock dealing up to `cards` at a time onto pile `waste`),
// and the From of the undo record of a pair taken away is first * 100 + second (the piles its
// two cards came from; a plain move's From is a pile number, never above 100).
#pragma once

#include <cstdint>

constexpr int32_t kPackBase = 100;

struct StockDeal {
  int32_t Waste = 0;
  int32_t Cards = 0;
};

constexpr int32_t StockDealLink(int32_t waste, int32_t cards) { return waste * kPackBase + cards; }

// For a positive DealLink.
constexpr StockDeal StockDealOf(int32_t dealLink) {
  return {dealLink / kPackBase, dealLink % kPackBase};
}

constexpr int32_t PairRecordFrom(int32_t first, int32_t second) {
  return first * kPackBase + second;
}

constexpr bool IsPairRecordFrom(int64_t from) { return from > kPackBase; }

struct PairSources {
  int64_t First = 0;
  int64_t Second = 0;
};

constexpr PairSources PairSourcesOf(int64_t from) { return {from / kPackBase, from % kPackBase}; }
