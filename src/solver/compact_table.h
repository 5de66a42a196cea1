// The search's own table: every pile's cards in one byte array, a few hundred bytes to copy,
// and the moves of the engine carried out on it exactly as play carries them out.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/model.h"
#include "solver/solver.h"
#include "solver/solver_rules.h"

struct CompactTable {
  // Pile p holds card[start[p]] (bottom) .. card[start[p + 1] - 1] (top).
  std::array<uint8_t, kSolverPiles + 1> start{};
  std::array<uint8_t, kMaxCardId> card{};

  int Count(int p) const { return start[p + 1] - start[p]; }
  uint8_t Top(int p) const { return Count(p) > 0 ? card[start[p + 1] - 1] : 0; }
  // Slot j of pile p, 1 the bottom card.
  uint8_t Slot(int p, int j) const { return card[start[p] + j - 1]; }
};

struct TableKey {
  uint64_t a = 0;
  uint64_t b = 0;
  bool operator==(const TableKey&) const = default;
};

// The compact table of a model's piles (the Reserve, piles 1..PileCount).
CompactTable ReadCompactTable(const Model& m, const SolverRules& rules);

// Whether every pile that must be cleared is empty.
bool CompactIsWon(const CompactTable& t, const SolverRules& rules);

// Which of the legal moves a search tries.
enum class MoveSet : uint8_t {
  kEvery,
  // Only the moves a player means to make: one card at a time onto a foundation (a run dropped
  // whole on one is legal, and can win, but leaves the foundation built out of order), nothing
  // back from one, and no sideways run (see IsSideways).
  kNatural,
  // The same, with a foundation's top card taken back: some games use their foundations as a
  // place to keep cards a while.
  kNaturalAndTakeBacks,
  // Every move but sideways runs: what a search looking for a win over every move need not try.
  kEveryButSideways,
};

// Every move of the set the player may make on the table, in the engine's order of legality
// (sideways runs are left to SearchPlays). With `onlyFrom`, only the drops from that pile.
void LegalMoves(const CompactTable& t, const SolverRules& rules, std::vector<SolverMove>& out,
                MoveSet set = MoveSet::kEvery, int onlyFrom = 0);

// Each pile's top, and what it asks of a card laid on it, read once for every run LegalMoves
// tries.
struct PileTops {
  std::array<uint8_t, kSolverPiles> top{};         // a face-up top card, 0 for none
  std::array<uint8_t, kSolverPiles> build{};       // its BuildMask, 0 when nothing may go on it
  std::array<int32_t, kSolverPiles> emptyRanks{};  // an empty pile's ranks
  std::array<uint8_t, kMaxCardId + 1> pileOf{};    // the pile a face-up card tops, 0 for none
  uint64_t emptyTakers = 0;                        // the empty piles that take some card

  PileTops(const CompactTable& t, const SolverRules& rules);
  void Read(const CompactTable& t, const SolverRules& rules, int p);  // pile p again

 private:
  void Set(const SolverRules& rules, int p, uint8_t top);  // pile p's slots, cleared, to its top
};

// LegalMoves from the cycling stock's waste (stock_cycle.h) at each place round the cycle: the
// other piles, the same at every place, are read once.
class CycleWasteMoves {
 public:
  CycleWasteMoves(const CompactTable& t, const SolverRules& rules, MoveSet set);
  // LegalMoves(at, rules, out, set, rules.cycleWaste), for `at` the table given to the
  // constructor with its stock and waste turned.
  void Add(const CompactTable& at, std::vector<SolverMove>& out);
  MoveSet Set() const { return set_; }

 private:
  const SolverRules& rules_;
  MoveSet set_;
  PileTops tops_;
  uint64_t nonEmpty_;
};

// Carries out a legal move with everything play does after it (turn-ups, finished Spider
// suits, Pyramid removals, autoplay when it is on).
void ApplyMove(CompactTable& t, const SolverRules& rules, const SolverMove& move);

// A move of a run off a face-up card it is built on, onto another pile, that leaves a card no
// foundation takes, where the run could as well move on with that card (in a game without
// foundations, off the card its run goes on with): the move only matters when something comes of
// the card it leaves, which a player seldom means. SolverRules::naturalIsEveryMove says which
// games can have such a move.
bool IsSideways(const CompactTable& t, const SolverRules& rules, const SolverMove& move);

