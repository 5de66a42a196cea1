#include "solver/compact_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <optional>

#include "engine/piles.h"

namespace {

constexpr int kSuitLength = 13;

uint8_t CardOf(int32_t value) {
  const int c = CardIdOf(value);
  return static_cast<uint8_t>(value < 0 ? c | kFaceDown : c);
}

bool FaceDown(uint8_t c) { return (c & kFaceDown) != 0; }

int RankOfCard(const SolverRules& r, uint8_t c) { return r.rank[c & ~kFaceDown]; }

// The engine's CardRelation: nothing relates to or from a face-down card or no card.
uint8_t Relation(const SolverRules& r, uint8_t moving, uint8_t target) {
  if (moving == 0 || target == 0 || ((moving | target) & kFaceDown) != 0) return 0;
  return r.relation[moving][target];
}

int Total(const CompactTable& t) { return t.start[kSolverPiles]; }

// Takes the top n cards off pile p into out (bottom first).
void TakeTop(CompactTable& t, int p, int n, uint8_t* out) {
  const int from = t.start[p + 1] - n;
  if (out != nullptr) std::memcpy(out, &t.card[from], n);
  const int total = Total(t);
  std::memmove(&t.card[from], &t.card[from + n], total - from - n);
  for (int q = p + 1; q <= kSolverPiles; ++q) t.start[q] = static_cast<uint8_t>(t.start[q] - n);
}

// Lays n cards (bottom first) on top of pile p.
void PutOn(CompactTable& t, int p, const uint8_t* cards, int n) {
  const int at = t.start[p + 1];
  const int total = Total(t);
  std::memmove(&t.card[at + n], &t.card[at], total - at);
  std::memcpy(&t.card[at], cards, n);
  for (int q = p + 1; q <= kSolverPiles; ++q) t.start[q] = static_cast<uint8_t>(t.start[q] + n);
}

void TurnUpTop(CompactTable& t, int p) {
  if (t.Count(p) > 0) t.card[t.start[p + 1] - 1] &= ~kFaceDown;
}

uint64_t NonEmptyPiles(const CompactTable& t, const SolverRules& r) {
  uint64_t mask = 0;
  for (int p = 1; p <= r.piles; ++p) {
    if (t.Count(p) > 0) mask |= uint64_t{1} << p;
  }
  return mask;
}

// The group of piles pile p is interchangeable with on this table (0: none).
uint8_t GroupOf(const CompactTable& t, const SolverRules& r, int p) {
  return t.Count(0) == 0 ? r.pile[p].groupOnceDealt : r.pile[p].group;
}

bool IsFree(const SolverRules& r, uint64_t nonEmpty, int p) {
  return (r.pile[p].blockMask & nonEmpty) == 0;
}

int EmptyLiftPiles(const CompactTable& t, const SolverRules& r) {
  int empty = 0;
  for (int p = r.liftFirst; p <= r.liftLast && p <= r.piles; ++p) empty += t.Count(p) == 0;
  return empty;
}

// The engine's PileAccepts for a run of n cards headed by `first`; the card itself is looked at
// first, as it turns most piles away.
bool Accepts(const CompactTable& t, const SolverRules& r, const PileTops& tops, uint64_t nonEmpty,
             int b, uint8_t first, int n) {
  const SolverPile& rule = r.pile[b];
  if (tops.top[b] == 0) {
    return HasRankBit(tops.emptyRanks[b], RankOfCard(r, first)) && n <= rule.maxOnEmpty;
  }
  return (r.relation[first][tops.top[b]] & tops.build[b]) != 0 && IsFree(r, nonEmpty, b) &&
         int64_t{t.Count(b)} + n <= rule.capacity;
}

// The engine's GameDropCheck and own-pile test.
bool GameAllows(const CompactTable& t, const SolverRules& r, int emptyLift, int a, int b, int n,
                uint8_t first) {
  if (a == b && !(r.pyramidPairs && RankOfCard(r, first) == r.aloneRank)) return false;
  if (r.liftLimit) {
    const bool emptyColumn = b >= r.emptyColumnFirst && b <= r.emptyColumnLast && t.Count(b) == 0;
    return !(emptyColumn && emptyLift < n);
  }
  if (r.pyramidPairs && b != r.pyramidCell) {
    const int x = RankOfCard(r, t.Top(a));
    const int y = RankOfCard(r, t.Top(b));
    return x + y == r.pairSum || (r.aloneRank != 0 && x == r.aloneRank);
  }
  return true;
}

void SpiderSuitRemoval(CompactTable& t, const SolverRules& r, int b) {
  const int n = t.Count(b);
  if (n < kSuitLength) return;
  int length = 1;
  for (int i = n; i > 1 && length < kSuitLength; --i) {
    if ((Relation(r, t.Slot(b, i), t.Slot(b, i - 1)) & r.pile[b].runMask) == 0) break;
    ++length;
  }
  if (length < kSuitLength) return;
  TakeTop(t, b, kSuitLength, nullptr);
  TurnUpTop(t, b);
}

// A recorded move from a to b: the card left on a turns up, and a Spider suit may leave b.
void AfterMove(CompactTable& t, const SolverRules& r, int a, int b) {
  TurnUpTop(t, a);
  if (r.spiderSuits) SpiderSuitRemoval(t, r, b);
}

bool FoundationTakes(const CompactTable& t, const SolverRules& r, int f, uint8_t c) {
  if (t.Count(f) >= kMaxSlots) return false;
  if (t.Count(f) == 0) return HasRankBit(r.pile[f].emptyRanks, RankOfCard(r, c));
  return (Relation(r, c, t.Top(f)) & r.pile[f].buildMask) != 0;
}

void Autoplay(CompactTable& t, const SolverRules& r) {
  if (!r.autoplay) return;
  for (bool moved = true; moved;) {
    moved = false;
    for (int s = 1; s <= r.piles && !moved; ++s) {
      const uint8_t c = t.Top(s);
      if (r.pile[s].foundation || c == 0 || FaceDown(c)) continue;
      for (int f = 1; f <= r.piles; ++f) {
        if (!r.pile[f].foundation || !FoundationTakes(t, r, f, c)) continue;
        TakeTop(t, s, 1, nullptr);
        PutOn(t, f, &c, 1);
        AfterMove(t, r, s, f);
        moved = true;
        break;
      }
    }
  }
}

void AddStockMoves(const CompactTable& t, const SolverRules& r, int s,
                   std::vector<SolverMove>& out) {
  const int32_t link = r.pile[s].dealLink;
  if (link > 0) {
    const int w = r.pile[s].waste;
    const int n = std::min<int>(r.pile[s].dealCards, t.Count(s));
    if (w != 0 && n >= 1) {
      out.push_back({SolverMove::Kind::Stock, static_cast<uint8_t>(s), static_cast<uint8_t>(w),
                     static_cast<uint8_t>(n)});
    }
  } else if (link < 0) {
    const int32_t set = static_cast<int32_t>(-static_cast<int64_t>(link));
    for (int p = 1; p <= r.piles; ++p) {
      if (HasPileBit(set, p) && t.Count(p) == 0) {
        out.push_back(
            {SolverMove::Kind::Stock, static_cast<uint8_t>(s), static_cast<uint8_t>(p), 1});
        return;
      }
    }
  }
}

}  // namespace

