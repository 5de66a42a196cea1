#include "engine/history.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "engine/card_sprites.h"
#include "engine/piles.h"
#include "engine/title.h"
#include "model/packed_fields.h"

namespace {

// A record read in the order the kinds are told apart, with every pile it names checked.
struct Decoded {
  bool recycle = false;  // Count < 0: the waste From turned back onto the stock To
  bool deal = false;     // From < 0: a deal from the stock From
  bool turned = false;   // To < 0: the move turned up the new top card of From
  bool pair = false;     // a pair taken away from piles First and Second
  int from = 0;          // the giving pile of the move (0 for a pair)
  int to = 0;
  int count = 0;  // cards moved, always positive
  int first = 0;
  int second = 0;
};

std::optional<Decoded> Decode(const Model& m, const UndoRecord& r) {
  Decoded d;
  // Widened so that negating the least int32 cannot overflow.
  int64_t from = r.From;
  int64_t to = r.To;
  int64_t count = r.Count;
  d.recycle = count < 0;
  if (!d.recycle) {
    d.deal = from < 0;
    d.turned = to < 0;
    from = std::abs(from);
    to = std::abs(to);
    d.pair = IsPairRecordFrom(from);
  }
  count = std::abs(count);
  if (count > kMaxSlots || to > kMaxGamePiles || !IsGamePile(m, static_cast<int>(to))) return {};
  d.to = static_cast<int>(to);
  d.count = static_cast<int>(count);
  if (d.pair) {
    if (from > PairRecordFrom(kMaxGamePiles, kMaxGamePiles) || d.count != 2) return {};
    const PairSources sources = PairSourcesOf(from);
    d.first = static_cast<int>(sources.First);
    d.second = static_cast<int>(sources.Second);
    if (!IsGamePile(m, d.first) || !IsGamePile(m, d.second)) return {};
  } else {
    if (from > kMaxGamePiles || !IsGamePile(m, static_cast<int>(from))) return {};
    d.from = static_cast<int>(from);
  }
  // Play never gives cards to the pile they leave; such a record (from a damaged saved table)
  // would take from and add to one pile at once and put a card there twice.
  if (d.pair ? d.first == d.to || d.second == d.to : d.from == d.to) return {};
  return d;
}

// Undo takes the cards back from To (for a recycle, from the stock To).
bool UndoFits(const Model& m, const Decoded& d) { return CountOf(m, d.to) >= d.count; }

// Redo takes them from From (for a pair, one from each pile; for a recycle, from the waste
// From), and a turn-up needs the card beneath the run.
bool RedoFits(const Model& m, const Decoded& d) {
  if (d.pair)
    return CountOf(m, d.first) >= (d.first == d.second ? 2 : 1) && CountOf(m, d.second) >= 1;
  return CountOf(m, d.from) >= d.count + (d.turned ? 1 : 0);
}

// One card from pile `from` to the next place of pile `to`: the top card of `from` leaves it and
// `card`, read before any left (a run goes bottom first), is laid on `to`.
void MoveOneCard(Model& m, Screen& screen, int32_t card, int from, int to) {
  TakeCard(m, from);
  PutCard(m, to, card);
  screen.repaint();
}

// Turns n cards over from the top of pile `from` onto pile `to`, at its Left and Top, face
// up or down: the recycle and its undo.
void TurnPileOver(Model& m, int from, int to, int n, bool faceUp) {
  for (int i = 1; i <= n; ++i) {
    const int c = CardIdOf(TakeCard(m, from));
    PutCard(m, to, faceUp ? c : -c);
  }
  m.HintCursor = 0;
}

void TakeBack(Model& m, Screen& screen, const Decoded& d) {
  if (d.turned && CountOf(m, d.from) > 0) TurnCard(m, d.from, CountOf(m, d.from), false);
  const int c = CountOf(m, d.to);
  const int f = c - d.count + 1;
  // Read the cards before any leaves: the slots are taken by number, not from the top.
  std::vector<std::pair<int32_t, int>> moves;  // card and the pile it returns to
  for (int k = f; k <= c; ++k) {
    const int32_t value = SlotOf(m, d.to, d.deal ? f + c - k : k);
    const int back = d.pair ? (k == f ? d.first : d.second) : d.from;
    moves.emplace_back(d.deal ? -CardIdOf(value) : value, back);
  }
  for (const auto& [card, back] : moves) MoveOneCard(m, screen, card, d.to, back);
  m.HistoryTop -= 1;
  UpdateTitle(m);
}

void Replay(Model& m, Screen& screen, const Decoded& d) {
  UpdateTitle(m);
  if (d.turned) TurnCard(m, d.from, CountOf(m, d.from) - d.count, true);
  std::vector<std::pair<int32_t, int>> moves;  // card and the pile it leaves
  if (d.pair) {
    moves.emplace_back(TopOf(m, d.first), d.first);
    const int secondTop = CountOf(m, d.second) - (d.first == d.second ? 1 : 0);
    moves.emplace_back(SlotOf(m, d.second, secondTop), d.second);
  } else {
    const int c = CountOf(m, d.from);
    const int f = c - d.count + 1;
    for (int k = f; k <= c; ++k)
      moves.emplace_back(SlotOf(m, d.from, d.deal ? f + c - k : k), d.from);
  }
  for (const auto& [value, source] : moves) MoveOneCard(m, screen, CardIdOf(value), source, d.to);
}

}  // namespace

void AppendHistory(Model& m, int32_t from, int32_t to, int32_t count) {
  int top = std::clamp(m.HistoryTop, 0, kHistorySize);
  if (top == kHistorySize) {
    // Full: the oldest record goes so the newest stays undoable.
    std::copy(m.History.begin() + 2, m.History.end(), m.History.begin() + 1);
    top -= 1;
  }
  m.HistoryTop = top + 1;
  m.History[m.HistoryTop] = UndoRecord{from, to, count};
  // Records above were made on a line of play this record abandons.
  m.HistoryEnd = m.HistoryTop;
}

void ClearHistory(Model& m) {
  m.HistoryTop = 0;
  m.HistoryEnd = 0;
}

void UndoMove(Model& m, Screen& screen) {
  // A lifted run's pile must not change under it before the release.
  if (m.DragCard > 0 || m.HistoryTop < 1 || m.HistoryTop > kHistorySize) return;
  const std::optional<Decoded> d = Decode(m, m.History[m.HistoryTop]);
  if (!d || !UndoFits(m, *d)) return;
  if (d->recycle) {
    TurnPileOver(m, d->to, d->from, d->count, true);
    m.HistoryTop -= 1;
  } else {
    TakeBack(m, screen, *d);
  }
}

void RedoMove(Model& m, Screen& screen) {
  const int end = std::min(m.HistoryEnd, kHistorySize);
  if (m.DragCard > 0 || m.HistoryTop < 0 || m.HistoryTop >= end) return;
  const std::optional<Decoded> d = Decode(m, m.History[m.HistoryTop + 1]);
  if (!d || !RedoFits(m, *d)) return;
  m.HistoryTop += 1;
  if (d->recycle) {
    TurnPileOver(m, d->from, d->to, d->count, false);
  } else {
    Replay(m, screen, *d);
  }
}
