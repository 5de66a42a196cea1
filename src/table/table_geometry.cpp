/*
 * Finds the card or placeholder at a point, either in model coordinates or on the device pixels it
 * is drawn on. Cards overlap, so both card searches keep the highest Stack among the hits.
 * Placeholder searches stop at the first visible hit.
 */
#include "table/table_geometry.h"

#include <algorithm>

#include "table/view_transform.h"

namespace {

bool Holds(int32_t left, int32_t top, int32_t width, int32_t height, Point p) {
  // The right and bottom edges lie outside: with left 10 and width 74, x from 10 to 83 is held.
  return p.X >= left && p.X < left + width && p.Y >= top && p.Y < top + height;
}

}  // namespace

int CardUnder(const Model& m, Point p) {
  int found = 0;
  const int last = std::clamp(m.CardCount, 0, kMaxCardId);
  for (int k = 1; k <= last; ++k) {
    const Sprite& s = m.Sprites[k];
    if (!OnTable(s) || !Holds(s.Left, s.Top, s.Width, s.Height, p)) continue;
    // found is 0 until the first hit, so sprite 0 is never compared; on equal Stack the lower id
    // stays.
    if (found == 0 || s.Stack > m.Sprites[found].Stack) found = k;
  }
  return found;
}

int PlaceholderUnder(const Model& m, Point p) {
  for (int i = 0; i < kPlaceholderCount; ++i) {
    const Placeholder& ph = m.Placeholders[i];
    if (ph.Visible && Holds(ph.Left, ph.Top, kPlaceholderWidth, kPlaceholderHeight, p)) return i;
  }
  return -1;
}

int CardDrawnAt(const Model& m, const ViewTransform& t, QPointF view) {
  const QPoint pixel = t.devicePixel(view);
  int found = 0;
  // A CardCount below 1 skips the loop, and one above kMaxCardId is cut to it.
  const int last = std::clamp(m.CardCount, 0, kMaxCardId);
  for (int k = 1; k <= last; ++k) {
    const Sprite& s = m.Sprites[k];
    if (!OnTable(s) || !t.deviceRect(ViewRect(s)).contains(pixel)) continue;
    if (found == 0 || s.Stack > m.Sprites[found].Stack) found = k;
  }
  return found;
}

int PlaceholderDrawnAt(const Model& m, const ViewTransform& t, QPointF view) {
  const QPoint pixel = t.devicePixel(view);
  for (int i = 0; i < kPlaceholderCount; ++i) {
    const Placeholder& ph = m.Placeholders[i];
    if (ph.Visible && t.deviceRect(ViewRect(ph)).contains(pixel)) return i;
  }
  return -1;
}
