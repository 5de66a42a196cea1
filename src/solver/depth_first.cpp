#include "solver/depth_first.h"

#include <algorithm>
#include <climits>

#include "solver/stuck_card.h"
#include "solver/taken_back.h"

namespace {

// The top cards of the dug pile as the keys tell them.
DugTops DugTopsOf(const CompactTable& t, const SolverRules& r) {
  DugTops tops;
  const int top = t.start[r.dugPile + 1] - 1;
  for (int i = 0; i < 3 && top - i >= t.start[r.dugPile]; ++i) {
    tops.card[i] = r.identity[t.card[top - i] & ~kFaceDown];
  }
  return tops;
}

// The tables after which the search starts keeping recent keys.
constexpr int64_t kRecentFrom = 4096;

}  // namespace

DepthFirst::DepthFirst(const SolverRules& rules, Budget& budget, std::size_t maxBytes,
                       const CompactTable& root, MoveSet set)
    : rules_(rules),
      lostBelow_(rules.dugPile != 0),
      budget_(budget),
      maxBytes_(maxBytes),
      seen_(maxBytes / 2),
      set_(set),
      root_(root) {}

SolverVerdict DepthFirst::Run(int64_t nodesBefore, int64_t maxNodes, std::size_t heldElsewhere,
                              std::vector<SolverMove>& line) {
  if (CompactIsWon(root_, rules_)) return SolverVerdict::Winnable;
  if (HasStuckCard(root_, rules_)) return SolverVerdict::CannotBeWon;
  if (cutShort_) return SolverVerdict::GaveUp;
  cutShort_ = true;  // until the loop stops between tables
  TakeRaisedMemory();
  TakeSharedKeys();
  if (!started_) {
    started_ = true;
    const TableKey key = KeyOf(root_, rules_);
    if (shared_ == nullptr && !lostBelow_) seen_.Add(key);
    if (!Expand(root_, KeyParts(root_, rules_), key)) return SolverVerdict::GaveUp;
  }
  const int64_t stopAt = maxNodes > 0 ? nodes_ + maxNodes : INT64_MAX;
  while (!frames_.empty()) {
    // A stop for the memory of its keys comes between tables too: given more, it goes on.
    if (nodes_ >= stopAt || !KeysHaveRoom()) {
      cutShort_ = false;
      return SolverVerdict::GaveUp;
    }
    if (shared_ == nullptr && shareWith_.load(std::memory_order_relaxed) != nullptr) {
      TakeSharedKeys();
    }
    Frame& frame = frames_.back();
    if (frame.next == frame.end) {
      const int unread = frame.unread;
      if (lostBelow_) {
        KeepLostBelow(frame);
      } else if (shared_ != nullptr) {
        // Searched through: the other search need not enter it.
        onLine_.Remove(frame.key);
        if (shared_->Add(frame.key) == TranspositionTable::Insert::Added) ++untold_;
        recent_.Keep(frame.key);
        TellSharedKeys();
      }
      steps_.resize(frame.first);
      frames_.pop_back();
      // What the search from it read, the search from its parent read.
      if (!frames_.empty()) frames_.back().unread = std::min(frames_.back().unread, unread);
      continue;
    }
    const Step step = steps_[frame.next++];
    const Play& play = step.play;
    if (++nodes_ % 256 == 0) {
      if (nodes_ == kRecentFrom) recent_.Start();
      TakeRaisedMemory();
      const SolverVerdict stop = budget_.Check(nodesBefore + nodes_, heldElsewhere + Bytes());
      if (stop != SolverVerdict::Winnable) return stop;
    }
    CompactTable table = frame.table;
    ApplyPlay(table, rules_, play);
    if (CompactIsWon(table, rules_)) {
      std::vector<Play> plays;
      for (const Frame& f : frames_) plays.push_back(steps_[f.next - 1].play);
      ExpandLine(root_, rules_, plays, line);
      return SolverVerdict::Winnable;
    }
    // The table's parts are its parent's with the piles the play changed worked out again.
    const uint64_t changed = PilesChangedBy(rules_, play.move, play.presses > 0);
    if (lostBelow_) {
      KeyParts parts = frame.parts;
      parts.Update(table, changed);
      // The first step of a frame was asked for as the frame was made, and nothing was kept since
      // on this thread.
      const bool first = frame.next - 1 == frame.first;
      if (!first && MetLostBelow(frame, table, step.key, parts.SumLeavingOut(rules_.dugPile))) {
        continue;
      }
      if (!Expand(table, parts, step.key, step.focus)) return SolverVerdict::GaveUp;
      continue;
    }
    if (shared_ != nullptr) {
      if (Met(step.key)) continue;
    } else {
      if (recent_.Holds(step.key)) continue;
      switch (seen_.Add(step.key)) {
        case TranspositionTable::Insert::Present:
          continue;
        case TranspositionTable::Insert::Full:
          return SolverVerdict::GaveUp;
        case TranspositionTable::Insert::Added:
          recent_.Keep(step.key);
          break;
      }
    }
    KeyParts parts = frame.parts;
    parts.Update(table, changed);
    if (!Expand(table, parts, step.key, step.focus)) return SolverVerdict::GaveUp;
  }
  return SolverVerdict::CannotBeWon;
}

