#include "solver/solver_rules.h"

#include <algorithm>

#include "engine/moves.h"
#include "engine/piles.h"
#include "engine/relations.h"
#include "games/won.h"
#include "model/packed_fields.h"
#include "solver/stuck_card.h"

namespace {

// The stock s whose placeholder lets an empty stock turn its waste back: the first pile lying
// exactly on a visible stock-click placeholder without the no-entry sign, as a press finds it.
void MarkRecyclableStocks(const Model& m, SolverRules& r) {
  const int panels = std::clamp(m.PanelCount, 0, kPlaceholderCount);
  for (int i = 0; i < panels; ++i) {
    const Placeholder& panel = m.Placeholders[i];
    if (!panel.Visible || !panel.StockClick ||
        (m.PlaceholderFlags[i] & kPlaceholderNoRecycle) != 0) {
      continue;
    }
    for (int s = 1; s <= r.piles; ++s) {
      if (m.PileRules[s].Left == panel.Left && m.PileRules[s].Top == panel.Top) {
        if (m.PileRules[s].DealLink > 0) r.pile[s].recyclable = true;
        break;
      }
    }
  }
}

// Piles with the same rules that nothing names (no BlockMask, DealLink or, while it holds cards,
// the Reserve's deal) are interchangeable: a table and the same table with their contents swapped
// win alike. A stock that deals onto the first empty pile of a set names none of the set: with
// two of them swapped, its card lands on the other empty pile, which is the same table swapped
// again. Such piles go together only with piles of the same sets. The group number of every
// pile, 0 for none.
std::array<uint8_t, kSolverPiles> InterchangeableGroups(const Model& m, const SolverRules& r,
                                                        bool reserveEmpty) {
  std::array<uint8_t, kSolverPiles> group{};
  uint64_t named = 0;
  std::array<int32_t, kSolverPiles> emptyPileSets{};  // the sets a stock fills, per stock
  for (int p = 1; p <= r.piles; ++p) {
    const PileRule& rule = m.PileRules[p];
    named |= r.pile[p].blockMask;
    if (r.pile[p].waste != 0) named |= uint64_t{1} << r.pile[p].waste;
    if (rule.DealLink != 0) named |= uint64_t{1} << p;
    if (rule.DealLink < 0) {
      emptyPileSets[p] = static_cast<int32_t>(-static_cast<int64_t>(rule.DealLink));
    }
  }
  const auto sameSets = [&](int p, int q) {
    for (const int32_t set : emptyPileSets) {
      if (HasPileBit(set, p) != HasPileBit(set, q)) return false;
    }
    return true;
  };
  for (int p = 1; p <= r.reserveDeal && p <= r.piles && !reserveEmpty; ++p) {
    named |= uint64_t{1} << p;
  }
  uint8_t groups = 0;
  for (int p = 1; p <= r.piles; ++p) {
    if ((named >> p) & 1 || group[p] != 0) continue;
    const PileRule& a = m.PileRules[p];
    for (int q = p + 1; q <= r.piles; ++q) {
      const PileRule& b = m.PileRules[q];
      const bool same = !((named >> q) & 1) && group[q] == 0 && a.RunMask == b.RunMask &&
                        a.BuildMask == b.BuildMask && a.BlockMask == b.BlockMask &&
                        a.EmptyRanks == b.EmptyRanks && a.MaxPick == b.MaxPick &&
                        a.MaxOnEmpty == b.MaxOnEmpty && a.Capacity == b.Capacity &&
                        a.DealLink == b.DealLink && r.pile[p].foundation == r.pile[q].foundation &&
                        ((r.clearMask >> p) & 1) == ((r.clearMask >> q) & 1) && sameSets(p, q);
      if (!same) continue;
      if (group[p] == 0) group[p] = ++groups;
      group[q] = group[p];
    }
  }
  return group;
}

// A pile that alone takes cards, none of which can leave it for another pile (the Pyramid
// +1 -1 waste): only its top card can ever matter.
void MarkSinks(SolverRules& r) {
  for (int p = 1; p <= r.piles; ++p) {
    bool alone = !((r.clearMask >> p) & 1);
    for (int b = 1; b <= r.piles && alone; ++b) {
      alone = b == p || (r.pile[b].buildMask == 0 && r.pile[b].emptyRanks == 0);
      if (r.pile[b].waste == p && r.pile[b].recyclable) alone = false;
    }
    r.pile[p].topOnly = alone;
  }
}

// The first stock that deals onto a waste of its own and turns it back without end, when the
// presses touch nothing but the two piles: no pile or Deal lays cards on either, nothing drops
// onto the waste, neither pile is blocked or blocks another, and autoplay (which could take a
// card from the waste between presses) is off.
void MarkStockCycle(SolverRules& r) {
  if (r.autoplay) return;
  for (int s = 1; s <= r.piles; ++s) {
    const int w = r.pile[s].waste;
    if (!r.pile[s].recyclable || w == 0 || r.pile[s].dealCards < 1 || s <= r.reserveDeal ||
        w <= r.reserveDeal || s >= 32 || w >= 32) {
      continue;
    }
    bool alone = r.pile[w].buildMask == 0 && r.pile[w].emptyRanks == 0 && !r.pile[w].foundation &&
                 r.pile[s].blockMask == 0 && r.pile[w].blockMask == 0;
    for (int p = 1; p <= r.piles && alone; ++p) {
      const uint32_t named = (1u << s) | (1u << w);
      const int32_t other = r.pile[p].dealLink;
      const int32_t set = other < 0 ? static_cast<int32_t>(-static_cast<int64_t>(other)) : 0;
      const int otherWaste = r.pile[p].waste;
      alone = (r.pile[p].blockMask & named) == 0 &&
              (p == s || (otherWaste != w && otherWaste != s)) && !HasPileBit(set, s) &&
              !HasPileBit(set, w);
    }
    if (!alone) continue;
    r.cycleStock = s;
    r.cycleWaste = w;
    r.cycleDeal = r.pile[s].dealCards;
    return;
  }
}

// The waste read only from the top down (SolverRules::dugPile), read after the game facts. A
// foundation move that cannot hurt is told by every card in play: games with foundations have
// none (without them, autoplay moves nothing).
void MarkDugPile(SolverRules& r) {
  if (r.foundations || r.spiderSuits) return;
  for (int s = 1; s <= r.piles; ++s) {
    const int w = r.pile[s].waste;
    if (r.pile[s].dealLink <= 0 || r.pile[s].recyclable || w == 0 || w <= r.reserveDeal) continue;
    const SolverPile& waste = r.pile[w];
    // In a game of pairs a drop on the waste takes its top away with the card dropped.
    const bool laidOn = waste.buildMask != 0 && !(r.pyramidPairs && w != r.pyramidCell);
    bool alone = !laidOn && waste.emptyRanks == 0 && waste.maxPick == 1 &&
                 waste.capacity >= r.cards && !waste.topOnly && ((r.clearMask >> w) & 1) == 0;
    for (int p = 1; p <= r.piles && alone; ++p) {
      const int32_t link = r.pile[p].dealLink;
      const int32_t set = link < 0 ? static_cast<int32_t>(-static_cast<int64_t>(link)) : 0;
      alone = ((uint64_t{r.pile[p].blockMask} >> w) & 1) == 0 && (p == s || r.pile[p].waste != w) &&
              !HasPileBit(set, w);
    }
    if (alone) {
      r.dugPile = w;
      return;
    }
  }
}

}  // namespace