CompactTable ReadCompactTable(const Model& m, const SolverRules& rules) {
  CompactTable t;
  int at = 0;
  for (int p = 0; p < kSolverPiles; ++p) {
    t.start[p] = static_cast<uint8_t>(at);
    const int source = p == 0 ? kReservePile : p;
    if (p > rules.piles) continue;
    for (int j = 1; j <= CountOf(m, source) && at < kMaxCardId; ++j) {
      const uint8_t c = CardOf(SlotOf(m, source, j));
      if ((c & ~kFaceDown) != 0) t.card[at++] = c;
    }
  }
  t.start[kSolverPiles] = static_cast<uint8_t>(at);
  return t;
}

bool CompactIsWon(const CompactTable& t, const SolverRules& rules) {
  for (int p = 0; p <= rules.piles; ++p) {
    if (((rules.clearMask >> p) & 1) != 0 && t.Count(p) != 0) return false;
  }
  return true;
}

namespace {

// LegalMoves' moves of the runs on pile a.
void AddMovesFrom(const CompactTable& t, const SolverRules& r, const PileTops& tops,
                  uint64_t nonEmpty, int emptyLift, int a, MoveSet set,
                  std::vector<SolverMove>& out) {
  const bool natural = set == MoveSet::kNatural || set == MoveSet::kNaturalAndTakeBacks;
  const int n = t.Count(a);
  if (n == 0 || !IsFree(r, nonEmpty, a)) return;
  if (FaceDown(t.Top(a))) {
    AddStockMoves(t, r, a, out);
    return;
  }
  const SolverPile& from = r.pile[a];
  if (set == MoveSet::kNatural && from.foundation) return;
  const int most = std::min(from.maxPick, r.liftLimit ? emptyLift + 1 : INT_MAX);
  bool kingRemoved = false;
  for (int k = 1; k <= n && k <= most; ++k) {
    const uint8_t first = t.Slot(a, n - k + 1);
    if (FaceDown(first)) break;
    if (k > 1 && (Relation(r, t.Slot(a, n - k + 2), first) & from.runMask) == 0) break;
    uint32_t emptyGroupsTried = 0;
    // The piles that may take the run: those topped by a card it may go on, and the empty ones,
    // in the order of their numbers.
    const DropTargets& targets = r.dropTargets[first];
    uint64_t candidates = tops.emptyTakers;
    if (targets.count == DropTargets::kAny) {
      candidates = ~uint64_t{0};
    } else {
      for (int i = 0; i < targets.count; ++i) {
        candidates |= uint64_t{1} << tops.pileOf[targets.card[i]];
      }
      candidates &= ~uint64_t{1};  // pileOf's 0: the card tops no pile
    }
    candidates &= (uint64_t{2} << r.piles) - 2;
    for (; candidates != 0; candidates &= candidates - 1) {
      const int b = std::countr_zero(candidates);
      if (!Accepts(t, r, tops, nonEmpty, b, first, k)) continue;
      // One empty pile of a group stands for all of them: they share their rules.
      const uint8_t g = GroupOf(t, r, b);
      if (g != 0 && t.Count(b) == 0) {
        if ((emptyGroupsTried >> (g & 31)) & 1) continue;
        emptyGroupsTried |= 1u << (g & 31);
      }
      if ((natural && k > 1 && r.pile[b].foundation) ||
          !GameAllows(t, r, emptyLift, a, b, k, first)) {
        continue;
      }
      if (r.pyramidPairs && b != r.pyramidCell) {
        // A King leaves alone wherever it is dropped: one such move is enough.
        const bool king = r.aloneRank != 0 && RankOfCard(r, first) == r.aloneRank;
        if (king && kingRemoved) continue;
        kingRemoved = kingRemoved || king;
        out.push_back(
            {SolverMove::Kind::Pair, static_cast<uint8_t>(a), static_cast<uint8_t>(b), 1});
      } else {
        out.push_back({SolverMove::Kind::Move, static_cast<uint8_t>(a), static_cast<uint8_t>(b),
                       static_cast<uint8_t>(k)});
      }
    }
  }
}

}  // namespace

