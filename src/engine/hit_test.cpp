/*
 * Finds the card or placeholder under a point. Two shared searches do the choosing and take the
 * box as a function, so model coordinates and device pixels follow the same rules. The device
 * versions get their boxes from DrawnBox, which converts through DeviceGrid.
 */
#include "engine/hit_test.h"

#include <algorithm>
#include <cmath>

namespace {

// The uppermost card on the table whose box, as `box` gives it, holds p; 0 when none does.
template <typename BoxOf>
int UppermostCard(const Model& m, Point p, BoxOf box) {
  int found = 0;
  // Clamped so that a CardCount out of range cannot index past the card sprites.
  const int last = std::clamp(m.CardCount, 0, kMaxCardId);
  for (int k = 1; k <= last; ++k) {
    const Sprite& s = m.Sprites[k];
    if (!OnTable(s) || !box(s).Holds(p)) continue;
    // Higher Stack wins; on equal Stack the lower id stays.
    if (found == 0 || s.Stack > m.Sprites[found].Stack) found = k;
  }
  return found;
}

// The first visible placeholder whose box holds p, or -1.
template <typename BoxOf>
int FirstPlaceholder(const Model& m, Point p, BoxOf box) {
  for (int i = 0; i < kPlaceholderCount; ++i) {
    const Placeholder& ph = m.Placeholders[i];
    if (ph.Visible && box(ph).Holds(p)) return i;
  }
  return -1;
}

// Halves round away from zero: 4.5 gives 5, -4.5 gives -5.
int Rounded(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

int CardUnder(const Model& m, Point p) {
  return UppermostCard(m, p, [](const Sprite& s) {
    return PixelBox{s.Left, s.Top, s.Width, s.Height};
  });
}

int PlaceholderUnder(const Model& m, Point p) {
  return FirstPlaceholder(m, p, [](const Placeholder& ph) {
    return PixelBox{ph.Left, ph.Top, kPlaceholderWidth, kPlaceholderHeight};
  });
}

int DeviceGrid::X(int layoutX) const {
  return Rounded((layoutX * Fit.Scale + Fit.OffsetX) * Ratio);
}

int DeviceGrid::Y(int layoutY) const {
  return Rounded((layoutY * Fit.Scale + Fit.OffsetY) * Ratio);
}

// Lengths are rounded apart from positions, so a right edge may miss its own rounded place by a
// pixel: at scale 1.5, ratio 1 and no offset, left 3 and width 75 give 5 + 113 = 118, while X(78)
// is 117.
int DeviceGrid::Length(int layoutLength) const { return Rounded(layoutLength * Fit.Scale * Ratio); }

PixelBox DrawnBox(const DeviceGrid& grid, const Sprite& s) {
  return PixelBox{grid.X(s.Left), grid.Y(s.Top - kToolBarHeight), grid.Length(s.Width),
                  grid.Length(s.Height)};
}

PixelBox DrawnBox(const DeviceGrid& grid, const Placeholder& p) {
  return PixelBox{grid.X(p.Left), grid.Y(p.Top - kToolBarHeight), grid.Length(kPlaceholderWidth),
                  grid.Length(kPlaceholderHeight)};
}

int CardDrawnOn(const Model& m, const DeviceGrid& grid, Point pixel) {
  return UppermostCard(m, pixel, [&grid](const Sprite& s) { return DrawnBox(grid, s); });
}

int PlaceholderDrawnOn(const Model& m, const DeviceGrid& grid, Point pixel) {
  return FirstPlaceholder(m, pixel, [&grid](const Placeholder& p) { return DrawnBox(grid, p); });
}
