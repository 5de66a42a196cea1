#include "solver/taken_back.h"

namespace {

constexpr uint32_t kTakenBack = 1u << 24;

uint16_t FoundationOf(uint32_t focus) { return focus & 0xfff; }
uint16_t PileOf(uint32_t focus) { return (focus >> 12) & 0xfff; }

}  // namespace

uint32_t TakenBackFocus(const SolverRules& r, const CompactTable& after, const SolverMove& move) {
  if (move.kind != SolverMove::Kind::Move || !r.pile[move.from].foundation ||
      r.pile[move.to].foundation || !r.movesStayOnTheirPiles) {
    return 0;
  }
  // Moves swap with the move that took a card back only when they stay on their own piles. Two
  // tables that share a key may hold the card taken back on different piles of one group:
  // naming the piles by number would let one stand for the other with other moves.
  return kTakenBack | PileDescriptor(after, r, move.from) |
         uint32_t{PileDescriptor(after, r, move.to)} << 12;
}

bool FollowsTakenBack(const SolverRules& r, uint32_t focus, const CompactTable& t,
                      const SolverMove& move) {
  if (focus == 0) return true;
  switch (move.kind) {
    case SolverMove::Kind::Deal:
      return true;  // lays cards on many piles, the card's own among them
    case SolverMove::Kind::Stock:
      // A stock that fills the first empty pile of a set may fill the card's pile.
      if (r.pile[move.from].dealLink < 0) return true;
      break;
    case SolverMove::Kind::Move:
      if (r.pile[move.from].foundation && !r.pile[move.to].foundation) return true;
      break;
    default:
      break;
  }
  // Every pile named like the focus's piles: where twin cards top two piles, both.
  for (const int p : {int{move.from}, int{move.to}}) {
    const uint16_t named = PileDescriptor(t, r, p);
    if (named == FoundationOf(focus) || named == PileOf(focus)) return true;
  }
  return false;
}

bool MovesCardTakenBack(const SolverRules& r, uint32_t focus, const CompactTable& t,
                        const SolverMove& move) {
  return focus != 0 && move.kind == SolverMove::Kind::Move &&
         PileDescriptor(t, r, move.from) == PileOf(focus);
}

TableKey TakenBackKey(TableKey key, uint32_t focus) {
  if (focus == 0) return key;
  uint64_t h = (uint64_t{focus} + 0x9e3779b97f4a7c15ULL) * 0xff51afd7ed558ccdULL;
  h ^= h >> 32;
  key.a ^= h;
  key.b += h * 0xc4ceb9fe1a85ec53ULL + 1;
  if (key.a == 0 && key.b == 0) key.a = 1;
  return key;
}
