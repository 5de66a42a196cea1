/*
 * Answers what a press may pick up and where the run may land. Both rest on the relation between
 * two cards, a single bit that is tested against a pile's RunMask for lifting and its BuildMask
 * for dropping. A press stores its run in m.Selection; the drop test later checks that this still
 * fits the piles before trying candidates. Apart from that stored selection, the functions only
 * read the model.
 */
#include "engine/relations.h"

#include "engine/piles.h"

namespace {

// 0: same suit, 1: same colour (suits 1+2 or 3+4), 2: other colour.
int ColourDistance(int suitM, int suitT) {
  if (suitM == suitT) return 0;
  // Of two different suits from 1 to 4, just 1+2 gives 3 and just 3+4 gives 7; the mixed pairs
  // give 4, 5 or 6.
  const int sum = suitM + suitT;
  return sum == 3 || sum == 7 ? 1 : 2;
}

}  // namespace

int32_t CardRelation(const Model& m, int32_t moving, int32_t target) {
  if (moving <= 0 || target <= 0 || CardIdOf(moving) == 0 || CardIdOf(target) == 0) return 0;
  const int rankM = RankOf(m, moving);
  const int rankT = RankOf(m, target);
  const int d = ColourDistance(SuitOf(m, moving), SuitOf(m, target));
  // Positive when the moving card is the lower one: a 7 onto an 8 gives 1, an Ace onto a King 12,
  // a King onto an Ace -12.
  const int diff = rankT - rankM;
  // Tests 1-6 exclude one another; a relation the game adds overrides them.
  int32_t r = 0;
  if (diff == -1 && d == 0) r = RelUpSuit;
  if (diff == 12 && d == 0) r = RelUpSuitWrap;
  if (diff == 1 && d == 0) r = RelDownSuit;
  if (diff == 1 && d == 2) r = RelDownAlt;
  if (diff == -12 && d == 2) r = RelDownAltWrap;
  if (diff == 1 && d == 1) r = RelDownColour;
  const GameRule& game = m.Game;
  // A zero sum or rank switches its test off. The range check on diff keeps the shift within 0 to
  // 24, whatever ranks the cards hold.
  if (game.AddedRelation != 0 &&
      ((game.AddedRankSum != 0 && rankM + rankT == game.AddedRankSum) ||
       (game.AddedAloneRank != 0 && rankM == game.AddedAloneRank) ||
       (diff >= -12 && diff <= 12 && ((game.AddedRankSteps >> (diff + 12)) & 1) != 0))) {
    r = game.AddedRelation;
  }
  return r;
}

CardPlace FindCard(const Model& m, int32_t card) {
  const int c = CardIdOf(card);
  if (c == 0) return {};
  for (int p = 1; p <= GamePiles(m); ++p) {
    for (int j = 1; j <= CountOf(m, p); ++j) {
      if (CardIdOf(SlotOf(m, p, j)) == c) return {p, j};
    }
  }
  return {};
}

RunSelection RunUnder(const Model& m, int32_t card, const RunSelection& before) {
  const CardPlace at = FindCard(m, card);
  if (at.Pile == 0) return RunSelection{};
  const int p = at.Pile;
  const int n = CountOf(m, p);
  // The minus sign marks a face-down card while keeping its slot: slot 5 gives SelFrom -5, from
  // which a stock deal recovers the position.
  if (SlotOf(m, p, at.Slot) < 0) return RunSelection{p, -at.Slot, n, 1};
  // Every card above the pressed one must join the card beneath it by the RunMask.
  const int32_t runMask = m.PileRules[p].RunMask;
  // The top card has nothing above it, so the loop is skipped and it forms a run of one.
  for (int k = at.Slot; k < n; ++k) {
    if ((CardRelation(m, SlotOf(m, p, k + 1), SlotOf(m, p, k)) & runMask) == 0) {
      // Nothing picked up; the rest of the last selection stays as it was.
      RunSelection none = before;
      none.SelFrom = 0;
      return none;
    }
  }
  return RunSelection{p, at.Slot, n, n - at.Slot + 1};
}

int TopRunStart(const Model& m, int p) {
  const int n = CountOf(m, p);
  if (n < 2) return n;
  const int32_t runMask = m.PileRules[p].RunMask;
  int length = 1;
  for (int i = n; i > 1; --i) {
    // A face-down card has relation 0 to its neighbour, so it ends the run too.
    if ((CardRelation(m, SlotOf(m, p, i), SlotOf(m, p, i - 1)) & runMask) == 0) break;
    ++length;
  }
  // With 7 cards and a run of 3, the start is 7 + 1 - 3 = slot 5.
  return n + 1 - length;
}

bool PileIsFree(const Model& m, int p) {
  if (!IsPileIndex(p)) return false;
  const int32_t block = m.PileRules[p].BlockMask;
  if (block <= 0) return true;
  for (int k = 1; k <= GamePiles(m); ++k) {
    if (HasPileBit(block, k) && CountOf(m, k) > 0) return false;
  }
  return true;
}

