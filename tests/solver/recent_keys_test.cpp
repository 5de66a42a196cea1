// The recent keys answer only for keys kept, and only once started: a key they wrongly held would
// make a search pass over a table it never searched.
#include "solver/recent_keys.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(RecentKeys, HoldOnlyTheNewestKeyKeptInItsSlotOnceStarted) {
  RecentKeys recent;
  const TableKey key{0x1234, 0x5678ULL << 20};
  recent.Keep(key);
  EXPECT_FALSE(recent.Holds(key)) << "not started: nothing is kept";

  recent.Start();
  recent.Keep(key);
  EXPECT_TRUE(recent.Holds(key));
  // Same slot, other key: the first half differs, then the second outside the slot's bits.
  const TableKey sameSlot[] = {{0x4321, key.b}, {key.a, key.b | 1}, {key.a, key.b | (1ULL << 63)}};
  for (const TableKey& other : sameSlot) EXPECT_FALSE(recent.Holds(other));
  recent.Keep(sameSlot[0]);
  EXPECT_TRUE(recent.Holds(sameSlot[0]));
  EXPECT_FALSE(recent.Holds(key)) << "the newer key took the slot";

  recent.Clear();
  EXPECT_FALSE(recent.Holds(sameSlot[0]));
}

}  // namespace