SolverRules ReadSolverRules(const Model& m) {
  SolverRules r;
  r.piles = GamePiles(m);
  for (int p = 1; p < kPileTableSize; ++p) {
    for (int j = 1; j <= CountOf(m, p); ++j) r.cards = std::max(r.cards, CardIdOf(SlotOf(m, p, j)));
  }
  r.autoplay = m.AutoplayOn;
  for (int c = 1; c <= kMaxCardId; ++c) {
    r.rank[c] = static_cast<uint8_t>(RankOf(m, c));
    for (int t = 1; t <= kMaxCardId; ++t) {
      r.relation[c][t] = static_cast<uint8_t>(CardRelation(m, c, t));
    }
  }
  // Cards of one rank that relate alike to every card, in the relations some pile reads, play
  // alike (two decks' twins, and the suits of a game that only counts ranks).
  int32_t read = 0;
  for (int p = 1; p < kPileTableSize; ++p) {
    read |= m.PileRules[p].RunMask | m.PileRules[p].BuildMask;
  }
  const auto alikeAgainst = [&](int c, int d, int t) {
    return ((r.relation[c][t] ^ r.relation[d][t]) & read) == 0 &&
           ((r.relation[t][c] ^ r.relation[t][d]) & read) == 0;
  };
  for (int c = 1; c <= kMaxCardId; ++c) {
    r.identity[c] = static_cast<uint8_t>(c);
    for (int d = 1; d < c; ++d) {
      bool alike = r.rank[c] == r.rank[d];
      for (int t = 1; t <= kMaxCardId && alike; ++t) alike = alikeAgainst(c, d, t);
      if (alike) {
        r.identity[c] = r.identity[d];
        break;
      }
    }
  }

  r.identityIsId = true;
  for (int c = 1; c <= r.cards; ++c) r.identityIsId &= r.identity[c] == c;

  const uint64_t clear = PilesToClear(m);
  if ((clear >> kReservePile) & 1) r.clearMask |= 1;
  for (int p = 1; p <= r.piles; ++p) {
    if ((clear >> p) & 1) r.clearMask |= uint64_t{1} << p;
    const PileRule& rule = m.PileRules[p];
    SolverPile& sp = r.pile[p];
    sp.runMask = rule.RunMask;
    sp.buildMask = rule.BuildMask;
    // A BlockMask that is not positive as a signed number blocks nothing.
    if (rule.BlockMask > 0) {
      for (int k = 1; k <= r.piles; ++k) {
        if (HasPileBit(rule.BlockMask, k)) sp.blockMask |= 1u << k;
      }
    }
    sp.emptyRanks = rule.EmptyRanks;
    sp.maxPick = rule.MaxPick;
    sp.maxOnEmpty = rule.MaxOnEmpty;
    sp.capacity = rule.Capacity;
    sp.dealLink = rule.DealLink;
    if (rule.DealLink > 0) {
      const StockDeal deal = StockDealOf(rule.DealLink);
      sp.dealCards = static_cast<uint8_t>(std::clamp(deal.Cards, 0, 255));
      if (deal.Waste >= 1 && deal.Waste <= r.piles && deal.Waste != p) {
        sp.waste = static_cast<uint8_t>(deal.Waste);
      }
    }
    sp.foundation = IsFoundation(m, p);
    r.foundations |= sp.foundation;
  }
  // A foundation move from a waste that is dealt onto several cards at a time changes which
  // cards the next pass through the stock offers, so it may hurt.
  for (int s = 1; s <= r.piles; ++s) {
    if (r.pile[s].waste != 0 && r.pile[s].dealCards > 1) r.pile[r.pile[s].waste].safeSource = false;
  }
  r.pile[0].safeSource = false;
  MarkRecyclableStocks(m, r);
  MarkSinks(r);

  // The game facts, read from what the game adds to its pile rules as the engine reads them.
  const GameRule& game = m.Game;
  if (HasLiftLimit(m)) {
    r.liftLimit = true;
    r.liftFirst = game.LiftFirst;
    r.liftLast = game.LiftLast;
    r.emptyColumnFirst = game.EmptyTargetFirst;
    r.emptyColumnLast = game.EmptyTargetLast;
  }
  if (RemovesPairs(m) && IsGamePile(m, game.PairDiscard)) {
    r.pyramidPairs = true;
    r.pyramidCell = game.PairCell;
    r.pairDiscard = game.PairDiscard;
    r.pairSum = game.AddedRankSum;
    r.aloneRank = game.AddedAloneRank;
    r.pile[game.PairDiscard].hashed = false;
  }
  r.spiderSuits = game.RemovesFinishedSuits;
  r.reserveDeal = std::min(game.DealRow, r.piles);
  r.reserveNeedsFullRow = game.DealNeedsFullRow;

  MarkStockCycle(r);  // after the game facts: a Deal may lay cards on the stock or its waste
  MarkDugPile(r);

  // The natural moves leave out only moves off foundations and runs moved off the card they go
  // on with (IsSideways), which needs runs of more than one card outside FreeCell.
  for (int p = 1; p <= r.piles && !r.liftLimit; ++p) {
    if (r.pile[p].maxPick > 1) r.sidewaysPossible = true;
  }
  r.naturalIsEveryMove = !r.foundations && !r.sidewaysPossible;
  int foundationPiles = 0;
  int buildPiles = 0;
  for (int p = 1; p <= r.piles; ++p) {
    const SolverPile& rule = r.pile[p];
    foundationPiles += rule.foundation;
    buildPiles += !rule.foundation && rule.buildMask != 0 && rule.capacity >= 2;
  }
  r.foundationsKeepCards = foundationPiles > 0 && buildPiles <= foundationPiles;

  int32_t anyBuild = 0;
  for (int p = 1; p <= r.piles; ++p) anyBuild |= r.pile[p].buildMask;
  for (int c = 1; c <= kMaxCardId; ++c) {
    DropTargets& targets = r.dropTargets[c];
    for (int t = 1; t <= kMaxCardId && targets.count != DropTargets::kAny; ++t) {
      if ((r.relation[c][t] & anyBuild) == 0) continue;
      if (targets.count == DropTargets::kMost) {
        targets.count = DropTargets::kAny;
      } else {
        targets.card[targets.count++] = static_cast<uint8_t>(t);
      }
    }
  }
  for (int c = 1; c <= kMaxCardId; ++c) {
    for (int b = 1; b <= kMaxCardId; ++b) {
      for (int p = 1; p <= r.piles; ++p) {
        // A pile of one card never holds a card on another.
        if (!r.pile[p].foundation && r.pile[p].capacity >= 2 &&
            (r.relation[b][c] & r.pile[p].buildMask) != 0) {
          r.builders[c].set(b);
          break;
        }
      }
    }
  }
  for (int f = 1; f <= r.piles; ++f) {
    if (!r.pile[f].foundation) continue;
    for (int c = 1; c <= kMaxCardId; ++c) {
      if (HasRankBit(r.pile[f].emptyRanks, r.rank[c])) r.foundationFirst.set(c);
      for (int t = 1; t <= kMaxCardId; ++t) {
        if ((r.relation[c][t] & r.pile[f].buildMask) != 0) r.foundationNext[t].set(c);
      }
    }
  }
  const auto groups = InterchangeableGroups(m, r, /*reserveEmpty=*/false);
  const auto groupsOnceDealt = InterchangeableGroups(m, r, /*reserveEmpty=*/true);
  for (int p = 0; p < kSolverPiles; ++p) {
    r.pile[p].group = groups[p];
    r.pile[p].groupOnceDealt = groupsOnceDealt[p];
  }
  r.movesStayOnTheirPiles = !r.autoplay && !r.pyramidPairs;
  for (int p = 1; p <= r.piles; ++p) r.movesStayOnTheirPiles &= r.pile[p].blockMask == 0;
  ReadCardNeeds(r);
  return r;
}
