// The keys on a search's line hold exactly what was added and not removed, through removals amid
// runs of keys that share their slots and through growth.
#include "solver/line_keys.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

TEST(LineKeys, HoldExactlyTheKeysAddedAndNotRemoved) {
  std::mt19937_64 random(11);
  for (const int spread : {4, 64, 100'000}) {
    SCOPED_TRACE(spread);
    // Few distinct slots make long runs of keys, where a removal moves others back.
    std::vector<TableKey> pool;
    for (int i = 0; i < 600; ++i) {
      pool.push_back({random() | 1, random() % static_cast<uint64_t>(spread)});
    }
    LineKeys line;
    std::set<std::pair<uint64_t, uint64_t>> held;
    for (int step = 0; step < 20'000; ++step) {
      const TableKey& key = pool[random() % pool.size()];
      if (random() % 3 != 0) {
        line.Add(key);
        held.insert({key.a, key.b});
      } else {
        line.Remove(key);
        held.erase({key.a, key.b});
      }
      if (step % 97 == 0) {
        for (const TableKey& k : pool) {
          ASSERT_EQ(line.Contains(k), held.contains({k.a, k.b})) << "step " << step;
        }
      }
    }
  }
}

}  // namespace
