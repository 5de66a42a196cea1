#include "engine/table_cursor.h"

#include <cstdint>
#include <cstdlib>
#include <tuple>

#include "engine/hit_test.h"
#include "engine/mouse.h"
#include "engine/piles.h"
#include "engine/relations.h"
#include "engine/send_home.h"
#include "engine/stock.h"

namespace {

// Piles whose places differ by no more than this in height lie in one row (Sol's stock lies two
// pixels above its foundations).
constexpr int kRowSlack = kCardHeight / 4;

// Where the bottom card of pile p lies, or where its first card would go when it is empty.
Point BaseOf(const Model& m, int p) {
  const PileRule& r = m.PileRules[p];
  const int64_t top = int64_t{r.Top} - int64_t{CountOf(m, p) - 1} * r.FanStep;
  return Point{r.Left, static_cast<int32_t>(top < -kOffTableTop  ? -kOffTableTop
                                            : top > kOffTableTop ? kOffTableTop
                                                                 : top)};
}

bool OnTheTable(const Model& m, int p) { return IsGamePile(m, p) && BaseOf(m, p).Y < kOffTableTop; }

bool Fanned(const Model& m, int p) { return m.PileRules[p].FanStep > 0; }

// Whether the cursor may rest on slot j of pile p: the top card (or 0 on an empty pile), and
// the face-up cards of a fanned pile.
bool MayRestOn(const Model& m, int p, int j) {
  const int n = CountOf(m, p);
  if (n == 0) return j == 0;
  if (j == n) return true;
  return j >= 1 && j < n && Fanned(m, p) && SlotOf(m, p, j) > 0;
}

// The first (uppermost) slot the cursor may rest on in pile p.
int FirstRestingSlot(const Model& m, int p) {
  const int n = CountOf(m, p);
  int j = n;
  while (j > 1 && MayRestOn(m, p, j - 1)) --j;
  return j;
}

TableCursor On(int p, int slot) { return TableCursor{true, p, slot}; }

// The nearest pile beside pile `from` (dir -1 left, +1 right) whose place overlaps its height:
// one of its row first, then the nearest across, then the nearest in height.
int PileBeside(const Model& m, int from, int dir) {
  const Point here = BaseOf(m, from);
  int best = 0;
  std::tuple<int, int, int> bestScore;
  for (int p = 1; p <= GamePiles(m); ++p) {
    if (p == from || !OnTheTable(m, p)) continue;
    const Point there = BaseOf(m, p);
    const int across = (there.X - here.X) * dir;
    const int height = std::abs(there.Y - here.Y);
    if (across <= 0 || height >= kCardHeight) continue;
    const std::tuple<int, int, int> score{height <= kRowSlack ? 0 : 1, across, height};
    if (best == 0 || score < bestScore) {
      best = p;
      bestScore = score;
    }
  }
  return best;
}

// The nearest pile of a row above (dir -1) or below (+1) pile `from`: one straight above or
// below it first (the nearest row, then the nearest across), else the nearest across.
int PileOver(const Model& m, int from, int dir) {
  const Point here = BaseOf(m, from);
  int best = 0;
  std::tuple<int, int, int> bestScore;
  for (int p = 1; p <= GamePiles(m); ++p) {
    if (p == from || !OnTheTable(m, p)) continue;
    const Point there = BaseOf(m, p);
    const int height = (there.Y - here.Y) * dir;
    const int across = std::abs(there.X - here.X);
    if (height <= kRowSlack) continue;
    const bool straight = across < kCardWidth;
    const std::tuple<int, int, int> score{straight ? 0 : 1, straight ? height : across,
                                          straight ? across : height};
    if (best == 0 || score < bestScore) {
      best = p;
      bestScore = score;
    }
  }
  return best;
}

// The card under the cursor (0: none, on an empty pile).
int CardAt(const Model& m, const TableCursor& c) {
  return c.Shown && IsGamePile(m, c.Pile) ? CardIdOf(SlotOf(m, c.Pile, c.Slot)) : 0;
}

}  // namespace