PileTops::PileTops(const CompactTable& t, const SolverRules& r) {
  // Fresh arrays: nothing to clear first.
  for (int b = 1; b <= r.piles; ++b) Set(r, b, t.Top(b));
}

void PileTops::Read(const CompactTable& t, const SolverRules& r, int b) {
  if (top[b] != 0) pileOf[top[b]] = 0;
  top[b] = 0;
  build[b] = 0;
  emptyRanks[b] = 0;
  emptyTakers &= ~(uint64_t{1} << b);
  Set(r, b, t.Top(b));
}

void PileTops::Set(const SolverRules& r, int b, uint8_t c) {
  if (c == 0) {
    emptyRanks[b] = r.pile[b].emptyRanks;
    if (emptyRanks[b] != 0) emptyTakers |= uint64_t{1} << b;
  } else if (!FaceDown(c)) {
    top[b] = c;
    pileOf[c] = static_cast<uint8_t>(b);
    build[b] = static_cast<uint8_t>(r.pile[b].buildMask);
  }
}

CycleWasteMoves::CycleWasteMoves(const CompactTable& t, const SolverRules& rules, MoveSet set)
    : rules_(rules), set_(set), tops_(t, rules), nonEmpty_(NonEmptyPiles(t, rules)) {}

void CycleWasteMoves::Add(const CompactTable& at, std::vector<SolverMove>& out) {
  const SolverRules& r = rules_;
  for (const int p : {r.cycleStock, r.cycleWaste}) {
    tops_.Read(at, r, p);
    nonEmpty_ = (nonEmpty_ & ~(uint64_t{1} << p)) | (uint64_t{at.Count(p) > 0} << p);
  }
  const int emptyLift = r.liftLimit ? EmptyLiftPiles(at, r) : 0;
  AddMovesFrom(at, r, tops_, nonEmpty_, emptyLift, r.cycleWaste, set_, out);
}

