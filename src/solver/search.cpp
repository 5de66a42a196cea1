// The search. First best first over the natural moves (stock_cycle.h): the most promising table
// met so far is taken next, which finds winning lines fast. Its tables are kept whole, so when half
// the memory is spent, or when the natural moves cannot win, the search starts again depth first
// over every legal move, keeping only the keys of the tables met, to go through every table
// the given one leads to. Both take a foundation move that cannot hurt alone, play the cards a
// cycling stock offers at once (stock_cycle.h), drop a table with a card that can never leave its
// pile (stuck_card.h) and meet every table once (by key); the depth-first search follows a card
// taken back from a foundation only with moves that use it (taken_back.h).
#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <optional>
#include <queue>
#include <span>
#include <vector>

#include "solver/compact_table.h"
#include "solver/huge_pages.h"
#include "solver/replay.h"
#include "solver/solver.h"
#include "solver/stock_cycle.h"
#include "solver/stuck_card.h"
#include "solver/taken_back.h"
#include "solver/transposition_table.h"

namespace {

// A move waiting in a frame, with how promising the table after it looks.
struct Step {
  Play play;
  TableKey key;  // of the table after the play, as the depth-first search keeps it
  int promise = 0;
  int order = 0;  // the engine's order of the move, for ties
};

// A table on the current line and its moves, best first.
struct Frame {
  CompactTable table;
  std::size_t first = 0;  // its steps in the step stack: [first, end)
  std::size_t end = 0;
  std::size_t next = 0;
};

// Limits shared by both searches: the caller's, over the whole search.
class Budget {
 public:
  explicit Budget(const SolverLimits& limits)
      : limits_(limits), started_(std::chrono::steady_clock::now()) {}

  // Winnable stands for "go on".
  SolverVerdict Check(int64_t nodes, std::size_t bytes) {
    peakBytes_ = std::max(peakBytes_, bytes);
    if (limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed)) {
      return SolverVerdict::Cancelled;
    }
    if (bytes > limits_.maxMemoryBytes) return SolverVerdict::GaveUp;
    if (limits_.maxNodes > 0 && nodes >= limits_.maxNodes) return SolverVerdict::GaveUp;
    if (limits_.timeLimitMs > 0 && ++checks_ % 4 == 0) {
      const auto spent = std::chrono::steady_clock::now() - started_;
      if (spent >= std::chrono::milliseconds(limits_.timeLimitMs)) return SolverVerdict::GaveUp;
    }
    return SolverVerdict::Winnable;
  }

  std::size_t PeakBytes() const { return peakBytes_; }

 private:
  const SolverLimits& limits_;
  std::chrono::steady_clock::time_point started_;
  std::size_t peakBytes_ = 0;
  int64_t checks_ = 0;
};

constexpr uint32_t kNoParent = UINT32_MAX;

// A best-first look: the weights of its guess, and how many tables it may search (0: as many
// as half the memory holds). A look that goes on from the first searches on where the first
// stopped, with its weights, instead of searching its tables again.
struct Look {
  PromiseWeights weights;
  int64_t maxNodes = 0;
  bool goesOnFromFirst = false;
};

constexpr int64_t kShortLook = 200'000;
// Three short looks with different weights for empty columns first: a deal one of them finds
// hard another often wins at once. Then the first goes on as the long one.
constexpr Look kLooks[] = {
    {{.emptyPile = 30}, kShortLook},
    {{.emptyPile = 60}, kShortLook},
    {{.emptyPile = 90}, kShortLook},
    {{}, 0, /*goesOnFromFirst=*/true},
};

// Without foundations cards leave only as whole suits, at the end of long lines, and which guess
// finds them differs from deal to deal: looks of fair length take turns between putting the
// table in order before dealing, at four strengths (the more suits, the more order a deal
// needs), and dealing eagerly (enough with one suit); then again with empty columns weighing
// more.
constexpr int64_t kLongLook = 1'000'000;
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
    {OrderFirst(0, 30), kLongLook}, {OrderFirst(1, 30), kLongLook}, {{.emptyPile = 30}, kLongLook},
    {OrderFirst(2, 30), kLongLook}, {OrderFirst(3, 30), kLongLook}, {OrderFirst(0, 60), kLongLook},
    {OrderFirst(1, 60), kLongLook}, {OrderFirst(2, 60), kLongLook}, {OrderFirst(3, 60), kLongLook},
};

