/*
 * Remembers the marked pile and its rectangle between calls. mark() replaces them and answers what
 * to repaint; paint() then draws from them without needing the model.
 */
#include "table/view/drop_highlight.h"

#include <QColor>
#include <QPainter>
#include <algorithm>

#include "engine/piles.h"
#include "table/view/device_frame.h"
#include "table/view/view_transform.h"

namespace {

// The frame lies across the card's edge, half outside it, so it shows beside a card that covers
// the inner half.
constexpr int kFrameOutside = 3;
constexpr int kFrameWidth = 5;

}  // namespace

QColor DropMarkColour() { return QColor(255, 210, 0); }

QRect DropMarkRect(const Model& m, int pile) {
  if (!IsGamePile(m, pile)) return {};
  const PileRule& r = m.PileRules[pile];
  // While a pile holds cards, r.Top is where its top card lies; when it is empty, the first card's
  // place is one fan step further on.
  const int top = CountOf(m, pile) > 0 ? r.Top : r.Top + r.FanStep;
  return QRect(r.Left, top - kToolBarHeight, kCardWidth, kCardHeight)
      .adjusted(-kFrameOutside, -kFrameOutside, kFrameOutside, kFrameOutside);
}

QRegion DropHighlight::mark(const Model& m, int pile) {
  const QRect now = pile != 0 ? DropMarkRect(m, pile) : QRect();
  // The rectangle is compared too, since the same pile's mark moves when its top card does.
  if (pile == pile_ && now == rect_) return {};
  QRegion changed;
  if (!rect_.isEmpty()) changed += rect_;
  if (!now.isEmpty()) changed += now;
  // A pile without a rectangle counts as no mark, so shown() and paint() agree.
  pile_ = now.isEmpty() ? 0 : pile;
  rect_ = now;
  return changed;
}

void DropHighlight::paint(QPainter& painter, const ViewTransform& t) const {
  if (pile_ == 0) return;
  const qreal dpr = t.devicePixelRatio();
  const QRect d = t.deviceRect(rect_);
  const int line = std::max(2, t.deviceLength(kFrameWidth));
  FrameDeviceRect(painter, d, line, DropMarkColour(), dpr);
}
