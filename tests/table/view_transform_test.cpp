// The one transform between the game's layout and the view: model points there and back, the
// rectangles that repaints cover, and hit tests at the edges of a fanned column.
#include "table/view/view_transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "games/new_game.h"
#include "table/view/table_geometry.h"

namespace {

struct TransformCase {
  ViewFit fit;
  qreal dpr;
};

const TransformCase kCases[] = {
    {{1.0, 0, 0}, 1},       {{1.0, 0, 0}, 2},         {{2.4, 13.7, 5.2}, 1},
    {{2.4, 7.3, -1.1}, 2},  {{0.63, 100.5, 8}, 1},    {{1.7, 3, 4}, 2},
    {{1.3, 0.25, 0}, 1.25}, {{0.8125, 51, 8.5}, 1.5}, {{1.91337, 209.959, -1.567}, 1},
};

testing::Message Describe(const TransformCase& c) {
  return testing::Message() << "scale " << c.fit.Scale << " offset " << c.fit.OffsetX << ", "
                            << c.fit.OffsetY << " ratio " << c.dpr;
}

TEST(ViewTransform, EveryModelPointMapsToTheViewAndBack) {
  for (const TransformCase& c : kCases) {
    SCOPED_TRACE(Describe(c));
    const ViewTransform t(c.fit, c.dpr);
    for (int x = -40; x < 1000; x += 7) {
      for (int y = kToolBarHeight; y < 900; y += 11) {
        const QPointF layout(x, y - kToolBarHeight);
        const QPointF back = t.toLayout(t.toView(layout));
        ASSERT_LT(std::abs(back.x() - layout.x()), 0.5);
        ASSERT_LT(std::abs(back.y() - layout.y()), 0.5);
        ASSERT_EQ(t.modelPoint(t.toView(layout)), (Point{x, y}));
      }
    }
  }
}

// Whatever rounding places a card, a run layer or a panel's parts, the repaint of its rectangle
// reaches every pixel it was drawn on.
TEST(ViewTransform, TheCoverOfARectangleHoldsEveryPixelDrawnForIt) {
  for (const TransformCase& c : kCases) {
    SCOPED_TRACE(Describe(c));
    const ViewTransform t(c.fit, c.dpr);
    for (int x = -3; x < 300; x += 13) {
      for (int y = 0; y < 300; y += 17) {
        for (const QSize size : {QSize(71, 96), QSize(74, 99), QSize(71, 96 + 18 * 12)}) {
          const QRect layout(QPoint(x, y), size);
          const QRectF cover = QRectF(t.cover(layout));
          ASSERT_TRUE(cover.contains(t.viewRect(layout))) << x << ", " << y;
          // The last card of a run is placed on its own.
          const QRect last(x, y + size.height() - 96, 71, 96);
          ASSERT_TRUE(cover.contains(t.viewRect(last))) << x << ", " << y;
        }
      }
    }
  }
  EXPECT_EQ(ViewTransform().cover(QRect(3, 4, 71, 96)), QRect(3, 4, 71, 96));
}

// A Sol column fanned 18 model pixels: a device pixel on either side of the border between two
// cards, as drawn, picks the card seen there.
TEST(ViewTransform, HitTestsPickTheCardDrawnAtTheEdgesOfAFan) {
  const Model m = FreshDeal(kSol, 1, 1);
  for (const TransformCase& c : kCases) {
    SCOPED_TRACE(Describe(c));
    const ViewTransform t(c.fit, c.dpr);
    auto viewOf = [&](QPoint pixel) {
      return QPointF((pixel.x() + 0.5) / c.dpr, (pixel.y() + 0.5) / c.dpr);
    };
    for (int j = 1; j < m.Piles[13].Count; ++j) {
      const int lower = std::abs(m.Piles[13].Slot[j]);
      const int upper = std::abs(m.Piles[13].Slot[j + 1]);
      const QRect drawn = t.deviceRect(ViewRect(m.Sprites[upper]));
      const QRect under = t.deviceRect(ViewRect(m.Sprites[lower]));
      for (int x : {drawn.left(), drawn.center().x(), drawn.right()}) {
        EXPECT_EQ(CardDrawnAt(m, t, viewOf(QPoint(x, drawn.top()))), upper) << j << " x " << x;
        EXPECT_EQ(CardDrawnAt(m, t, viewOf(QPoint(x, drawn.top() - 1))), lower) << j << " x " << x;
      }
      // Just beside the column lies bare felt.
      EXPECT_EQ(CardDrawnAt(m, t, viewOf(QPoint(under.left() - 1, under.top()))), 0);
      EXPECT_EQ(CardDrawnAt(m, t, viewOf(QPoint(under.right() + 1, under.top()))), 0);
    }
    // The bottom edge of the top card.
    const int top = std::abs(TopCard(m, 13));
    const QRect drawn = t.deviceRect(ViewRect(m.Sprites[top]));
    EXPECT_EQ(CardDrawnAt(m, t, viewOf(drawn.bottomLeft())), top);
    EXPECT_EQ(CardDrawnAt(m, t, viewOf(drawn.bottomLeft() + QPoint(0, 1))), 0);
    // The foundation panels, drawn bigger than their cards, are hit on their borders too.
    const QRect panel = t.deviceRect(ViewRect(m.Placeholders[0]));
    EXPECT_EQ(PlaceholderDrawnAt(m, t, viewOf(panel.bottomRight())), 0);
    EXPECT_EQ(PlaceholderDrawnAt(m, t, viewOf(panel.bottomRight() + QPoint(1, 1))), -1);
  }
}

// The visible part of the table, in model coordinates, reaches exactly the view's far corner.
TEST(ViewTransform, TheVisibleTableEndsAtTheViewsFarCorner) {
  const ViewTransform actual;
  EXPECT_EQ(actual.visibleModelEnd(QSize(800, 571)), (Point{800, 571 + kToolBarHeight}));
  const ViewTransform fitted(ViewFit{2.0, 100, 8}, 1);
  EXPECT_EQ(fitted.visibleModelEnd(QSize(900, 808)), (Point{400, 400 + kToolBarHeight}));
}

}  // namespace