struct Node {
  CompactTable table;
  uint32_t parent = kNoParent;
  Play play;
};

// What the best-first looks of one search share: their tables, emptied for each look but kept,
// so that a look does not fault in again the memory the one before used. What a look counts is
// what it has grown into, as if it had started with nothing.
struct BestFirstMemory {
  explicit BestFirstMemory(std::size_t bytes) : maxBytes(bytes), seen(bytes / 4) {}
  std::size_t maxBytes;  // what a look may take in all
  TranspositionTable seen;
  std::vector<Node, HugePageAllocator<Node>> nodes;
};

// The capacity the node list would have had, grown by doubling from nothing as it is.
std::size_t GrownCapacity(std::size_t size) { return size == 0 ? 0 : std::bit_ceil(size); }

// The engine's moves of a line of plays from the root.
void ExpandLine(const CompactTable& root, const SolverRules& rules, const std::vector<Play>& plays,
                std::vector<SolverMove>& line) {
  CompactTable t = root;
  for (const Play& play : plays) AppendPlay(t, rules, play, line);
}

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
    nodes_.clear();
    seen_.Add(KeyOf(root, rules_));
    nodes_.push_back({root, kNoParent, {}});
    open_.push({0, 0});
  }

  // Searches on from where the look stopped, for at most maxNodes more tables (0: no limit of its
  // own). nodesBefore: the tables the other looks searched; heldElsewhere: the memory they still
  // hold. GaveUp here also when the memory for whole tables is spent. Only a look stopped by its
  // own count of tables can go on: that stop comes between tables, every other amid a table's
  // moves.
  SolverVerdict Run(int64_t nodesBefore, int64_t maxNodes, std::size_t heldElsewhere,
                    std::vector<SolverMove>& line) {
    if (CompactIsWon(root_, rules_)) return SolverVerdict::Winnable;
    if (HasStuckCard(root_, rules_)) return SolverVerdict::CannotBeWon;
    if (cutShort_) return SolverVerdict::GaveUp;
    const int64_t stopAt = maxNodes > 0 ? searched_ + maxNodes : INT64_MAX;
    cutShort_ = true;  // until the loop stops between tables
    while (!open_.empty()) {
      if (searched_ >= stopAt) {
        cutShort_ = false;
        return SolverVerdict::GaveUp;
      }
      const uint32_t at = open_.top().second;
      open_.pop();
      SearchPlays(nodes_[at].table, rules_, plays_, moveSet_, moves_);
      for (const Play& play : plays_) {
        if (++searched_ % 256 == 0) {
          const SolverVerdict stop =
              budget_.Check(nodesBefore + searched_, heldElsewhere + Bytes());
          if (stop != SolverVerdict::Winnable) return stop;
          if (Bytes() > maxBytes_) return SolverVerdict::GaveUp;
        }
        CompactTable table = nodes_[at].table;
        ApplyPlay(table, rules_, play);
        if (CompactIsWon(table, rules_)) {
          std::vector<Play> plays{play};
          for (uint32_t n = at; nodes_[n].parent != kNoParent; n = nodes_[n].parent) {
            plays.push_back(nodes_[n].play);
          }
          std::reverse(plays.begin(), plays.end());
          ExpandLine(root_, rules_, plays, line);
          return SolverVerdict::Winnable;
        }
        if (MoveLeftStuckCard(table, rules_, play.move)) continue;
        switch (seen_.Add(KeyOf(table, rules_))) {
          case TranspositionTable::Insert::Present:
            continue;
          case TranspositionTable::Insert::Full:
            return SolverVerdict::GaveUp;
          case TranspositionTable::Insert::Added:
            break;
        }
        const int promise = Promise(table, rules_, weights_);
        // The tables grow by doubling: count what they would take before they do.
        if (nodes_.size() == GrownCapacity(nodes_.size()) &&
            Bytes() + GrownCapacity(nodes_.size()) * sizeof(Node) > maxBytes_) {
          return SolverVerdict::GaveUp;
        }
        nodes_.push_back({table, at, play});
        open_.push({promise, static_cast<uint32_t>(nodes_.size() - 1)});
      }
    }
    return SolverVerdict::CannotBeWon;
  }

  std::size_t Bytes() const {
    return seen_.Bytes() + GrownCapacity(nodes_.size()) * sizeof(Node) +
           open_.size() * sizeof(std::pair<int, uint32_t>) * 2;
  }

  int64_t Nodes() const { return searched_; }

 private:
  const SolverRules& rules_;
  Budget& budget_;
  std::size_t maxBytes_;
  TranspositionTable& seen_;
  std::vector<SolverMove> moves_;
  std::vector<Play> plays_;
  std::vector<Node, HugePageAllocator<Node>>& nodes_;
  // Ties go to the newer table, so equal promise goes deeper.
  std::priority_queue<std::pair<int, uint32_t>> open_;
  PromiseWeights weights_;
  MoveSet moveSet_;
  CompactTable root_;
  int64_t searched_ = 0;
  bool cutShort_ = false;
};

