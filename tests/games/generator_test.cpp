/*
 * Pins the random steps, the game number step and the shuffle to exact values, so that one number
 * keeps giving one deal order. Draws seeds a model directly and collects picks, while
 * DealOrderPrefix goes from a game number through GameNumberStep to the shuffle. SeedBefore runs
 * the generator backwards, which lets a test force the smallest or the largest next step.
 */
#include "games/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

std::vector<int32_t> Draws(uint32_t seed, int count, int32_t lo, int32_t hi) {
  Model m;
  m.ShuffleSeed = seed;
  std::vector<int32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(PickInRange(m, lo, hi));
  return out;
}

std::vector<int32_t> DealOrderPrefix(int32_t number, size_t count) {
  Model m;
  m.GameNumber = number;
  // Must come before the shuffle, because it copies the game number into the seed that the shuffle
  // draws from.
  GameNumberStep(m);
  ShuffleDealOrder(m, 0, 52);
  return {m.DealOrder.begin(), m.DealOrder.begin() + count};
}

// The seed whose next step gives `next`: the multiplier is odd, so the step can be undone.
uint32_t SeedBefore(uint32_t next) {
  const uint32_t a = 134775813;
  // An odd number is its own inverse modulo 8, so three bits are right at the start; then 6, 12,
  // 24 and 48, which covers the word after four rounds.
  uint32_t inverse = a;  // Newton's iteration doubles the correct low bits each round
  for (int i = 0; i < 5; ++i) inverse *= 2 - a * inverse;
  // Unsigned wraparound keeps this modulo 2^32: for next = 134775814 it is a * inverse = 1.
  return (next - 1) * inverse;
}

}  // namespace

TEST(Generator, GameNumberOneGivesTheKnownSeeds) {
  Model m;
  m.GameNumber = 1;
  GameNumberStep(m);
  EXPECT_EQ(m.ShuffleSeed, 1u);
  const double first = NextRandom(m);
  EXPECT_EQ(m.ShuffleSeed, 134775814u);
  EXPECT_DOUBLE_EQ(first, 134775814 / 4294967296.0);
  NextRandom(m);
  EXPECT_EQ(m.ShuffleSeed, 3698175007u);
  NextRandom(m);
  EXPECT_EQ(m.ShuffleSeed, 870078620u);
}

TEST(Generator, KnownShufflesOfGameNumbers) {
  EXPECT_EQ(Draws(1, 10, 0, 51), (std::vector<int32_t>{1, 43, 10, 13, 34, 16, 8, 18, 21, 4}));
  EXPECT_EQ(DealOrderPrefix(1, 12),
            (std::vector<int32_t>{31, 37, 10, 3, 9, 16, 8, 40, 23, 34, 50, 13}));
  EXPECT_EQ(Draws(12345, 5, 0, 51), (std::vector<int32_t>{19, 14, 4, 28, 32}));
  EXPECT_EQ(DealOrderPrefix(12345, 6), (std::vector<int32_t>{19, 8, 25, 29, 7, 17}));
}

TEST(Generator, PickInRangeReachesBothEndsButNeverHi) {
  ASSERT_EQ(Draws(SeedBefore(0xFFFFFFFFu), 1, 0, 1)[0], 0);
  EXPECT_EQ(Draws(SeedBefore(0), 1, 1, kGameNumberLimit)[0], 1);
  EXPECT_EQ(Draws(SeedBefore(0xFFFFFFFFu), 1, 1, kGameNumberLimit)[0], 99998);
  // A wide range stays exact where a double product would round up to hi.
  EXPECT_EQ(Draws(SeedBefore(0xFFFFFFFFu), 1, 0, 0x7FFFFFFF)[0], 0x7FFFFFFE);
}

TEST(Generator, GameNumberStepPicksOnlyWhenNoneIsSet) {
  Model m;
  m.GameNumber = 0;
  GameNumberStep(m);
  EXPECT_GE(m.GameNumber, 1);
  EXPECT_LE(m.GameNumber, 99998);
  EXPECT_EQ(m.ShuffleSeed, static_cast<uint32_t>(m.GameNumber));

  m.GameNumber = kGameNumberLimit;
  GameNumberStep(m);
  EXPECT_EQ(m.GameNumber, kGameNumberLimit);
  EXPECT_EQ(m.ShuffleSeed, 99999u);
}

TEST(Generator, SeedFromClockIsMillisecondsOfTheDay) {
  Model m;
  // Starts above the bound, so a seed left untouched would fail.
  m.ShuffleSeed = 0xFFFFFFFFu;
  SeedFromClock(m);
  EXPECT_LT(m.ShuffleSeed, 86'400'000u);
}

TEST(Generator, ShuffleKeepsEntriesBelowItsStartAndPermutesTheRest) {
  Model m;
  // The marker lies outside the values 4 to 51 that the shuffle writes, so a stray write shows.
  m.DealOrder.fill(-7);
  m.ShuffleSeed = 4711;
  ShuffleDealOrder(m, 4, 52);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m.DealOrder[i], -7);
  std::vector<int32_t> rest(m.DealOrder.begin() + 4, m.DealOrder.begin() + 52);
  std::sort(rest.begin(), rest.end());
  std::vector<int32_t> expected(48);
  std::iota(expected.begin(), expected.end(), 4);
  EXPECT_EQ(rest, expected);
  EXPECT_EQ(m.DealOrder[52], -7);
}
