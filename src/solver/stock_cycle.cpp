#include "solver/stock_cycle.h"

#include <algorithm>
#include <bitset>
#include <cstring>

#include "solver/taken_back.h"

SolverMove StockPress(const CompactTable& t, const SolverRules& r) {
  const auto s = static_cast<uint8_t>(r.cycleStock);
  const auto w = static_cast<uint8_t>(r.cycleWaste);
  if (t.Count(s) > 0) {
    return {SolverMove::Kind::Stock, s, w, static_cast<uint8_t>(std::min(r.cycleDeal, t.Count(s)))};
  }
  return {SolverMove::Kind::Recycle, s, w, static_cast<uint8_t>(std::min(t.Count(w), 255))};
}

void TurnCycle(CompactTable& t, const SolverRules& r) {
  const int s = r.cycleStock;
  const int w = r.cycleWaste;
  if (w != s + 1) {
    ApplyMove(t, r, StockPress(t, r));
    return;
  }
  uint8_t* cards = &t.card[t.start[s]];
  const int stock = t.Count(s);
  const int waste = t.Count(w);
  if (stock > 0) {
    // Dealt one by one from the top: the waste gets them in the reverse order, face up.
    const int n = std::min(r.cycleDeal, stock);
    uint8_t dealt[kMaxCardId];
    for (int i = 0; i < n; ++i) dealt[i] = cards[stock - 1 - i] & ~kFaceDown;
    std::memmove(cards + stock - n, cards + stock, waste);
    std::memcpy(cards + stock - n + waste, dealt, n);
    t.start[w] = static_cast<uint8_t>(t.start[w] - n);
  } else {
    // The waste turned over: its bottom card is the stock's top.
    std::reverse(cards, cards + waste);
    for (int i = 0; i < waste; ++i) cards[i] |= kFaceDown;
    t.start[w] = static_cast<uint8_t>(t.start[w] + waste);
  }
}

namespace {

bool IsPress(const SolverRules& r, const SolverMove& m) {
  return (m.kind == SolverMove::Kind::Stock || m.kind == SolverMove::Kind::Recycle) &&
         m.from == r.cycleStock;
}

}  // namespace

void SearchPlays(const CompactTable& t, const SolverRules& r, std::vector<Play>& out, MoveSet set,
                 std::vector<SolverMove>& scratch, uint32_t focus, bool topsOnly) {
  out.clear();
  scratch.clear();
  LegalMoves(t, r, scratch, set);
  if (set != MoveSet::kEvery) {
    std::erase_if(scratch, [&](const SolverMove& m) { return IsSideways(t, r, m); });
  }
  if (focus != 0) {
    std::erase_if(scratch, [&](const SolverMove& m) { return !FollowsTakenBack(r, focus, t, m); });
  }
  const SolverMove* safe = SafeMove(t, r, scratch, topsOnly);
  if (safe != nullptr && MovesCardTakenBack(r, focus, t, *safe)) {
    // Nothing in play can be built on the card just taken back, and its move home would only undo
    // the take-back. It helps only by what follows from the foundations: a card taken back to be
    // built on it (a King taken back to hold a Queen taken back to hold a Jack), the card it bared
    // taken back, or another played home.
    std::erase_if(scratch, [&](const SolverMove& m) {
      return m.kind != SolverMove::Kind::Move || MovesCardTakenBack(r, focus, t, m) ||
             (!r.pile[m.from].foundation && !r.pile[m.to].foundation);
    });
  } else if (safe != nullptr) {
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
  CycleWasteMoves wasteMoves(t, r, set);
  for (int presses = 1; presses <= 255; ++presses) {
    TurnCycle(at, r);
    if (stood.test(at.Count(w))) break;
    stood.set(at.Count(w));
    if (at.Count(w) == 0) continue;
    scratch.clear();
    wasteMoves.Add(at, scratch);
    for (const SolverMove& m : scratch) {
      if (FollowsTakenBack(r, focus, at, m)) out.push_back({m, static_cast<uint8_t>(presses)});
    }
  }
}

void ApplyPlay(CompactTable& t, const SolverRules& r, const Play& play) {
  for (int i = 0; i < play.presses; ++i) TurnCycle(t, r);
  ApplyMove(t, r, play.move);
}

void AppendPlay(CompactTable& t, const SolverRules& r, const Play& play,
                std::vector<SolverMove>& line) {
  for (int i = 0; i < play.presses; ++i) {
    const SolverMove press = StockPress(t, r);
    line.push_back(press);
    TurnCycle(t, r);
  }
  line.push_back(play.move);
  ApplyMove(t, r, play.move);
}

void ExpandLine(const CompactTable& root, const SolverRules& r, const std::vector<Play>& plays,
                std::vector<SolverMove>& line) {
  CompactTable t = root;
  for (const Play& play : plays) AppendPlay(t, r, play, line);
}