void DepthFirst::TakeRaisedMemory() {
  const std::size_t raised = raisedTo_.load(std::memory_order_relaxed);
  if (raised <= maxBytes_) return;
  maxBytes_ = raised;
  seen_.SetMaxBytes(raised / 2);
}

void DepthFirst::TakeSharedKeys() {
  SharedKeys* keys = shareWith_.load(std::memory_order_acquire);
  if (keys == nullptr || shared_ != nullptr) return;
  // The tables on its line are not searched through yet.
  for (const Frame& frame : frames_) onLine_.Add(frame.key);
  std::size_t added = 0;
  seen_.ForEach([&](const TableKey& key) {
    if (!onLine_.Contains(key)) added += keys->Add(key) == TranspositionTable::Insert::Added;
  });
  keys->Told(added);
  keys->Depths().AddAll(depths_);
  depths_.Release();
  seen_.Release();
  recent_.Clear();  // its own keys held the tables on its line, which are not searched through
  maxBytes_ = sharedMaxBytes_;
  raisedTo_ = 0;
  shared_ = keys;
  keysShared_.store(true, std::memory_order_release);
}

std::size_t DepthFirst::Bytes() const {
  return OwnKeyBytes() + (shared_ == nullptr ? depths_.Bytes() : 0) +
         steps_.capacity() * sizeof(Step) + frames_.capacity() * sizeof(Frame);
}

bool DepthFirst::MetLostBelow(Frame& from, const CompactTable& t, const TableKey& key,
                              const KeySum& rest) {
  kept_.clear();
  AskKept(t, rest);
  return MetLostBelow(from, key, t.Count(rules_.dugPile), 0, kept_.size());
}

void DepthFirst::AskKept(const CompactTable& t, const KeySum& rest) {
  const uint64_t depths = Depths().Depths(rest, DugTopsOf(t, rules_));
  if (depths == 0) return;
  DugHashes hashes(t, rules_);
  ReadDepths::ForEachDepth(depths, hashes.Count(), [&](int d) {
    kept_.push_back({hashes.Key(rest, d), d});
    PrefetchKey(kept_.back().key);
  });
}

bool DepthFirst::MetLostBelow(Frame& from, const TableKey& key, int count, std::size_t first,
                              std::size_t end) {
  // A table on the line is not searched through yet: what it leads to is not known.
  if (onLine_.Contains(key)) {
    from.unread = 0;
    return true;
  }
  for (std::size_t i = first; i < end; ++i) {
    const TableKey& kept = kept_[i].key;
    if (!recent_.Holds(kept)) {
      if (!(shared_ == nullptr ? seen_.Contains(kept) : shared_->Contains(kept))) continue;
      recent_.Keep(kept);
    }
    // The search from it read its top cards there down to that depth: so did the search from
    // `from`.
    from.unread = std::min(from.unread, count - kept_[i].depth);
    return true;
  }
  return false;
}

void DepthFirst::KeepLostBelow(const Frame& frame) {
  onLine_.Remove(frame.key);
  const KeySum rest = frame.parts.SumLeavingOut(rules_.dugPile);
  DugHashes hashes(frame.table, rules_);
  const int depth = hashes.Count() - frame.unread;
  const TableKey key = hashes.Key(rest, depth);
  if (shared_ != nullptr) {
    if (shared_->Add(key) == TranspositionTable::Insert::Added) ++untold_;
    TellSharedKeys();
  } else if (seen_.Add(key) == TranspositionTable::Insert::Full) {
    return;  // not kept: the search stops for its keys' memory at its next table
  }
  Depths().Add(rest, DugTopsOf(frame.table, rules_), depth);
  recent_.Keep(key);
}