void LegalMoves(const CompactTable& t, const SolverRules& r, std::vector<SolverMove>& out,
                MoveSet set, int onlyFrom) {
  const uint64_t nonEmpty = NonEmptyPiles(t, r);
  const int emptyLift = r.liftLimit ? EmptyLiftPiles(t, r) : 0;
  const PileTops tops(t, r);
  // Only a free pile with cards has moves: the others are passed over without a call.
  for (uint64_t from = onlyFrom > 0 ? nonEmpty & uint64_t{1} << onlyFrom : nonEmpty; from != 0;
       from &= from - 1) {
    const int a = std::countr_zero(from);
    if (IsFree(r, nonEmpty, a)) AddMovesFrom(t, r, tops, nonEmpty, emptyLift, a, set, out);
  }
  if (onlyFrom > 0) return;
  for (int s = 1; s <= r.piles; ++s) {
    const int w = r.pile[s].waste;
    if (r.pile[s].recyclable && t.Count(s) == 0 && w != 0 && t.Count(w) > 0) {
      out.push_back({SolverMove::Kind::Recycle, static_cast<uint8_t>(s), static_cast<uint8_t>(w),
                     static_cast<uint8_t>(std::min(t.Count(w), 255))});
    }
  }
  if (r.reserveDeal > 0 && t.Count(0) > 0) {
    bool rowFull = true;
    for (int p = 1; p <= r.reserveDeal && r.reserveNeedsFullRow; ++p) rowFull &= t.Count(p) > 0;
    if (rowFull) out.push_back({SolverMove::Kind::Deal, 0, 0, 0});
  }
}

void ApplyMove(CompactTable& t, const SolverRules& r, const SolverMove& move) {
  uint8_t cards[kMaxCardId];
  const int a = move.from;
  const int b = move.to;
  switch (move.kind) {
    case SolverMove::Kind::Pair:
    case SolverMove::Kind::Move: {
      if (r.pyramidPairs && b != r.pyramidCell) {
        const uint8_t x = t.Top(a);
        const uint8_t y = t.Top(b);
        if (a != b && y != 0 && !FaceDown(y) && RankOfCard(r, x) + RankOfCard(r, y) == r.pairSum) {
          TakeTop(t, a, 1, nullptr);
          TakeTop(t, b, 1, nullptr);
          return;
        }
        if (r.aloneRank != 0 && RankOfCard(r, x) == r.aloneRank) {
          TakeTop(t, a, 1, nullptr);
          return;
        }
      }
      TakeTop(t, a, move.count, cards);
      PutOn(t, b, cards, move.count);
      AfterMove(t, r, a, b);
      Autoplay(t, r);
      return;
    }
    case SolverMove::Kind::Stock: {
      const int n = r.pile[a].dealLink > 0 ? std::min<int>(r.pile[a].dealCards, t.Count(a)) : 1;
      TakeTop(t, a, n, cards);
      // Dealt one by one from the top: the waste gets them in the reverse order, face up.
      std::reverse(cards, cards + n);
      for (int i = 0; i < n; ++i) cards[i] &= ~kFaceDown;
      PutOn(t, b, cards, n);
      Autoplay(t, r);
      return;
    }
    case SolverMove::Kind::Recycle: {
      const int n = t.Count(b);
      TakeTop(t, b, n, cards);
      std::reverse(cards, cards + n);
      for (int i = 0; i < n; ++i) cards[i] |= kFaceDown;
      PutOn(t, a, cards, n);
      return;
    }
    case SolverMove::Kind::Deal: {
      const int n = std::min(r.reserveDeal, t.Count(0));
      for (int i = 1; i <= n; ++i) {
        uint8_t c = 0;
        TakeTop(t, 0, 1, &c);
        PutOn(t, i, &c, 1);
      }
      Autoplay(t, r);
      return;
    }
  }
}