TableCursor FirstCursor(const Model& m) {
  for (int p = 1; p <= GamePiles(m); ++p) {
    const int32_t top = TopOf(m, p);
    if (OnTheTable(m, p) && top > 0 && CheckPickUp(m, RunUnder(m, top)) == PickUp::Run) {
      return On(p, CountOf(m, p));
    }
  }
  for (int p = 1; p <= GamePiles(m); ++p) {
    if (OnTheTable(m, p)) return On(p, CountOf(m, p));
  }
  return TableCursor{};
}

TableCursor StepCursor(const Model& m, const TableCursor& c, CursorStep step) {
  const TableCursor here = SettleCursor(m, c);
  if (!here.Shown) return FirstCursor(m);
  const int p = here.Pile;
  switch (step) {
    case CursorStep::Left:
    case CursorStep::Right: {
      const int beside = PileBeside(m, p, step == CursorStep::Left ? -1 : 1);
      return beside == 0 ? here : On(beside, CountOf(m, beside));
    }
    case CursorStep::Up: {
      if (here.Slot > 1 && MayRestOn(m, p, here.Slot - 1)) return On(p, here.Slot - 1);
      const int above = PileOver(m, p, -1);
      return above == 0 ? here : On(above, CountOf(m, above));
    }
    case CursorStep::Down: {
      if (here.Slot < CountOf(m, p)) return On(p, here.Slot + 1);
      const int below = PileOver(m, p, 1);
      return below == 0 ? here : On(below, FirstRestingSlot(m, below));
    }
  }
  return here;
}

TableCursor SettleCursor(const Model& m, const TableCursor& c) {
  if (!c.Shown || !OnTheTable(m, c.Pile)) return TableCursor{};
  if (MayRestOn(m, c.Pile, c.Slot)) return c;
  return On(c.Pile, CountOf(m, c.Pile));
}

TableBox CursorBox(const Model& m, const TableCursor& c) {
  if (!c.Shown || !OnTheTable(m, c.Pile)) return TableBox{};
  const int p = c.Pile;
  const int n = CountOf(m, p);
  const Point base = BaseOf(m, p);
  if (n == 0 || c.Slot < 1 || c.Slot > n) return TableBox{base.X, base.Y, kCardWidth, kCardHeight};
  // From the card's place to the bottom of the pile's top card, as the pile lays them.
  const int fan = m.PileRules[p].FanStep;
  const int top = base.Y + (c.Slot - 1) * fan;
  return TableBox{base.X, top, kCardWidth, (n - c.Slot) * fan + kCardHeight};
}

int PileUnder(const Model& m, int card, Point p) {
  if (card != 0) return FindCard(m, card).Pile;
  for (int pile = 1; pile <= GamePiles(m); ++pile) {
    if (CountOf(m, pile) != 0 || !OnTheTable(m, pile)) continue;
    const Point base = BaseOf(m, pile);
    if (PixelBox{base.X, base.Y, kCardWidth, kCardHeight}.Holds(p)) return pile;
  }
  return 0;
}

void ActivateCursor(Model& m, Screen& screen, const TableCursor& c) {
  if (!c.Shown || !IsGamePile(m, c.Pile)) return;
  if (m.DragCard > 0) {
    DropOnPile(m, screen, c.Pile);
    return;
  }
  const int card = CardAt(m, c);
  if (card == 0) {
    // An empty pile: what a press on its place does (an empty stock turns its waste over).
    const TableBox box = CursorBox(m, c);
    const int placeholder =
        PlaceholderUnder(m, Point{box.Left + kCardWidth / 2, box.Top + kCardHeight / 2});
    if (placeholder >= 0) EmptyStockMouseDown(m, screen, placeholder);
    return;
  }
  const Sprite& s = m.Sprites[card];
  CardMouseDown(m, screen, card, false, Point{}, Point{s.Left, s.Top});
  // A press on a face-down card acts as it is let go (a stock deals); a lifted run stays held.
  if (m.DragCard < 0) CardMouseUp(m, screen);
}

void SendCursorHome(Model& m, Screen& screen, const TableCursor& c) {
  const int card = CardAt(m, c);
  if (card != 0) SendHome(m, screen, card);
}
