/*
 * Works out the box of the table a game needs and how to scale it into a view. LayoutArea joins
 * placeholders, piles with the room PileRoom grants them and card sprites into one TableArea;
 * FitArea turns such a box into a scale and offsets. Places outside the table limits are dropped
 * before they can stretch the box.
 */
#include "engine/table_extent.h"

#include <algorithm>

#include "engine/piles.h"
#include "engine/relations.h"

namespace {

// Coordinates a deal writes lie well inside this; anything beyond is parked or damaged.
constexpr int32_t kTableLimit = kOffTableTop;

bool OnTheTable(int32_t left, int32_t top) {
  return left > -kTableLimit && left < kTableLimit && top > -kTableLimit && top < kOffTableTop;
}

}  // namespace

void TableArea::Add(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return;
  const TableArea box{left, top, left + width, top + height};
  Add(box);
}

void TableArea::Add(const TableArea& other) {
  if (other.Empty()) return;
  // The first box replaces the zeros; taking min and max with them would stretch the area to the
  // point (0, 0).
  if (Empty()) {
    *this = other;
    return;
  }
  Left = std::min(Left, other.Left);
  Top = std::min(Top, other.Top);
  Right = std::max(Right, other.Right);
  Bottom = std::max(Bottom, other.Bottom);
}

bool TableArea::Contains(const TableArea& other) const {
  if (other.Empty()) return true;
  return !Empty() && other.Left >= Left && other.Top >= Top && other.Right <= Right &&
         other.Bottom <= Bottom;
}

int PileRoom(const Model& m, int p) {
  if (!IsPileIndex(p)) return 0;
  const int count = CountOf(m, p);
  const PileRule& rule = m.PileRules[p];
  // Slots below the movable run stay: with 6 cards and the run starting at slot 5, staying is 4,
  // so a pile that builds may reach 4 + 13 = 17 cards, unless its Capacity is less.
  const int staying = count > 0 ? TopRunStart(m, p) - 1 : 0;
  const int capacity = std::clamp(rule.Capacity, 0, kMaxSlots);
  int room = count;
  if (rule.BuildMask != 0) {
    room = std::max(room, std::min(staying + kLongestBuiltRun, capacity));
  } else if (rule.EmptyRanks != 0) {
    // Built on only while empty: it holds what one drop brings, a run at most.
    room = std::max(room, std::clamp(rule.MaxOnEmpty, 0, kLongestBuiltRun));
  }
  return room;
}

TableArea LayoutArea(const Model& m) {
  TableArea area;
  for (const Placeholder& p : m.Placeholders) {
    if (p.Visible && OnTheTable(p.Left, p.Top)) {
      area.Add(p.Left, p.Top, kCardWidth + 3, kCardHeight + 3);  // the panel's border
    }
  }
  for (int p = 1; p <= GamePiles(m); ++p) {
    const PileRule& rule = m.PileRules[p];
    // With a fan of 20, three cards and Top 85 put the first card at 45; an empty pile with Top 25
    // gives 45 too, one step below its Top.
    const int count = CountOf(m, p);
    const int32_t fan = std::clamp(rule.FanStep, 0, kCardHeight);
    // Top is the top card's place; the first card lies (count - 1) fan steps above it.
    const int32_t first = rule.Top - (count > 0 ? (count - 1) * fan : -fan);
    if (!OnTheTable(rule.Left, first)) continue;
    const int room = std::max(PileRoom(m, p), 1);
    area.Add(rule.Left, first, kCardWidth, (room - 1) * fan + kCardHeight);
  }
  area.Add(SpritesArea(m));
  return area;
}

TableArea SpritesArea(const Model& m) {
  TableArea area;
  for (int k = 1; k <= kMaxCardId; ++k) {
    const Sprite& s = m.Sprites[k];
    if (s.Visible && OnTheTable(s.Left, s.Top)) area.Add(s.Left, s.Top, s.Width, s.Height);
  }
  return area;
}

ViewFit FitArea(const TableArea& area, int width, int height) {
  if (area.Empty()) return ViewFit{};
  const double across = std::max(width - 2 * kFitMargin, 1);
  const double down = std::max(height - 2 * kFitMargin, 1);
  const double w = area.Right - area.Left;
  const double h = area.Bottom - area.Top;
  // The tighter direction decides: an 800 x 600 area in an 816 x 316 view gives min(1, 0.5) = 0.5.
  // At the lower bound the area may overrun the view.
  const double scale = std::max(std::min(across / w, down / h), kSmallestScale);
  ViewFit fit;
  fit.Scale = scale;
  fit.OffsetX = (width - w * scale) / 2 - area.Left * scale;
  fit.OffsetY = kFitMargin - (area.Top - kToolBarHeight) * scale;
  return fit;
}