bool HasLiftLimit(const Model& m) { return m.Game.LiftFirst > 0; }

int EmptyCount(const Model& m) {
  int empty = 0;
  for (int p = m.Game.LiftFirst; p <= m.Game.LiftLast; ++p) {
    empty += IsGamePile(m, p) && CountOf(m, p) == 0 ? 1 : 0;
  }
  return empty;
}

bool RunMayBeLifted(const Model& m, int count) {
  // With 2 empty piles, up to 3 cards may be lifted.
  return !HasLiftLimit(m) || count <= EmptyCount(m) + 1;
}

bool RemovesPairs(const Model& m) { return m.Game.PairDiscard > 0; }

bool LeavesTheTable(const Model& m, int32_t card) {
  // RankOf gives 0 for no card, so without the nonzero test an empty slot would match a game that
  // sets no AddedAloneRank.
  return RemovesPairs(m) && m.Game.AddedAloneRank != 0 && RankOf(m, card) == m.Game.AddedAloneRank;
}

bool PileAccepts(const Model& m, int to, int32_t first, int n) {
  if (!IsGamePile(m, to)) return false;
  const PileRule& rule = m.PileRules[to];
  // An empty pile is judged by EmptyRanks and MaxOnEmpty alone; BlockMask and Capacity are not
  // consulted.
  if (CountOf(m, to) == 0)
    return HasRankBit(rule.EmptyRanks, RankOf(m, first)) && n <= rule.MaxOnEmpty;
  return PileIsFree(m, to) && (CardRelation(m, first, TopOf(m, to)) & rule.BuildMask) != 0 &&
         int64_t{CountOf(m, to)} + n <= rule.Capacity;
}

bool GameDropCheck(const Model& m, int from, int to, int n) {
  if (HasLiftLimit(m)) {
    // The empty target counts itself among the empty piles.
    const bool emptyTarget =
        to >= m.Game.EmptyTargetFirst && to <= m.Game.EmptyTargetLast && CountOf(m, to) == 0;
    // With 3 empty piles a run of 4 can be lifted, but an empty target takes at most 3.
    return !(emptyTarget && EmptyCount(m) < n);
  }
  if (RemovesPairs(m) && to != m.Game.PairCell) {
    const int x = RankOf(m, TopOf(m, from));
    const int y = RankOf(m, TopOf(m, to));
    return x + y == m.Game.AddedRankSum || LeavesTheTable(m, TopOf(m, from));
  }
  return true;
}

PickUp CheckPickUp(const Model& m, const RunSelection& run) {
  // PileIsFree also refuses a number that names no pile, which protects the PileRules lookup
  // below.
  if (run.SelFrom == 0 || !PileIsFree(m, run.SelPile)) return PickUp::Nothing;
  if (run.SelFrom < 0) return PickUp::FaceDown;
  if (m.PileRules[run.SelPile].MaxPick < run.SelCount) return PickUp::Nothing;
  if (!RunMayBeLifted(m, run.SelCount)) return PickUp::Nothing;
  return PickUp::Run;
}

PickUp SelectRun(Model& m, int32_t card) {
  // The selection is stored even when nothing may be lifted, because the release of a face-down
  // card reads its pile and slot from it.
  m.Selection = RunUnder(m, card, m.Selection);
  return CheckPickUp(m, m.Selection);
}

bool SelectionIsCurrent(const Model& m) {
  const RunSelection& sel = m.Selection;
  // A pile that has grown or shrunk since the press no longer matches SelTo, and a face-down
  // selection fails on SelFrom.
  return IsGamePile(m, sel.SelPile) && sel.SelFrom >= 1 && sel.SelTo == CountOf(m, sel.SelPile) &&
         sel.SelCount == sel.SelTo - sel.SelFrom + 1 && SlotOf(m, sel.SelPile, sel.SelFrom) > 0;
}

bool IsOwnPileDrop(const Model& m, int from, int to, int32_t first) {
  return from == to && !LeavesTheTable(m, first);
}

int DropTarget(const Model& m, const std::vector<int>& candidates) {
  if (!SelectionIsCurrent(m)) return 0;
  const RunSelection& sel = m.Selection;
  const int32_t first = SlotOf(m, sel.SelPile, sel.SelFrom);
  for (int b : candidates) {
    // A pile that refuses by its own rules is passed over, so the order of the candidates matters
    // among those that accept.
    if (!PileAccepts(m, b, first, sel.SelCount)) continue;
    // Only the first accepting pile is asked; when it refuses, the run goes back.
    if (!GameDropCheck(m, sel.SelPile, b, sel.SelCount)) return 0;
    return IsOwnPileDrop(m, sel.SelPile, b, first) ? 0 : b;
  }
  return 0;
}
