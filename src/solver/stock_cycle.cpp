#include "solver/stock_cycle.h"

#include <algorithm>
#include <bitset>

#include "solver/taken_back.h"

SolverMove StockPress(const CompactTable& t, const SolverRules& r) {
  const auto s = static_cast<uint8_t>(r.cycleStock);
  const auto w = static_cast<uint8_t>(r.cycleWaste);
  if (t.Count(s) > 0) {
    return {SolverMove::Kind::Stock, s, w, static_cast<uint8_t>(std::min(r.cycleDeal, t.Count(s)))};
  }
  return {SolverMove::Kind::Recycle, s, w, static_cast<uint8_t>(std::min(t.Count(w), 255))};
}

namespace {

bool IsPress(const SolverRules& r, const SolverMove& m) {
  return (m.kind == SolverMove::Kind::Stock || m.kind == SolverMove::Kind::Recycle) &&
         m.from == r.cycleStock;
}

}  // namespace

void SearchPlays(const CompactTable& t, const SolverRules& r, std::vector<Play>& out, MoveSet set,
                 std::vector<SolverMove>& scratch, uint32_t focus) {
  out.clear();
  scratch.clear();
  LegalMoves(t, r, scratch, set);
  if (set != MoveSet::kEvery) {
    std::erase_if(scratch, [&](const SolverMove& m) { return IsSideways(t, r, m); });
  }
  if (focus != 0) {
    std::erase_if(scratch, [&](const SolverMove& m) { return !FollowsTakenBack(r, focus, m); });
  }
  if (const SolverMove* safe = SafeMove(t, r, scratch)) {
    out.push_back({*safe, 0});
    return;
  }
  for (const SolverMove& m : scratch) {
    if (r.cycleStock == 0 || !IsPress(r, m)) out.push_back({m, 0});
  }
  if (r.cycleStock == 0) return;
  const int s = r.cycleStock;
  const int w = r.cycleWaste;
  const int cards = t.Count(s) + t.Count(w);
  if (cards == 0) return;
  // Press until the cycle stands where it stood before: every card it can offer has shown.
  std::bitset<kMaxCardId + 1> stood;
  stood.set(t.Count(w));
  CompactTable at = t;
  for (int presses = 1; presses <= 255; ++presses) {
    ApplyMove(at, r, StockPress(at, r));
    if (stood.test(at.Count(w))) break;
    stood.set(at.Count(w));
    if (at.Count(w) == 0) continue;
    scratch.clear();
    LegalMoves(at, r, scratch, set, w);
    for (const SolverMove& m : scratch) {
      if (FollowsTakenBack(r, focus, m)) out.push_back({m, static_cast<uint8_t>(presses)});
    }
  }
}

void ApplyPlay(CompactTable& t, const SolverRules& r, const Play& play) {
  for (int i = 0; i < play.presses; ++i) ApplyMove(t, r, StockPress(t, r));
  ApplyMove(t, r, play.move);
}

void AppendPlay(CompactTable& t, const SolverRules& r, const Play& play,
                std::vector<SolverMove>& line) {
  for (int i = 0; i < play.presses; ++i) {
    const SolverMove press = StockPress(t, r);
    line.push_back(press);
    ApplyMove(t, r, press);
  }
  line.push_back(play.move);
  ApplyMove(t, r, play.move);
}