bool IsSideways(const CompactTable& t, const SolverRules& r, const SolverMove& m) {
  // Where the run could not move on together with the card under it, it may have to go first.
  if (r.liftLimit || m.kind != SolverMove::Kind::Move || r.pile[m.from].foundation ||
      r.pile[m.to].foundation || r.pile[m.from].maxPick <= m.count) {
    return false;
  }
  const int n = t.Count(m.from);
  if (m.count >= n) return false;
  const uint8_t below = t.Slot(m.from, n - m.count);
  const uint8_t first = t.Slot(m.from, n - m.count + 1);
  // Without foundations only a run link is worth keeping: on any other card, a card that
  // continues a run (Spider's same suit) may come in the run's place.
  const int32_t link = r.foundations ? r.pile[m.from].buildMask : r.pile[m.from].runMask;
  if (FaceDown(below) || (Relation(r, first, below) & link) == 0) return false;
  for (int f = 1; f <= r.piles; ++f) {
    if (r.pile[f].foundation && FoundationTakes(t, r, f, below)) return false;
  }
  return true;
}

namespace {

// How many cards of each rank are still in play, out of the pairs' discard.
std::array<int, 16> RanksInPlay(const CompactTable& t, const SolverRules& r) {
  std::array<int, 16> count{};
  for (int p = 0; p <= r.piles; ++p) {
    if (p == r.pairDiscard) continue;
    for (int i = t.start[p]; i < t.start[p + 1]; ++i) ++count[RankOfCard(r, t.card[i]) & 15];
  }
  return count;
}

}  // namespace

const SolverMove* SafeMove(const CompactTable& t, const SolverRules& r,
                           const std::vector<SolverMove>& moves, bool topsOnly) {
  CardSet inPlay;
  bool inPlayKnown = false;
  std::optional<std::array<int, 16>> ranksInPlay;
  for (const SolverMove& mv : moves) {
    if (mv.kind == SolverMove::Kind::Pair) {
      // A King leaves the table alone: it only ever covers or holds a place.
      const int x = RankOfCard(r, t.Top(mv.from));
      if (r.aloneRank != 0 && x == r.aloneRank) return &mv;
      // Two cards that only each other can take away: they too only cover or hold a place.
      if (topsOnly || mv.from == mv.to || x + RankOfCard(r, t.Top(mv.to)) != r.pairSum) continue;
      if (!ranksInPlay) ranksInPlay = RanksInPlay(t, r);
      if ((*ranksInPlay)[x & 15] + (*ranksInPlay)[(r.pairSum - x) & 15] == 2) return &mv;
      continue;
    }
    if (topsOnly || mv.kind != SolverMove::Kind::Move || !r.pile[mv.to].foundation ||
        r.pile[mv.from].foundation || !r.pile[mv.from].safeSource) {
      continue;
    }
    if (!inPlayKnown) {
      for (int p = 0; p <= r.piles; ++p) {
        if (r.pile[p].foundation) continue;
        for (int i = t.start[p]; i < t.start[p + 1]; ++i) inPlay.set(t.card[i] & ~kFaceDown);
      }
      inPlayKnown = true;
    }
    // Nothing left in play could ever be built on the card: it is not needed where it is.
    if ((r.builders[t.Top(mv.from) & ~kFaceDown] & inPlay).none()) return &mv;
  }
  return nullptr;
}