// A move among `moves` that can never hurt, or nullptr: a foundation move, or a pair or King taken
// away that nothing else could take. With `topsOnly`, only what the moves' own cards show may tell
// (a King): a search keeping tables lost by what it read of them (read_depths.h) reads no more.
const SolverMove* SafeMove(const CompactTable& t, const SolverRules& rules,
                           const std::vector<SolverMove>& moves, bool topsOnly = false);

// A key that tables which win alike (interchangeable piles swapped, twin cards swapped, the
// cycling stock turned to another place its presses lead to and back from) share.
TableKey KeyOf(const CompactTable& t, const SolverRules& rules);

// A key is the sum of its piles' parts. The parts of a table, worked out once for all the plays
// from it: the key of a table one play away is the sum with the parts of the piles the play
// changed worked out again.
struct KeySum {
  uint64_t a = 0;
  uint64_t b = 0;
};
constexpr uint64_t kEveryPile = ~uint64_t{0};
class KeyParts {
 public:
  KeyParts(const CompactTable& t, const SolverRules& rules);
  TableKey Key() const;
  // The key of `after`, which a play that changed those piles made of the table.
  TableKey KeyAfter(const CompactTable& after, uint64_t changed) const;
  // The same, with `rest` set to its sum of every pile's part but pile p's.
  TableKey KeyAfter(const CompactTable& after, uint64_t changed, int p, KeySum& rest) const;
  // The sum of every pile's part but pile p's.
  KeySum SumLeavingOut(int p) const;
  // Becomes the parts of `after`, made so of the table they were.
  void Update(const CompactTable& after, uint64_t changed);

 private:
  // The piles whose parts a change of those piles changes: the cycle's part is its stock's.
  uint64_t PartsChanged(uint64_t changed) const;

  const SolverRules* rules_;
  std::array<KeySum, kSolverPiles> part_{};
  KeySum sum_;
};
// The piles a move changes, after presses on the cycling stock or not; kEveryPile when the move
// may change others (a Deal, autoplay).
uint64_t PilesChangedBy(const SolverRules& rules, const SolverMove& move, bool pressed);

// The cards of the dug pile (SolverRules::dugPile) hashed from the top down, for the keys of the
// tables that hold the same top cards there over any others.
class DugHashes {
 public:
  DugHashes(const CompactTable& t, const SolverRules& rules);
  int Count() const { return count_; }
  // The key of the tables whose piles but the dug pile add up to `rest` and whose dug pile holds
  // these top `depth` cards (depth <= Count()) over any cards at all.
  TableKey Key(const KeySum& rest, int depth);

 private:
  const CompactTable& t_;
  const SolverRules& rules_;
  int count_ = 0;
  int hashed_ = 0;                          // h_[0..hashed_] are worked out
  std::array<uint64_t, kMaxCardId + 1> h_;  // h_[d]: the top d cards
};

// What tells pile p apart among the tables that share a key: its number, or for a pile
// interchangeable with others (which the key does not tell apart), its top card's identity (0 for
// none). Whatever a search keeps with a key about particular piles must name them this way.
uint16_t PileDescriptor(const CompactTable& t, const SolverRules& rules, int p);

// What the guess below counts for and against a table; a card in play counts -100.
struct PromiseWeights {
  int emptyPile = 30;     // an empty pile that may hold more than one card (one-card piles: 30)
  int faceDown = 20;      // a face-down card outside a stock
  int runBreak = 3;       // a card not on the card its run goes on with
  int buildBreak = 5;     // a card not on a card it could be built on
  int reserveCard = 150;  // a card still in the Reserve
  // A card still in a stock that deals onto empty piles (Four's reserve), and in it, each card
  // above one a foundation takes next.
  int refillStockCard = 400;
  int buriedInRefillStock = 160;
  bool operator==(const PromiseWeights&) const = default;
};

// The weights with those that can weigh nothing on any table the given one leads to set to 0: no
// pile of the game holds more than one card and takes one when empty, no face-down card lies
// outside a stock, the Reserve is empty, or every stock dealing onto empty piles is. Looks whose
// weights differ only there search alike.
PromiseWeights WeightsThatMatter(const CompactTable& t, const SolverRules& rules,
                                 PromiseWeights weights);

// How promising the table looks: higher is nearer a win.
int Promise(const CompactTable& t, const SolverRules& rules, const PromiseWeights& weights = {});
