#include "games/generator.h"

#include <chrono>
#include <utility>

namespace {
constexpr uint32_t kMultiplier = 134775813;  // 0x08088405
constexpr int64_t kMillisecondsPerDay = 86'400'000;
}  // namespace

void SeedFromClock(Model& m) {
  using namespace std::chrono;
  // The system clock counts Unix time, whose days start at midnight UTC.
  const int64_t ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  m.ShuffleSeed =
      static_cast<uint32_t>((ms % kMillisecondsPerDay + kMillisecondsPerDay) % kMillisecondsPerDay);
}

double NextRandom(Model& m) {
  m.ShuffleSeed = m.ShuffleSeed * kMultiplier + 1;  // wraps mod 2^32
  return m.ShuffleSeed / 4294967296.0;
}

int32_t PickInRange(Model& m, int32_t lo, int32_t hi) {
  NextRandom(m);
  // The exact form of lo + trunc(fraction * (hi - lo)): a double product would round for wide
  // ranges.
  const uint64_t span = static_cast<uint32_t>(hi - lo);
  return lo + static_cast<int32_t>((uint64_t{m.ShuffleSeed} * span) >> 32);
}

void ShuffleDealOrder(Model& m, int s, int n) {
  for (int i = s; i < n; ++i) m.DealOrder[i] = i;
  // The draw stops short of n - 1, so the last entry moves only when i reaches it.
  for (int i = s; i < n; ++i) std::swap(m.DealOrder[i], m.DealOrder[PickInRange(m, s, n - 1)]);
}

void GameNumberStep(Model& m) {
  if (m.GameNumber == 0) {
    SeedFromClock(m);
    m.GameNumber = PickInRange(m, 1, kGameNumberLimit);
  }
  m.ShuffleSeed = static_cast<uint32_t>(m.GameNumber);
}