namespace {

constexpr uint64_t Mix(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

// A card as keys tell it: its identity, face down or not.
uint8_t KeyedCard(const SolverRules& r, uint8_t c) {
  return static_cast<uint8_t>(r.identity[c & ~kFaceDown] | (c & kFaceDown));
}

// One multiply a card (its identity, with or without the face-down bit as the caller keeps it).
uint64_t AddCard(uint64_t a, uint8_t card) {
  a = (a + card + 1) * 0xbf58476d1ce4e5b9ULL;
  return a ^ (a >> 29);
}

// The same eight cards at a time, for a game whose cards are their own identities: a function
// of the bytes bytes[begin, end) alone. `bytes` holds kMaxCardId of them; the last word is read
// whole from within them and cut to size.
uint64_t AddBytes(uint64_t a, const uint8_t* bytes, int begin, int end) {
  int at = begin;
  for (; end - at >= 8; at += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes + at, 8);
    a = (a ^ word) * 0xbf58476d1ce4e5b9ULL;
    a ^= a >> 29;
  }
  const int n = end - at;
  if (n > 0) {
    uint64_t word = 0;
    if (at + 8 <= kMaxCardId) {
      std::memcpy(&word, bytes + at, 8);
      word &= (uint64_t{1} << (8 * n)) - 1;
    } else {
      std::memcpy(&word, bytes + end - 8, 8);
      word >>= 8 * (8 - n);
    }
    a = (a ^ word ^ (uint64_t{static_cast<uint32_t>(n)} << 58)) * 0xbf58476d1ce4e5b9ULL;
    a ^= a >> 29;
  }
  return a;
}

// The two halves of a pile's hash, mixed apart from the one sum.
constexpr KeySum Halves(uint64_t a) { return {Mix(a), Mix(a ^ 0x94d049bb133111ebULL)}; }

constexpr uint64_t kPileSeed = 0x9e3779b97f4a7c15ULL;

// `place` seeds the hash with where the pile stands (see PilePart).
KeySum HashPile(const CompactTable& t, const SolverRules& r, int p, uint64_t place) {
  const int first = r.pile[p].topOnly ? std::max<int>(t.start[p], t.start[p + 1] - 1) : t.start[p];
  const int count = t.start[p + 1] - first;
  uint64_t a = kPileSeed + place + count;
  if (r.identityIsId) return Halves(AddBytes(a, t.card.data(), first, t.start[p + 1]));
  for (int i = first; i < t.start[p + 1]; ++i) {
    const uint8_t c = t.card[i];
    a = AddCard(a, KeyedCard(r, c));
  }
  return Halves(a);
}

// The cycling stock and its waste as one sequence: the waste bottom to top, then the stock top
// to bottom, which presses never change. Where the cycle stands (the waste's count) is left out
// when a deal and the waste turned back lead there from the full stock: the presses lead from
// any such place to any other.
KeySum HashCycle(const CompactTable& t, const SolverRules& r, uint64_t place) {
  const int s = r.cycleStock;
  const int w = r.cycleWaste;
  const int waste = t.Count(w);
  const int cards = waste + t.Count(s);
  const int stands = waste % r.cycleDeal == 0 || waste == cards ? 0 : waste;
  const uint64_t a =
      0x8a5cd789635d2dffULL + place + cards + (uint64_t{static_cast<uint32_t>(stands)} << 32);
  std::array<uint8_t, kMaxCardId> sequence{};
  int n = 0;
  for (int i = t.start[w]; i < t.start[w + 1]; ++i) {
    sequence[n++] = r.identity[t.card[i] & ~kFaceDown];
  }
  for (int i = t.start[s + 1] - 1; i >= t.start[s]; --i) {
    sequence[n++] = r.identity[t.card[i] & ~kFaceDown];
  }
  if (r.identityIsId) return Halves(AddBytes(a, sequence.data(), 0, n));
  uint64_t h = a;
  for (int i = 0; i < n; ++i) h = AddCard(h, sequence[i]);
  return Halves(h);
}

// A pile's part of the key: its hash seeded by its number, or for a pile interchangeable with
// others by its group alone, so that the parts of a group add up the same whichever pile holds
// what. The cycle's part is counted at its stock; its waste has none, nor has an inert pile.
KeySum PilePart(const CompactTable& t, const SolverRules& r, int p) {
  const bool cycle = r.cycleStock != 0 && (p == r.cycleStock || p == r.cycleWaste);
  if (cycle ? p == r.cycleWaste : !r.pile[p].hashed) return {0, 0};
  const uint8_t g = GroupOf(t, r, p);
  const uint64_t place =
      static_cast<uint64_t>(g != 0 ? kSolverPiles + g : p) * 0xd6e8feb86659fd93ULL;
  return cycle ? HashCycle(t, r, place) : HashPile(t, r, p, place);
}

TableKey Finished(const KeySum& sum) {
  TableKey key{sum.a, sum.b};
  if (key.a == 0 && key.b == 0) key.a = 1;  // the empty slot of the table
  return key;
}

}  // namespace

