#include "deals/playout.h"

#include <algorithm>
#include <vector>

#include "engine/piles.h"
#include "engine/relations.h"
#include "games/won.h"
#include "solver/replay.h"

namespace {

constexpr int kMaxSteps = 600;
// Without a card gone home or turned up in this many steps the play-out has stalled.
constexpr int kStallSteps = 120;
constexpr int kMaxRecycles = 3;

// A small generator of its own: play-outs give the same result on every platform.
class Chance {
 public:
  explicit Chance(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<uint32_t>(state_ >> 32);
  }
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint64_t state_;
};

struct Candidate {
  SolverMove move;
  int gain = 0;
};

// Every drop of a liftable run the rules take, with how far it takes the game.
std::vector<Candidate> Drops(const Model& m) {
  std::vector<Candidate> drops;
  for (int s = 1; s <= GamePiles(m); ++s) {
    if (IsFoundation(m, s)) continue;  // what went home stays there
    const int count = CountOf(m, s);
    for (int j = 1; j <= count; ++j) {
      const int32_t first = SlotOf(m, s, j);
      if (first <= 0) continue;
      const RunSelection run = RunUnder(m, first);
      if (CheckPickUp(m, run) != PickUp::Run || run.SelCount != count - j + 1) continue;
      const int n = run.SelCount;
      for (int t = 1; t <= GamePiles(m); ++t) {
        if (IsOwnPileDrop(m, s, t, first) || !PileAccepts(m, t, first, n) ||
            !GameDropCheck(m, s, t, n)) {
          continue;
        }
        int gain = 0;
        if (IsFoundation(m, t) || RemovesPairs(m)) gain += 4;
        if (j > 1 && SlotOf(m, s, j - 1) < 0) gain += 2;
        if (j == 1 && !IsFoundation(m, s)) gain += 1;  // an empty pile to build on
        // A whole column to an empty pile changes nothing; a lone card may free others.
        if (CountOf(m, t) == 0 && j == 1 && count > 1) gain = -1;
        if (CountOf(m, t) > 0 && (CardRelation(m, first, TopOf(m, t)) & RelDownSuit) != 0) {
          gain += 1;
        }
        drops.push_back({{SolverMove::Kind::Move, static_cast<uint8_t>(s), static_cast<uint8_t>(t),
                          static_cast<uint8_t>(n)},
                         gain});
      }
    }
  }
  return drops;
}

int CardsToClear(const Model& m) {
  const uint64_t piles = PilesToClear(m);
  int cards = 0;
  for (int p = 0; p < kPileTableSize && p < 64; ++p) {
    if ((piles >> p) & 1) cards += CountOf(m, p);
  }
  return cards;
}

int FaceDownCards(const Model& m) {
  int cards = 0;
  for (int p = 1; p <= GamePiles(m); ++p) {
    for (int j = 1; j <= CountOf(m, p); ++j) cards += SlotOf(m, p, j) < 0 ? 1 : 0;
  }
  return cards;
}

std::vector<SolverMove> StockPresses(const Model& m) {
  std::vector<SolverMove> presses;
  for (int p = 1; p <= GamePiles(m); ++p) {
    if (m.PileRules[p].DealLink == 0) continue;
    if (TopOf(m, p) < 0) {
      presses.push_back({SolverMove::Kind::Stock, static_cast<uint8_t>(p), 0, 0});
    } else if (CountOf(m, p) == 0) {
      presses.push_back({SolverMove::Kind::Recycle, static_cast<uint8_t>(p), 0, 0});
    }
  }
  return presses;
}

}  // namespace

double PlayOut(const Model& table, uint64_t seed) {
  Model m = table;
  SilentScreen screen;
  Chance chance(seed);
  const int start = CardsToClear(m);
  if (start == 0) return 1;
  int recycles = 0;
  int fewest = start;  // the fewest cards left to clear on the way
  int sinceProgress = 0;
  int progress = start + FaceDownCards(m);
  SolverMove last{};
  for (int step = 0; step < kMaxSteps && sinceProgress < kStallSteps; ++step) {
    if (GameIsWon(m)) return 1;
    std::vector<Candidate> drops = Drops(m);
    // Not straight back where the last move came from.
    std::erase_if(drops, [&last](const Candidate& c) {
      return last.kind == SolverMove::Kind::Move && c.move.from == last.to &&
             c.move.to == last.from && c.gain <= 0;
    });
    int best = -1;
    for (const Candidate& c : drops) best = std::max(best, c.gain);
    std::vector<SolverMove> presses = StockPresses(m);
    std::erase_if(presses, [recycles](const SolverMove& p) {
      return p.kind == SolverMove::Kind::Recycle && recycles >= kMaxRecycles;
    });

    std::vector<SolverMove> choice;
    if (best >= 4 || (best > 0 && chance.Below(4) != 0)) {
      for (const Candidate& c : drops) {
        if (c.gain == best) choice.push_back(c.move);
      }
    } else if (!presses.empty() && chance.Below(4) != 0) {
      choice = presses;
    } else {
      for (const Candidate& c : drops) {
        if (c.gain >= 0) choice.push_back(c.move);
      }
      if (choice.empty()) choice = presses;
      if (choice.empty()) {
        for (const Candidate& c : drops) choice.push_back(c.move);
      }
      // A row from the Reserve now and then, and whenever nothing else is left.
      if (CountOf(m, kReservePile) > 0 && (choice.empty() || chance.Below(3) == 0)) {
        choice = {{SolverMove::Kind::Deal, 0, 0, 0}};
      }
    }
    if (choice.empty()) break;
    const SolverMove move =
        choice[static_cast<size_t>(chance.Below(static_cast<int>(choice.size())))];
    if (!PlaySolverMove(m, screen, move)) break;
    if (move.kind == SolverMove::Kind::Recycle) ++recycles;
    last = move;
    fewest = std::min(fewest, CardsToClear(m));
    const int now = CardsToClear(m) + FaceDownCards(m);
    if (now < progress) {
      progress = now;
      sinceProgress = 0;
    } else {
      ++sinceProgress;
    }
  }
  if (GameIsWon(m)) return 1;
  return static_cast<double>(start - fewest) / start;
}
