// The search. First looks over the natural moves (stock_cycle.h) for a win: best first, where the
// most promising table met so far is taken next, which finds winning lines fast, and in games with
// foundations beams, which keep only the best tables of each depth and go deep fast
// (beam_search.h). Their tables are kept whole, so when half the memory is spent, or when the
// natural moves cannot win, the depth-first search over every legal move (depth_first.h) decides.
// Where the game has it, that search runs on a thread of its own beside the looks from the start,
// after a dive there for a win over every move but sideways runs, and a second one joins it on
// theirs when they end; on one thread, a short slice of it runs early, between the looks, and it
// goes on from there at the end. All of them take a foundation move that cannot hurt alone, play
// the cards a cycling stock offers at once, drop a table with a card that can never leave its pile
// (stuck_card.h) and meet every table once (by key).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "solver/beam_search.h"
#include "solver/bucket_queue.h"
#include "solver/compact_table.h"
#include "solver/depth_first.h"
#include "solver/packed_tables.h"
#include "solver/replay.h"
#include "solver/search_budget.h"
#include "solver/solver.h"
#include "solver/stock_cycle.h"
#include "solver/stuck_card.h"
#include "solver/transposition_table.h"

namespace {

// A look: best first, with the weights of its guess, for at most maxNodes tables (0: as many as
// half the memory holds, up to kMostTables kept); best first going on where the first look stopped,
// with its weights, for at most maxNodes more, instead of searching its tables again; a beam of
// `width` tables a depth (beam_search.h); or depth first over every move, which goes on at the end
// where it stopped.
struct Look {
  enum class Kind : uint8_t { kBestFirst, kGoesOnFromFirst, kDepthFirst, kBeam };
  PromiseWeights weights;
  int64_t maxNodes = 0;
  Kind kind = Kind::kBestFirst;
  std::size_t width = 0;
  // A beam over every legal move but sideways runs, not only the natural ones; only in games
  // with a cycling stock.
  bool beyondNatural = false;
};

constexpr int64_t kFirstGlance = 20'000;
constexpr int64_t kShortLook = 200'000;
constexpr int64_t kDepthFirstProbe = 20'000;
// The first look's first few thousand tables win most deals in milliseconds. Where its guess
// stays flat for long, a narrow beam reaches the end of the line sooner (Four 2: half the deals
// are won within 100 ms instead of 38 %), so it comes next, and then the first look goes on.
// Between that and two short looks with other weights for empty columns (a deal one of them finds
// hard another often wins at once), a short depth-first one, since some deals the guesses lead
// astray for millions of tables fall to it in a few thousand, and two wider beams, the second
// over every legal move but sideways runs: a card taken back from a foundation, or a run dropped
// whole on one, opens lines the natural moves miss, while sideways runs, which seldom help, only
// crowd the beam (with them, Sol 3 numbers 33 and 48 were not won within 2 s). Only games with a
// cycling stock have that one, where it won deals (Sol, Four): in FreeCell its time delayed the
// looks after it past deals they win within a second (FreeCell 4 numbers 309 and 330). Then the
// first goes on as the long one.
constexpr Look kLooks[] = {
    {{.emptyPile = 30}, kFirstGlance},
    {{.emptyPile = 30}, 0, Look::Kind::kBeam, 100},
    {{.emptyPile = 30}, 0, Look::Kind::kBeam, 300},
    {{}, kShortLook - kFirstGlance, Look::Kind::kGoesOnFromFirst},
    {{}, kDepthFirstProbe, Look::Kind::kDepthFirst},
    {{.emptyPile = 30}, 0, Look::Kind::kBeam, 1'000},
    {{.emptyPile = 30}, 0, Look::Kind::kBeam, 1'000, true},
    {{.emptyPile = 60}, kShortLook},
    {{.emptyPile = 90}, kShortLook},
    {{}, 0, Look::Kind::kGoesOnFromFirst},
};

// Without foundations cards leave only as whole suits, at the end of long lines, and which guess
// finds them differs from deal to deal: looks of fair length take turns between putting the
// table in order before dealing, at four strengths (the more suits, the more order a deal
// needs), and dealing eagerly (enough with one suit); then again with empty columns weighing
// more. After the first, in Pyramid 13 alone, a long depth-first slice: every move there but one
// to or from the cell takes cards away for good, so lines are short, and lost deals are proven in
// a few million tables that the looks would otherwise search first. Spider's lines run hundreds
// of thousands of moves deep: depth first, it only dives.
constexpr int64_t kLongLook = 1'000'000;
constexpr int64_t kPairsDepthFirst = 3'000'000;
constexpr PromiseWeights OrderFirst(int strength, int emptyPile) {
  constexpr struct {
    int faceDown, runBreak, reserveCard;
  } kStrengths[] = {{60, 10, 110}, {100, 20, 105}, {150, 40, 103}, {250, 80, 101}};
  const auto& w = kStrengths[strength];
  return {.emptyPile = emptyPile,
          .faceDown = w.faceDown,
          .runBreak = w.runBreak,
          .buildBreak = 5,
          .reserveCard = w.reserveCard};
}
constexpr Look kLooksWithoutFoundations[] = {
    {OrderFirst(0, 30), kLongLook}, {{}, kPairsDepthFirst, Look::Kind::kDepthFirst},
    {OrderFirst(1, 30), kLongLook}, {{.emptyPile = 30}, kLongLook},
    {OrderFirst(2, 30), kLongLook}, {OrderFirst(3, 30), kLongLook},
    {OrderFirst(0, 60), kLongLook}, {OrderFirst(1, 60), kLongLook},
    {OrderFirst(2, 60), kLongLook}, {OrderFirst(3, 60), kLongLook},
};

// Pyramid 13's wins mostly come within the first hundred thousand tables of the first look, and
// its lost deals need every table searched: where a second depth-first search can take the
// looks' thread, the looks end there (1..200 at 2 s: 191 decided, against 188 with the first look
// a million tables long, every win kept).
constexpr int64_t kPairsLook = 100'000;
constexpr Look kPairLooksBeside[] = {{OrderFirst(0, 30), kPairsLook}};

// A look keeps at most this many tables, whatever the memory: past a million, the depth-first
// search over every move wins deals the look going on does not (Grape, within 10 s).
constexpr std::size_t kMostTables = std::size_t{1} << 20;

// What the best-first looks of one search share: their tables, emptied for each look but kept,
// so that a look does not fault in again the memory the one before used. What a look counts is
// what it has grown into, as if it had started with nothing.
struct BestFirstMemory {
  explicit BestFirstMemory(std::size_t bytes) : maxBytes(bytes), seen(bytes / 4) {}
  std::size_t maxBytes;  // what a look may take in all
  TranspositionTable seen;
  PackedTables nodes;
};

class BestFirst {
 public:
  BestFirst(const SolverRules& rules, Budget& budget, BestFirstMemory& memory, const Look& look,
            const CompactTable& root)
      : rules_(rules),
        budget_(budget),
        maxBytes_(memory.maxBytes),
        seen_(memory.seen),
        nodes_(memory.nodes),
        weights_(look.weights),
        moveSet_(rules.foundationsKeepCards ? MoveSet::kNaturalAndTakeBacks : MoveSet::kNatural),
        root_(root) {
    seen_.Reset();
    nodes_.Start(rules, root);
    seen_.Add(KeyOf(root, rules_));
    nodes_.Push(root, PackedTables::kNoParent, {});
    open_.Push(0, 0);
  }

  // Searches on from where the look stopped, for at most maxNodes more tables (0: no limit of its
  // own). nodesBefore: the tables the other looks searched; heldElsewhere: the memory they still
  // hold. GaveUp here also when the memory for whole tables is spent, or it holds kMostTables. Only
  // a look stopped by its own count of tables can go on: that stop comes between tables, every
  // other amid a table's moves.
  SolverVerdict Run(int64_t nodesBefore, int64_t maxNodes, std::size_t heldElsewhere,
                    std::vector<SolverMove>& line) {
    if (CompactIsWon(root_, rules_)) return SolverVerdict::Winnable;
    if (HasStuckCard(root_, rules_)) return SolverVerdict::CannotBeWon;
    if (cutShort_) return SolverVerdict::GaveUp;
    const int64_t stopAt = maxNodes > 0 ? searched_ + maxNodes : INT64_MAX;
    cutShort_ = true;  // until the loop stops between tables
    while (!open_.Empty()) {
      if (searched_ >= stopAt) {
        cutShort_ = false;
        return SolverVerdict::GaveUp;
      }
      const uint32_t at = open_.Pop();
      nodes_.Read(at, current_);
      SearchPlays(current_, rules_, plays_, moveSet_, moves_);
      // The tables the plays lead to and their keys first, each key's slot asked for at once:
      // the keys are probed at random, and probes waiting on memory together wait less.
      const std::size_t count = plays_.size();
      after_.resize(count);
      keys_.resize(count);
      std::size_t winning = count;
      const KeyParts parts(current_, rules_);
      for (std::size_t i = 0; i < count; ++i) {
        after_[i] = current_;
        ApplyPlay(after_[i], rules_, plays_[i]);
        if (CompactIsWon(after_[i], rules_)) {
          winning = i;
          break;
        }
        const Play& play = plays_[i];
        keys_[i] =
            MoveLeftStuckCard(after_[i], rules_, play.move)
                ? TableKey{}
                : parts.KeyAfter(after_[i], PilesChangedBy(rules_, play.move, play.presses > 0));
        seen_.Prefetch(keys_[i]);
      }
      for (std::size_t i = 0; i < count; ++i) {
        const Play& play = plays_[i];
        if (++searched_ % 256 == 0) {
          const SolverVerdict stop =
              budget_.Check(nodesBefore + searched_, heldElsewhere + Bytes());
          if (stop != SolverVerdict::Winnable) return stop;
          if (Bytes() > maxBytes_) return SolverVerdict::GaveUp;
        }
        if (i == winning) {
          std::vector<Play> plays = nodes_.PlaysTo(at);
          plays.push_back(play);
          ExpandLine(root_, rules_, plays, line);
          return SolverVerdict::Winnable;
        }
        if (keys_[i] == TableKey{}) continue;  // a card left stuck
        switch (seen_.Add(keys_[i])) {
          case TranspositionTable::Insert::Present:
            continue;
          case TranspositionTable::Insert::Full:
            return SolverVerdict::GaveUp;
          case TranspositionTable::Insert::Added:
            break;
        }
        const CompactTable& table = after_[i];
        const int promise = Promise(table, rules_, weights_);
        // The tables grow by doubling: count what they would take before they do.
        const std::size_t stored = nodes_.Size();
        if (stored == kMostTables ||
            (nodes_.DoublesOnNextPush() && Bytes() + nodes_.GrownBytes() > maxBytes_)) {
          return SolverVerdict::GaveUp;
        }
        nodes_.Push(table, at, play);
        open_.Push(promise, static_cast<uint32_t>(stored));
      }
    }
    return SolverVerdict::CannotBeWon;
  }

  std::size_t Bytes() const { return seen_.Bytes() + nodes_.GrownBytes() + open_.Bytes(); }

  int64_t Nodes() const { return searched_; }

 private:
  const SolverRules& rules_;
  Budget& budget_;
  std::size_t maxBytes_;
  TranspositionTable& seen_;
  std::vector<SolverMove> moves_;
  std::vector<Play> plays_;
  std::vector<CompactTable> after_;
  std::vector<TableKey> keys_;
  PackedTables& nodes_;
  CompactTable current_;  // the table being expanded
  // Ties go to the newer table, so equal promise goes deeper.
  BucketQueue open_;
  PromiseWeights weights_;
  MoveSet moveSet_;
  CompactTable root_;
  int64_t searched_ = 0;
  bool cutShort_ = false;
};

// What a search, or one part of it, came to.
struct Outcome {
  SolverVerdict verdict = SolverVerdict::GaveUp;
  std::vector<SolverMove> line;
  int64_t nodes = 0;
  bool byDepthFirst = false;  // the verdict is the depth-first search's
};

// Whether the depth-first search has a part in the game's schedule: Spider's lines are too deep
// for it.
bool ScheduleHasDepthFirst(const SolverRules& rules) {
  return rules.foundations || rules.pyramidPairs;
}

// A verdict the search can stop at: a win, or every table searched.
bool Decides(SolverVerdict verdict, bool everyMove) {
  return verdict == SolverVerdict::Winnable || (verdict == SolverVerdict::CannotBeWon && everyMove);
}

// The game's looks in turn, until one decides or the budget ends. Their depth-first slices run in
// `deep`, made at the first of them; with no `deep` (the depth-first search runs beside the
// looks) they are left out. The looks' memory is freed on return.
Outcome RunLooks(const SolverRules& rules, const CompactTable& root, const SolverLimits& limits,
                 Budget& budget, std::optional<DepthFirst>* deep) {
  Outcome out;
  const std::span<const Look> looks = rules.foundations ? std::span<const Look>(kLooks)
                                      : rules.pyramidPairs && deep == nullptr
                                          ? std::span<const Look>(kPairLooksBeside)
                                          : kLooksWithoutFoundations;
  const std::size_t half = limits.maxMemoryBytes / 2;
  // The first look's tables, kept while the others search when one of them goes on from it.
  const bool keepFirst = std::any_of(looks.begin(), looks.end(), [](const Look& l) {
    return l.kind == Look::Kind::kGoesOnFromFirst;
  });
  BestFirstMemory firstMemory(half);
  std::optional<BestFirst> first;
  std::optional<BestFirstMemory> memory;
  // The other looks' memory, made at the first of them with what the first look leaves of the
  // half; what the first holds is returned.
  const auto holdOthers = [&] {
    const std::size_t held = first ? first->Bytes() : 0;
    if (!memory) memory.emplace(half - std::min(half, held));
    return held;
  };
  // A look whose weights differ from an earlier one's only where the game has nothing to weigh
  // would search the same tables again.
  std::vector<PromiseWeights> searched;
  for (const Look& look : looks) {
    if (look.kind == Look::Kind::kDepthFirst &&
        (deep == nullptr || !ScheduleHasDepthFirst(rules))) {
      continue;
    }
    if (look.beyondNatural && rules.cycleStock == 0) continue;
    if (look.kind == Look::Kind::kBestFirst) {
      const PromiseWeights weights = WeightsThatMatter(root, rules, look.weights);
      if (std::find(searched.begin(), searched.end(), weights) != searched.end()) continue;
      searched.push_back(weights);
    }
    out.line.clear();
    const std::size_t deepBytes = deep != nullptr && *deep ? (*deep)->Bytes() : 0;
    if (look.kind == Look::Kind::kDepthFirst) {
      deep->emplace(rules, budget, half, root);
      out.verdict = (*deep)->Run(out.nodes, look.maxNodes, first ? first->Bytes() : 0, out.line);
      out.nodes += (*deep)->Nodes();
    } else if (look.kind == Look::Kind::kBeam) {
      const std::size_t held = holdOthers();
      BeamSearch beam(rules, budget, memory->seen, memory->nodes, memory->maxBytes);
      out.verdict = beam.Run(root, look.width, look.weights, look.beyondNatural, out.nodes,
                             held + deepBytes, out.line);
      out.nodes += beam.Nodes();
    } else if (look.kind == Look::Kind::kGoesOnFromFirst) {
      memory.reset();
      const int64_t before = first->Nodes();
      out.verdict = first->Run(out.nodes - before, look.maxNodes, deepBytes, out.line);
      out.nodes += first->Nodes() - before;
    } else if (!first && keepFirst) {
      first.emplace(rules, budget, firstMemory, look, root);
      out.verdict = first->Run(out.nodes, look.maxNodes, deepBytes, out.line);
      out.nodes += first->Nodes();
    } else {
      const std::size_t held = holdOthers();
      BestFirst best(rules, budget, *memory, look, root);
      out.verdict = best.Run(out.nodes, look.maxNodes, held + deepBytes, out.line);
      out.nodes += best.Nodes();
    }
    out.byDepthFirst = look.kind == Look::Kind::kDepthFirst && out.verdict != SolverVerdict::GaveUp;
    if (out.verdict != SolverVerdict::GaveUp ||
        budget.Check(out.nodes, 0) != SolverVerdict::Winnable) {
      break;
    }
  }
  return out;
}

// The looks and the depth-first search taking turns on one thread: when the looks are done
// without a verdict, the depth-first search goes on where its slices stopped, with all the memory.
Outcome SolveInTurn(const SolverRules& rules, const CompactTable& root, const SolverLimits& limits,
                    Budget& budget) {
  std::optional<DepthFirst> deep;
  Outcome out = RunLooks(rules, root, limits, budget, &deep);
  // The natural moves do not win, or their tables filled the memory: every move, keeping keys
  // alone, decides.
  const bool goOn = budget.Check(out.nodes, 0) == SolverVerdict::Winnable;
  if (!out.byDepthFirst &&
      ((out.verdict == SolverVerdict::GaveUp && goOn) ||
       (out.verdict == SolverVerdict::CannotBeWon && !rules.naturalIsEveryMove))) {
    if (deep && deep->CanGoOn()) {
      deep->RaiseMaxBytes(limits.maxMemoryBytes);
    } else {
      deep.emplace(rules, budget, limits.maxMemoryBytes, root);
    }
    const int64_t before = deep->Nodes();
    out.line.clear();
    out.verdict = deep->Run(out.nodes - before, 0, 0, out.line);
    out.nodes += deep->Nodes() - before;
    out.byDepthFirst = true;
  }
  return out;
}

constexpr int kDepthFirstWaitsMs = 20;

// The order the depth-first search beside the looks tries moves in. In Pyramid 13 the looks find
// the wins, and that search is there to search lost deals through, where weighing each table's
// guess costs a fifth of its work.
DepthFirst::Order DecidingOrder(const SolverRules& rules) {
  return rules.pyramidPairs ? DepthFirst::Order::kEngine : DepthFirst::Order::kMostPromisingFirst;
}

// Before the search that decides, its thread dives for a win over every move but sideways runs
// (MoveSet::kEveryButSideways), for at most this many tables: of the lines the looks' guesses miss,
// most need a card taken back or a run dropped whole on a foundation, not a sideways run, and
// without them the depth-first search reaches those lines long before it would with them (Sol 1
// numbers 102 and 174 in 80 and 40 ms instead of 4 and 3 s). Lost deals wait at most as long,
// most of them far less: without sideways runs they are soon searched through (Sol 1 number 84,
// lost: 480 to 782 ms). 1..200 at 2 s: Sol 3 183 to 188 decided with the beam over the same
// moves, Sol 1 186 to 188, Four 3 187 to 190.
constexpr int64_t kDiveForWin = 1'000'000;

// Whether the dive wins, with the line; its end without a win decides nothing, for moves were left
// out.
bool DiveWins(const SolverRules& rules, const CompactTable& root, Budget& budget,
              std::size_t maxBytes, int64_t& nodes, std::vector<SolverMove>& line) {
  if (!rules.sidewaysPossible) return false;
  DepthFirst dive(rules, budget, maxBytes, root, MoveSet::kEveryButSideways);
  const bool won = dive.Run(0, kDiveForWin, 0, line) == SolverVerdict::Winnable;
  nodes = dive.Nodes();
  if (!won) line.clear();
  return won;
}

// The depth-first search on a thread of its own from the start, beside the looks, each in half
// the memory; whichever decides first stops the other. Deals the looks' guesses lead astray and
// lost deals get the depth-first search's whole time instead of what the looks leave, and wins
// the looks find come as soon as before. When the looks end without a verdict, a second
// depth-first search takes their thread, the two sharing their keys (shared_keys.h) in half the
// memory: lost deals are searched through about twice as fast.
Outcome SolveBeside(const SolverRules& rules, const CompactTable& root, const SolverLimits& limits,
                    std::size_t& peakBytes) {
  SearchesBeside beside;
  Budget budget(limits, &beside);
  Budget deepBudget(limits, &beside);
  Budget secondBudget(limits, &beside);
  DepthFirst deep(rules, deepBudget, limits.maxMemoryBytes / 2, root);
  deep.TakeMovesIn(DecidingOrder(rules));
  Outcome deepOut;
  deepOut.byDepthFirst = true;
  std::mutex lock;
  std::condition_variable looksEnded;
  bool looksOver = false;
  std::atomic<bool> deepEnded{false};
  int64_t diveNodes = 0;
  std::atomic<bool> deepStarted{false};  // after the dive
  std::thread deepThread([&] {
    {
      // Most deals the looks win within milliseconds: the depth-first search's start, its
      // memory faulted in beside theirs, would only slow them down.
      std::unique_lock hold(lock);
      looksEnded.wait_for(hold, std::chrono::milliseconds(kDepthFirstWaitsMs),
                          [&] { return looksOver; });
    }
    // The dive counts its tables first, on the same budget: the search after it counts on.
    bool budgetLeft = true;
    if (!beside.decided) {
      if (DiveWins(rules, root, deepBudget, limits.maxMemoryBytes / 2, diveNodes, deepOut.line)) {
        deepOut.verdict = SolverVerdict::Winnable;
        beside.decided = true;
      }
      const SolverVerdict left = deepBudget.Check(diveNodes, 0);
      budgetLeft = left == SolverVerdict::Winnable;
      if (!budgetLeft && !beside.decided) deepOut.verdict = left;
    }
    deepStarted = true;
    for (bool raised = false; !beside.decided && budgetLeft; raised = true) {
      deepOut.verdict = deep.Run(diveNodes, 0, 0, deepOut.line);
      if (Decides(deepOut.verdict, true)) beside.decided = true;
      if (deepOut.verdict != SolverVerdict::GaveUp || !deep.CanGoOn() || raised) break;
      // Its keys filled its half of the memory: it goes on with all of it once the looks end.
      std::unique_lock hold(lock);
      looksEnded.wait(hold, [&] { return looksOver; });
    }
    deepEnded = true;
  });
  Outcome looks = RunLooks(rules, root, limits, budget, nullptr);
  const bool looksDecided = Decides(looks.verdict, rules.naturalIsEveryMove);
  if (looksDecided) {
    beside.decided = true;
  } else {
    // Alone, it may take the looks' half of the memory but what the keys shared with a second
    // search will take.
    deep.RaiseMaxBytes(limits.maxMemoryBytes / 4 * 3);
  }
  {
    std::lock_guard hold(lock);
    looksOver = true;
  }
  looksEnded.notify_one();
  // The keys to share are made on this thread, idle now, while the first goes on alone; most
  // lost deals it ends before they are.
  const std::size_t quarter = limits.maxMemoryBytes / 4;
  std::optional<SharedKeys> shared;
  std::optional<DepthFirst> second;
  Outcome secondOut;
  if (!looksDecided && !deepEnded && budget.Check(looks.nodes, 0) == SolverVerdict::Winnable) {
    shared.emplace(2 * quarter);
    if (!shared->Made() || !shared->FaultIn([&] { return deepEnded.load(); })) shared.reset();
  }
  if (shared) {
    deep.ShareKeys(*shared, quarter);
    // The first moves its keys at its next table, or has ended; still diving, it has none yet,
    // and starts on the shared keys. One test reads both: read in two, the dive could end between
    // them, and the second search would not join.
    const auto canJoin = [&] { return deep.KeysShared() || !deepStarted; };
    bool joins = canJoin();
    while (!joins && !deepEnded) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      joins = canJoin();
    }
    if (joins && !deepEnded && !beside.decided) {
      second.emplace(rules, secondBudget, quarter, root);
      second->ShareKeys(*shared, quarter);
      second->TakeMovesIn(DepthFirst::Order::kLastFirst);
      secondOut.verdict = second->Run(0, 0, shared->Bytes(), secondOut.line);
      if (Decides(secondOut.verdict, true)) beside.decided = true;
    }
  }
  deepThread.join();
  // While the looks ran the depth-first search had at most its half; after them, all of it, alone
  // or shared with the second.
  const std::size_t half = limits.maxMemoryBytes / 2;
  peakBytes =
      std::max(budget.PeakBytes() + std::min(deepBudget.PeakBytes(), half), deepBudget.PeakBytes());
  if (second) peakBytes = std::max(peakBytes, secondBudget.PeakBytes() + deep.Bytes());
  const int64_t nodes = looks.nodes + deep.Nodes() + diveNodes + (second ? second->Nodes() : 0);
  Outcome out = looksDecided ? std::move(looks) : std::move(deepOut);
  // Either search, ending, has searched the whole table: the first to decide tells.
  if (!looksDecided && !Decides(out.verdict, true) && Decides(secondOut.verdict, true)) {
    out.verdict = secondOut.verdict;
    out.line = std::move(secondOut.line);
  }
  out.nodes = nodes;
  return out;
}

}  // namespace

SolverResult Solve(const Model& table, const SolverLimits& limits) {
  const auto started = std::chrono::steady_clock::now();
  SolverResult result;
  const SolverRules rules = ReadSolverRules(table);
  const CompactTable root = ReadCompactTable(table, rules);
  Budget budget(limits);
  Outcome out;
  std::size_t peakBytes = 0;
  if (budget.Check(0, 0) == SolverVerdict::Cancelled) {
    out.verdict = SolverVerdict::Cancelled;
  } else if (limits.threads > 1 && std::thread::hardware_concurrency() > 1 &&
             ScheduleHasDepthFirst(rules)) {
    out = SolveBeside(rules, root, limits, peakBytes);
  } else {
    out = SolveInTurn(rules, root, limits, budget);
    peakBytes = budget.PeakBytes();
  }
  result.verdict = out.verdict;
  result.line = std::move(out.line);
  // A line counts only when the engine, playing it, wins.
  if (result.verdict == SolverVerdict::Winnable && !LineWins(table, result.line)) {
    result.verdict = SolverVerdict::GaveUp;
  }
  if (result.verdict != SolverVerdict::Winnable) result.line.clear();
  result.nodes = out.nodes;
  result.peakMemoryBytes = peakBytes;
  result.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}
