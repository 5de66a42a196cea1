// The search that decides: depth first over every legal move, keeping only the keys of the
// tables met, so it goes through every table the given one leads to. It takes a foundation move
// that cannot hurt alone, plays the cards a cycling stock offers at once (stock_cycle.h), drops a
// table with a card that can never leave its pile (stuck_card.h), meets every table once (by
// key) and follows a card taken back from a foundation only with moves that use it
// (taken_back.h). It can be run in slices: it stops for a count of tables between two tables and
// goes on from there. Two of them can search one table together, sharing the keys of the tables
// they have searched through (shared_keys.h). In a game with a waste read only from the top down,
// a table searched through is kept as lost whatever lies below what its search read of that pile
// (read_depths.h), and tables are kept once searched through, not when entered.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/compact_table.h"
#include "solver/line_keys.h"
#include "solver/read_depths.h"
#include "solver/recent_keys.h"
#include "solver/search_budget.h"
#include "solver/shared_keys.h"
#include "solver/solver.h"
#include "solver/solver_rules.h"
#include "solver/stock_cycle.h"
#include "solver/transposition_table.h"

class DepthFirst {
 public:
  // The keys may take half of maxBytes, the line's stacks the rest.
  // With a set other than every move it only looks for a win: its end decides nothing.
  DepthFirst(const SolverRules& rules, Budget& budget, std::size_t maxBytes,
             const CompactTable& root, MoveSet set = MoveSet::kEvery);

  // Searches on from where it stopped, for at most maxNodes more tables (0: no limit of its own).
  // nodesBefore: the tables other searches counted; heldElsewhere: the memory they still hold.
  // Only a stop for its own count of tables, or for its keys filling the memory it was given,
  // leaves it able to go on (CanGoOn): every other comes amid a table's moves. The winning line
  // goes to `line`.
  SolverVerdict Run(int64_t nodesBefore, int64_t maxNodes, std::size_t heldElsewhere,
                    std::vector<SolverMove>& line);

  // Lets the search take more memory than it was made with, from the next table on. May be
  // called from another thread while it runs.
  void RaiseMaxBytes(std::size_t maxBytes) { raisedTo_ = maxBytes; }

  // Goes on with `keys`, shared with another search on the same table, into which it moves the
  // keys of the tables it has searched through; from then on its stacks may take maxBytes. The
  // shared keys are those of tables searched through: each search enters any other table, save
  // one on its own line, so either, ending, has searched the whole table. May be called from
  // another thread while it runs: the keys move at its next table (KeysShared tells when). To be
  // called for each search before the searches share the keys.
  void ShareKeys(SharedKeys& keys, std::size_t maxBytes) {
    if (lostBelow_) keys.Depths().Make();
    sharedMaxBytes_ = maxBytes;
    shareWith_.store(&keys, std::memory_order_release);
  }
  bool KeysShared() const { return keysShared_.load(std::memory_order_acquire); }

  // The order it tries a table's moves in: the most promising first (the search's guess, the
  // default); the engine's order; or last first, the reverse of the engine's order, which a second
  // search on shared keys, there to search the table through, takes so as to start where the first
  // is last to come. Only the guess costs time.
  enum class Order : uint8_t { kMostPromisingFirst, kEngine, kLastFirst };
  void TakeMovesIn(Order order) { order_ = order; }

  bool CanGoOn() const { return !cutShort_; }
  int64_t Nodes() const { return nodes_; }
  // What it holds, shared keys left out.
  std::size_t Bytes() const;

 private:
  // A move waiting in a frame, with how promising the table after it looks.
  struct Step {
    Play play;
    TableKey key;        // of the table after the play, as the search keeps it
    uint32_t focus = 0;  // what may follow the play (taken_back.h)
    int promise = 0;
    int order = 0;  // the engine's order of the move, for ties
  };

  // A table on the current line and its moves, best first.
  struct Frame {
    CompactTable table;
    KeyParts parts;         // of the table: its plays' tables' keys, and its children's own parts
    TableKey key;           // as the search keeps it
    std::size_t first = 0;  // its steps in the step stack: [first, end)
    std::size_t end = 0;
    std::size_t next = 0;
    // With lostBelow_: the cards at the bottom of the dug pile that no table searched from this
    // one has read so far.
    int unread = 0;
  };

