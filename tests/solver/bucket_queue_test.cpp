// The best-first look's queue gives its tables in the order a heap of (promise, table) would:
// the most promising first, the newest of equal promise first, also when promises come far
// outside the range seen so far and tables are taken between pushes.
#include "solver/bucket_queue.h"

#include <gtest/gtest.h>

#include <queue>
#include <random>
#include <utility>

namespace {

TEST(BucketQueue, GivesTablesInTheOrderOfAHeap) {
  BucketQueue queue;
  std::priority_queue<std::pair<int, uint32_t>> heap;
  std::mt19937 random(9);
  uint32_t next = 0;
  int popped = 0;
  for (int round = 0; round < 40; ++round) {
    // Each round its own spread of promises: narrow, then now and then far below or above.
    const int centre = static_cast<int>(random() % 4000) - 2000 - (round % 7 == 3 ? 30000 : 0);
    for (int i = 0; i < 300; ++i) {
      const int promise = centre + static_cast<int>(random() % 41) - 20;
      queue.Push(promise, next);
      heap.push({promise, next});
      ++next;
    }
    for (int i = 0; i < 200 && !heap.empty(); ++i) {
      ASSERT_FALSE(queue.Empty());
      ASSERT_EQ(queue.Pop(), heap.top().second) << "round " << round << ", take " << i;
      heap.pop();
      ++popped;
    }
    EXPECT_EQ(queue.Size(), heap.size());
  }
  while (!heap.empty()) {
    ASSERT_EQ(queue.Pop(), heap.top().second);
    heap.pop();
  }
  EXPECT_TRUE(queue.Empty());
  EXPECT_GT(queue.Bytes(), 0u);
}

}  // namespace