// Pushes a frame for the table with its moves, best first.
// False, with nothing pushed, when the frame would take the stacks past the memory limit.
bool DepthFirst::Expand(const CompactTable& table, const KeyParts& parts, const TableKey& key,
                        uint32_t focus) {
  SearchPlays(table, rules_, plays_, set_, moves_, focus, lostBelow_);
  // The stacks grow by doubling: count what they would take before they do.
  const auto grown = [](std::size_t size, std::size_t capacity, std::size_t adding) {
    return size + adding <= capacity ? capacity : std::max(2 * capacity, size + adding);
  };
  const std::size_t bytesAfter =
      OwnKeyBytes() + grown(steps_.size(), steps_.capacity(), plays_.size()) * sizeof(Step) +
      grown(frames_.size(), frames_.capacity(), 1) * sizeof(Frame);
  if (bytesAfter > maxBytes_) return false;
  Frame frame{table, parts, key};
  frame.first = steps_.size();
  // The tables the plays lead to and their keys first, each key's slot asked for at once: the
  // keys are probed at random, and probes waiting on memory together wait less.
  const std::size_t count = plays_.size();
  after_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    After& next = after_[i];
    next.table = table;
    ApplyPlay(next.table, rules_, plays_[i]);
    if (MoveLeftStuckCard(next.table, rules_, plays_[i].move)) {
      next.plain = {};
      next.key = {};
      continue;
    }
    const Play& play = plays_[i];
    const uint64_t changed = PilesChangedBy(rules_, play.move, play.presses > 0);
    next.plain = lostBelow_ ? parts.KeyAfter(next.table, changed, rules_.dugPile, next.rest)
                            : parts.KeyAfter(next.table, changed);
    next.focus = TakenBackFocus(rules_, next.table, play.move);
    next.key = TakenBackKey(next.plain, next.focus);
    // Two plays may lead to one table (in Pyramid 13 either card of a pair dropped on the
    // other): only the first is kept.
    if (std::any_of(after_.begin(), after_.begin() + static_cast<std::ptrdiff_t>(i),
                    [&](const After& other) { return other.key == next.key; })) {
      next.plain = {};
      continue;
    }
    if (lostBelow_) {
      Depths().Prefetch(next.rest, DugTopsOf(next.table, rules_));
    } else {
      PrefetchKey(next.key);
    }
  }
  // The table reads the top of the dug pile, and nothing below it yet.
  const int dug = lostBelow_ ? table.Count(rules_.dugPile) : 0;
  frame.unread = std::max(dug - 1, 0);
  if (lostBelow_) {
    // The keys each table may be kept by, all asked for before any is probed.
    kept_.clear();
    for (After& next : after_) {
      next.keptFirst = kept_.size();
      if (next.plain != TableKey{}) AskKept(next.table, next.rest);
      next.keptEnd = kept_.size();
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    const After& next = after_[i];
    if (next.plain == TableKey{}) continue;  // a card left stuck, or a table met just before
    // A table searched already need not wait here (the one it is kept for when it is taken),
    // nor one searched in full wait to be searched again with fewer moves.
    if (lostBelow_) {
      const int cards = next.table.Count(rules_.dugPile);
      if (MetLostBelow(frame, next.key, cards, next.keptFirst, next.keptEnd)) continue;
    } else if (Met(next.key) || (next.focus != 0 && SearchedThrough(next.plain))) {
      continue;
    }
    const bool guess = order_ == Order::kMostPromisingFirst;
    steps_.push_back({plays_[i], next.key, next.focus, guess ? Promise(next.table, rules_) : 0,
                      static_cast<int>(steps_.size())});
  }
  frame.end = steps_.size();
  frame.next = frame.first;
  const auto from = steps_.begin() + static_cast<std::ptrdiff_t>(frame.first);
  if (order_ == Order::kLastFirst) {
    std::reverse(from, steps_.end());
  } else if (order_ == Order::kMostPromisingFirst) {
    std::sort(from, steps_.end(), [](const Step& x, const Step& y) {
      return x.promise != y.promise ? x.promise > y.promise : x.order < y.order;
    });
  }
  frames_.push_back(frame);
  if (shared_ != nullptr || lostBelow_) onLine_.Add(key);
  return true;
}