KeyParts::KeyParts(const CompactTable& t, const SolverRules& r) : rules_(&r) {
  for (int p = 0; p <= r.piles; ++p) {
    part_[p] = PilePart(t, r, p);
    sum_.a += part_[p].a;
    sum_.b += part_[p].b;
  }
}

TableKey KeyParts::Key() const { return Finished(sum_); }

uint64_t KeyParts::PartsChanged(uint64_t changed) const {
  const SolverRules& r = *rules_;
  if (r.cycleStock != 0 && ((changed >> r.cycleWaste) & 1) != 0) {
    changed = (changed & ~(uint64_t{1} << r.cycleWaste)) | uint64_t{1} << r.cycleStock;
  }
  return changed;
}

void KeyParts::Update(const CompactTable& after, uint64_t changed) {
  const SolverRules& r = *rules_;
  if (changed == kEveryPile) {
    *this = KeyParts(after, r);
    return;
  }
  for (changed = PartsChanged(changed); changed != 0; changed &= changed - 1) {
    const int p = std::countr_zero(changed);
    const KeySum h = PilePart(after, r, p);
    sum_.a += h.a - part_[p].a;
    sum_.b += h.b - part_[p].b;
    part_[p] = h;
  }
}

TableKey KeyParts::KeyAfter(const CompactTable& after, uint64_t changed) const {
  KeySum rest;
  return KeyAfter(after, changed, 0, rest);
}

TableKey KeyParts::KeyAfter(const CompactTable& after, uint64_t changed, int p,
                            KeySum& rest) const {
  const SolverRules& r = *rules_;
  if (changed == kEveryPile) {
    const KeyParts whole(after, r);
    rest = whole.SumLeavingOut(p);
    return whole.Key();
  }
  KeySum sum = sum_;
  KeySum left = part_[p];
  for (changed = PartsChanged(changed); changed != 0; changed &= changed - 1) {
    const int q = std::countr_zero(changed);
    const KeySum h = PilePart(after, r, q);
    sum.a += h.a - part_[q].a;
    sum.b += h.b - part_[q].b;
    if (q == p) left = h;
  }
  rest = {sum.a - left.a, sum.b - left.b};
  return Finished(sum);
}

KeySum KeyParts::SumLeavingOut(int p) const { return {sum_.a - part_[p].a, sum_.b - part_[p].b}; }

DugHashes::DugHashes(const CompactTable& t, const SolverRules& rules)
    : t_(t), rules_(rules), count_(t.Count(rules.dugPile)) {
  h_[0] = 0x5851f42d4c957f2dULL;
}

TableKey DugHashes::Key(const KeySum& rest, int depth) {
  const int top = t_.start[rules_.dugPile + 1] - 1;
  for (; hashed_ < depth; ++hashed_) {
    const uint8_t c = t_.card[top - hashed_];
    h_[hashed_ + 1] = AddCard(h_[hashed_], KeyedCard(rules_, c));
  }
  const KeySum part = Halves(h_[depth] + static_cast<uint64_t>(depth) * 0xd6e8feb86659fd93ULL);
  return Finished({rest.a + part.a, rest.b + part.b});
}

uint64_t PilesChangedBy(const SolverRules& r, const SolverMove& move, bool pressed) {
  if (r.autoplay || move.kind == SolverMove::Kind::Deal) return kEveryPile;
  uint64_t changed = uint64_t{1} << move.from | uint64_t{1} << move.to;
  if (pressed) changed |= uint64_t{1} << r.cycleStock | uint64_t{1} << r.cycleWaste;
  return changed;
}

TableKey KeyOf(const CompactTable& t, const SolverRules& r) { return KeyParts(t, r).Key(); }

uint16_t PileDescriptor(const CompactTable& t, const SolverRules& r, int p) {
  if (GroupOf(t, r, p) == 0) return static_cast<uint16_t>(p);
  const uint8_t top = t.Top(p);
  return static_cast<uint16_t>(0x100 | (top == 0 ? 0 : r.identity[top & ~kFaceDown]));
}