class DepthFirst {
 public:
  // The keys may take half of maxBytes, the line's stacks the rest.
  DepthFirst(const SolverRules& rules, Budget& budget, std::size_t maxBytes, int64_t nodes)
      : rules_(rules), budget_(budget), maxBytes_(maxBytes), seen_(maxBytes / 2), nodes_(nodes) {}

  SolverVerdict Run(const CompactTable& root, std::vector<SolverMove>& line) {
    if (CompactIsWon(root, rules_)) return SolverVerdict::Winnable;
    if (HasStuckCard(root, rules_)) return SolverVerdict::CannotBeWon;
    seen_.Add(KeyOf(root, rules_));
    if (!Expand(root)) return SolverVerdict::GaveUp;
    while (!frames_.empty()) {
      Frame& frame = frames_.back();
      if (frame.next == frame.end) {
        steps_.resize(frame.first);
        frames_.pop_back();
        continue;
      }
      const Step step = steps_[frame.next++];
      const Play& play = step.play;
      if (++nodes_ % 256 == 0) {
        const SolverVerdict stop = budget_.Check(nodes_, Bytes());
        if (stop != SolverVerdict::Winnable) return stop;
      }
      CompactTable table = frame.table;
      ApplyPlay(table, rules_, play);
      if (CompactIsWon(table, rules_)) {
        std::vector<Play> plays;
        for (const Frame& f : frames_) plays.push_back(steps_[f.next - 1].play);
        ExpandLine(root, rules_, plays, line);
        return SolverVerdict::Winnable;
      }
      switch (seen_.Add(step.key)) {
        case TranspositionTable::Insert::Present:
          continue;
        case TranspositionTable::Insert::Full:
          return SolverVerdict::GaveUp;
        case TranspositionTable::Insert::Added:
          break;
      }
      if (!Expand(table, TakenBackFocus(rules_, play.move))) return SolverVerdict::GaveUp;
    }
    return SolverVerdict::CannotBeWon;
  }

  int64_t Nodes() const { return nodes_; }

 private:
  // Pushes a frame for the table with its moves, best first.
  // False, with nothing pushed, when the frame would take the stacks past the memory limit.
  bool Expand(const CompactTable& table, uint32_t focus = 0) {
    SearchPlays(table, rules_, plays_, MoveSet::kEvery, moves_, focus);
    // The stacks grow by doubling: count what they would take before they do.
    const auto grown = [](std::size_t size, std::size_t capacity, std::size_t adding) {
      return size + adding <= capacity ? capacity : std::max(2 * capacity, size + adding);
    };
    const std::size_t bytesAfter =
        seen_.Bytes() + grown(steps_.size(), steps_.capacity(), plays_.size()) * sizeof(Step) +
        grown(frames_.size(), frames_.capacity(), 1) * sizeof(Frame);
    if (bytesAfter > maxBytes_) return false;
    Frame frame;
    frame.table = table;
    frame.first = steps_.size();
    for (const Play& play : plays_) {
      CompactTable after = table;
      ApplyPlay(after, rules_, play);
      if (MoveLeftStuckCard(after, rules_, play.move)) continue;
      const uint32_t afterFocus = TakenBackFocus(rules_, play.move);
      const TableKey plain = KeyOf(after, rules_);
      const TableKey key = TakenBackKey(plain, afterFocus);
      // A table searched already need not wait here (the one it is kept for when it is taken),
      // nor one searched in full wait to be searched again with fewer moves.
      if (seen_.Contains(key) || (afterFocus != 0 && seen_.Contains(plain))) continue;
      steps_.push_back({play, key, Promise(after, rules_), static_cast<int>(steps_.size())});
    }
    frame.end = steps_.size();
    frame.next = frame.first;
    std::sort(steps_.begin() + static_cast<std::ptrdiff_t>(frame.first), steps_.end(),
              [](const Step& x, const Step& y) {
                return x.promise != y.promise ? x.promise > y.promise : x.order < y.order;
              });
    frames_.push_back(frame);
    return true;
  }

