#include "solver/stuck_card.h"

#include <bit>

#include "engine/piles.h"

namespace {

uint8_t IdOf(uint8_t c) { return c & static_cast<uint8_t>(~kFaceDown); }

}  // namespace

void ReadCardNeeds(SolverRules& r) {
  // Pairs taken away and finished suits leave the table by other ways than a pile.
  if (r.pyramidPairs || r.spiderSuits) return;
  // The piles whose cards stay in their order until they leave one by one from the top: no
  // stock, and no waste, whose cards go back to the stock together.
  for (int p = 1; p <= r.piles; ++p) {
    if (((r.clearMask >> p) & 1) != 0 && !r.pile[p].foundation && r.pile[p].dealLink == 0) {
      r.stuckPiles |= uint64_t{1} << p;
    }
  }
  for (int s = 1; s <= r.piles; ++s) {
    if (r.pile[s].waste != 0) r.stuckPiles &= ~(uint64_t{1} << r.pile[s].waste);
  }
  for (int c = 1; c <= kMaxCardId; ++c) {
    CardNeeds& needs = r.needs[c];
    const bool foundationFirst = r.foundationFirst.test(static_cast<std::size_t>(c));
    for (int q = 1; q <= r.piles && !foundationFirst; ++q) {
      if (!r.pile[q].foundation && HasRankBit(r.pile[q].emptyRanks, r.rank[c])) {
        needs.emptyPiles |= uint64_t{1} << q;
      }
    }
    const auto card = static_cast<std::size_t>(c);
    for (int d = 1; d <= r.cards; ++d) {
      if (!r.builders[d].test(card) && !r.foundationNext[d].test(card)) continue;
      if (needs.count == needs.card.size()) {
        needs.count = 0;  // too many ways out to look at
        break;
      }
      needs.card[needs.count++] = static_cast<uint8_t>(d);
    }
    // A card an empty foundation takes, or one with many ways out, is never stuck.
    const bool free = foundationFirst || needs.count == 0;
    if (free) needs.emptyPiles = ~uint64_t{0};
    if (!free && std::popcount(needs.emptyPiles) <= 1) r.stuckCardsPossible = true;
  }
}

namespace {

// Whether a card on pile p can never leave it: the cards under each card are walked from the
// bottom up.
bool PileHasStuckCard(const CompactTable& t, const SolverRules& r, int p) {
  if (((r.stuckPiles >> p) & 1) == 0) return false;
  const SolverPile& pile = r.pile[p];
  CardSet under;
  for (int i = t.start[p]; i < t.start[p + 1]; ++i) {
    const int c = IdOf(t.card[i]);
    const CardNeeds& needs = r.needs[c];
    const bool carried = pile.maxPick >= 2 && i > t.start[p] &&
                         (r.relation[c][IdOf(t.card[i - 1])] & pile.runMask) != 0;
    if (!carried && (needs.emptyPiles & ~(uint64_t{1} << p)) == 0) {
      bool stuck = true;
      for (int k = 0; k < needs.count && stuck; ++k) stuck = under.test(needs.card[k]);
      if (stuck) return true;
    }
    under.set(static_cast<std::size_t>(c));
  }
  return false;
}

}  // namespace

bool HasStuckCard(const CompactTable& t, const SolverRules& r) {
  if (!r.stuckCardsPossible) return false;
  for (int p = 1; p <= r.piles; ++p) {
    if (PileHasStuckCard(t, r, p)) return true;
  }
  return false;
}

bool MoveLeftStuckCard(const CompactTable& after, const SolverRules& r, const SolverMove& move) {
  if (!r.stuckCardsPossible) return false;
  switch (move.kind) {
    case SolverMove::Kind::Move:
    case SolverMove::Kind::Pair:
      return PileHasStuckCard(after, r, move.to);
    case SolverMove::Kind::Deal:
      for (int p = 1; p <= r.reserveDeal; ++p) {
        if (PileHasStuckCard(after, r, p)) return true;
      }
      return false;
    default:
      // A stock deals to its waste, or to an empty pile, where nothing lies under the card.
      return false;
  }
}