  bool Expand(const CompactTable& table, const KeyParts& parts, const TableKey& key,
              uint32_t focus = 0);
  void TakeRaisedMemory();
  void TakeSharedKeys();

  // With lostBelow_: whether table t, one play from frame `from`, need not be entered: on the
  // line, or searched through at some depth of the dug pile (rest: its key sum but that pile's
  // part). What its search read counts as read from `from`.
  bool MetLostBelow(Frame& from, const CompactTable& t, const TableKey& key, const KeySum& rest);
  // The keys table t may be kept by, at the depths some table with the same rest was kept at,
  // lowest first, added to kept_ with each key's slot asked for at once.
  void AskKept(const CompactTable& t, const KeySum& rest);
  // MetLostBelow for a table of `count` cards on the dug pile, asked for at kept_[first, end).
  bool MetLostBelow(Frame& from, const TableKey& key, int count, std::size_t first,
                    std::size_t end);
  // With lostBelow_: keeps the frame searched through at the depth its search read.
  void KeepLostBelow(const Frame& frame);
  ReadDepths& Depths() { return shared_ == nullptr ? depths_ : shared_->Depths(); }

  // Whether the table is searched through: with its own keys, met before.
  bool SearchedThrough(const TableKey& key) {
    if (recent_.Holds(key)) return true;
    const bool held = shared_ == nullptr ? seen_.Contains(key) : shared_->Contains(key);
    if (held) recent_.Keep(key);
    return held;
  }
  // Whether the table need not be entered: searched through, or, with shared keys, on the line.
  bool Met(const TableKey& key) {
    return (shared_ != nullptr && onLine_.Contains(key)) || SearchedThrough(key);
  }
  void PrefetchKey(const TableKey& key) const {
    if (shared_ == nullptr) {
      seen_.Prefetch(key);
    } else {
      shared_->Prefetch(key);
    }
  }
  bool KeysHaveRoom() const { return shared_ == nullptr ? seen_.HasRoom() : shared_->HasRoom(); }
  std::size_t OwnKeyBytes() const { return shared_ == nullptr ? seen_.Bytes() : 0; }
  // Counts what it added to the shared keys there, every 256 keys (see SharedKeys::kUntold).
  void TellSharedKeys() {
    if (untold_ < 256) return;
    shared_->Told(untold_);
    untold_ = 0;
  }

  const SolverRules& rules_;
  const bool lostBelow_;  // the game has a dug pile: tables are kept lost below what was read
  Budget& budget_;
  std::size_t maxBytes_;
  std::atomic<std::size_t> raisedTo_{0};
  TranspositionTable seen_;
  RecentKeys recent_;  // keys lately found in seen_, or in the shared keys once it has them
  ReadDepths depths_;  // with lostBelow_, until it shares the keys
  std::atomic<SharedKeys*> shareWith_{nullptr};
  SharedKeys* shared_ = nullptr;
  std::atomic<bool> keysShared_{false};
  std::size_t untold_ = 0;  // keys added to the shared ones and not yet counted there
  std::size_t sharedMaxBytes_ = 0;
  // With shared keys or lostBelow_: the frames' keys, which are kept only once searched through.
  LineKeys onLine_;
  Order order_ = Order::kMostPromisingFirst;
  MoveSet set_;
  CompactTable root_;
  std::vector<SolverMove> moves_;
  std::vector<Play> plays_;
  // A play's table in Expand, with its key as searched in full, the focus the play leaves and
  // the key it is kept by with that focus.
  struct After {
    CompactTable table;
    TableKey plain;  // {} for a table with a card left stuck, or met at an earlier play
    uint32_t focus = 0;
    TableKey key;
    KeySum rest;                             // with lostBelow_
    std::size_t keptFirst = 0, keptEnd = 0;  // its keys in kept_, with lostBelow_
  };
  struct KeptAt {
    TableKey key;
    int depth = 0;
  };
  std::vector<KeptAt> kept_;
  std::vector<After> after_;
  std::vector<Step> steps_;
  std::vector<Frame> frames_;
  int64_t nodes_ = 0;
  bool started_ = false;
  bool cutShort_ = false;
};