  std::size_t Bytes() const {
    return seen_.Bytes() + steps_.capacity() * sizeof(Step) + frames_.capacity() * sizeof(Frame);
  }

  const SolverRules& rules_;
  Budget& budget_;
  std::size_t maxBytes_;
  TranspositionTable seen_;
  std::vector<SolverMove> moves_;
  std::vector<Play> plays_;
  std::vector<Step> steps_;
  std::vector<Frame> frames_;
  int64_t nodes_ = 0;
};

}  // namespace

SolverResult Solve(const Model& table, const SolverLimits& limits) {
  const auto started = std::chrono::steady_clock::now();
  SolverResult result;
  const SolverRules rules = ReadSolverRules(table);
  const CompactTable root = ReadCompactTable(table, rules);
  Budget budget(limits);
  int64_t nodes = 0;
  if (budget.Check(0, 0) == SolverVerdict::Cancelled) {
    result.verdict = SolverVerdict::Cancelled;
  } else {
    const std::span<const Look> looks =
        rules.foundations ? std::span<const Look>(kLooks) : kLooksWithoutFoundations;
    const std::size_t half = limits.maxMemoryBytes / 2;
    // The first look's tables, kept while the others search when one of them goes on from it.
    // Freed before the depth-first search, which has all the memory.
    const bool keepFirst =
        std::any_of(looks.begin(), looks.end(), [](const Look& l) { return l.goesOnFromFirst; });
    BestFirstMemory firstMemory(half);
    std::optional<BestFirst> first;
    std::optional<BestFirstMemory> memory;
    // A look whose weights differ from an earlier one's only where the game has nothing to weigh
    // would search the same tables again.
    std::vector<PromiseWeights> searched;
    for (std::size_t i = 0; i < looks.size(); ++i) {
      const Look& look = looks[i];
      if (!look.goesOnFromFirst) {
        const PromiseWeights weights = WeightsThatMatter(root, rules, look.weights);
        if (std::find(searched.begin(), searched.end(), weights) != searched.end()) continue;
        searched.push_back(weights);
      }
      result.line.clear();
      if (look.goesOnFromFirst) {
        memory.reset();
        const int64_t before = first->Nodes();
        result.verdict = first->Run(nodes - before, look.maxNodes, 0, result.line);
        nodes += first->Nodes() - before;
      } else if (i == 0 && keepFirst) {
        first.emplace(rules, budget, firstMemory, look, root);
        result.verdict = first->Run(nodes, look.maxNodes, 0, result.line);
        nodes += first->Nodes();
      } else {
        const std::size_t held = first ? first->Bytes() : 0;
        if (!memory) memory.emplace(half - std::min(half, held));
        BestFirst best(rules, budget, *memory, look, root);
        result.verdict = best.Run(nodes, look.maxNodes, held, result.line);
        nodes += best.Nodes();
      }
      if (result.verdict != SolverVerdict::GaveUp ||
          budget.Check(nodes, 0) != SolverVerdict::Winnable) {
        break;
      }
    }
  }
  // The natural moves do not win, or their tables filled the memory: every move, keeping keys
  // alone, decides.
  const bool goOn = budget.Check(nodes, 0) == SolverVerdict::Winnable;
  if ((result.verdict == SolverVerdict::GaveUp && goOn) ||
      (result.verdict == SolverVerdict::CannotBeWon && !rules.naturalIsEveryMove)) {
    DepthFirst deep(rules, budget, limits.maxMemoryBytes, nodes);
    result.line.clear();
    result.verdict = deep.Run(root, result.line);
    nodes = deep.Nodes();
  }
  // A line counts only when the engine, playing it, wins.
  if (result.verdict == SolverVerdict::Winnable && !LineWins(table, result.line)) {
    result.verdict = SolverVerdict::GaveUp;
  }
  if (result.verdict != SolverVerdict::Winnable) result.line.clear();
  result.nodes = nodes;
  result.peakMemoryBytes = budget.PeakBytes();
  result.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}