PromiseWeights WeightsThatMatter(const CompactTable& t, const SolverRules& r, PromiseWeights w) {
  bool emptyPiles = false;
  bool faceDown = false;
  bool refillCards = false;
  for (int p = 0; p <= r.piles; ++p) {
    const SolverPile& rule = r.pile[p];
    refillCards |= rule.dealLink < 0 && t.Count(p) > 0;
    if (rule.foundation || rule.dealLink != 0) continue;
    emptyPiles |= p > 0 && rule.emptyRanks != 0 && rule.capacity > 1;
    // Cards only turn face down onto a stock: those of the Reserve are laid on the piles as
    // they lie.
    for (int j = 1; j <= t.Count(p) && !faceDown; ++j) faceDown = FaceDown(t.Slot(p, j));
  }
  if (!emptyPiles) w.emptyPile = 0;
  if (!faceDown) w.faceDown = 0;
  if (t.Count(0) == 0) w.reserveCard = 0;
  if (!refillCards) {
    w.refillStockCard = 0;
    w.buriedInRefillStock = 0;
  }
  return w;
}

int Promise(const CompactTable& t, const SolverRules& r, const PromiseWeights& w) {
  int score = 0;
  // A card some foundation takes next is worth digging out: each card above it costs.
  CardSet wanted;
  for (int f = 1; f <= r.piles && r.foundations; ++f) {
    if (!r.pile[f].foundation) continue;
    const uint8_t top = t.Top(f);
    if (top == 0) {
      wanted |= r.foundationFirst;
    } else {
      wanted |= r.foundationNext[top & ~kFaceDown];
    }
  }
  for (int p = 1; p <= r.piles; ++p) {
    const SolverPile& rule = r.pile[p];
    const int n = t.Count(p);
    if (rule.foundation) {
      // A run dropped whole on a foundation leaves it built out of order: the cards are off
      // the columns, but nothing more will follow them there.
      for (int j = 2; j <= n; ++j) {
        if ((Relation(r, t.Slot(p, j), t.Slot(p, j - 1)) & rule.buildMask) == 0) {
          score -= 60 * (n - j + 1) + 200;
          break;
        }
      }
      continue;
    }
    // Cards on a stock or a sink (see MarkSinks) that need not be cleared are out of play (the
    // Pyramids' stock, the Pyramid +1 -1 waste): a card weighs once dealt, and one laid on that
    // waste is gone. Cards parked where they may stay, as in Pyramid 13's cell, still weigh.
    const bool outOfPlay = ((r.clearMask >> p) & 1) == 0 && (rule.dealLink != 0 || rule.topOnly);
    if (!outOfPlay) score -= 100 * n;  // every card still to go home or off the table
    if (rule.dealLink < 0) {
      // A stock dealing onto empty piles (Four's reserve) gives up its cards one at a time, only
      // as the tableau empties: getting them out is the game, and a card wanted home that lies
      // deep in it costs for every card above it.
      score -= w.refillStockCard * n;
      for (int j = 1; j < n; ++j) {
        if (wanted[t.Slot(p, j) & ~kFaceDown]) score -= w.buriedInRefillStock * (n - j);
      }
    }
    if (rule.dealLink != 0) continue;  // a stock: its cards lie face down by rule
    if (n == 0) {
      if (rule.emptyRanks != 0) score += rule.capacity > 1 ? w.emptyPile : 30;
      continue;
    }
    if (outOfPlay) continue;
    for (int j = 1; j <= n; ++j) {
      const uint8_t c = t.Slot(p, j);
      if (wanted[c & ~kFaceDown]) score -= 15 * (n - j);
      if (FaceDown(c)) {
        score -= w.faceDown;
        continue;
      }
      if (j == 1) continue;
      const uint8_t rel = Relation(r, c, t.Slot(p, j - 1));
      if ((rel & rule.runMask) == 0) score -= w.runBreak;
      if ((rel & rule.buildMask) == 0) score -= w.buildBreak;
    }
  }
  // A card still in the Reserve costs more than one on the table: dealing it, and the disorder
  // that comes with it, is how the game goes on.
  return score - w.reserveCard * t.Count(0);
}
