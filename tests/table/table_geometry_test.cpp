#include "table/table_geometry.h"

#include <gtest/gtest.h>

namespace {

void Place(Model& m, int k, int left, int top, uint32_t stack, bool visible = true) {
  Sprite& s = m.Sprites[k];
  s.Left = left;
  s.Top = top;
  s.Visible = visible;
  s.Stack = stack;
}

// A fanned column of two cards, with sprites around it that must never be hit.
Model FannedColumn() {
  Model m;
  m.CardCount = 52;
  Place(m, 7, 10, 40, 1);                  // covered card
  Place(m, 9, 10, 58, 2);                  // the card on top of it
  Place(m, 3, 10, ParkTop, 3);             // parked under the table
  Place(m, 4, 10, 40, 4, false);           // hidden
  Place(m, DragSprite, 10, 40, 5);         // a peek picture
  Place(m, 60, 10, 40, 6);                 // a second-deck sprite of a one-deck game
  Place(m, 20, 10, kOffTableTop, 7);       // at the edge of the off-table band
  Place(m, 21, 10, kOffTableTop - 96, 8);  // just above that band: still on the table
  return m;
}

TEST(CardUnder, FindsTheUppermostCardOnTheTable) {
  const Model m = FannedColumn();
  struct Case {
    Point at;
    int card;
  } cases[] = {
      {{20, 45}, 7},                 // only the covered card's strip
      {{20, 70}, 9},                 // both: the one above wins
      {{20, 153}, 9},                // last row of the top card
      {{20, 154}, 0},                // just below it: bare felt
      {{80, 45}, 7},                 // last column of the card
      {{81, 45}, 0},                 // right of it
      {{9, 45}, 0},                  // left of it
      {{20, 39}, 0},                 // above it
      {{20, ParkTop + 10}, 0},       // a parked card never counts
      {{20, kOffTableTop + 10}, 0},  // nor one at Top 2000
      {{20, kOffTableTop - 50}, 21},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CardUnder(m, c.at), c.card) << c.at.X << "," << c.at.Y;
  }
}

TEST(CardUnder, FollowsStackingNotCardOrder) {
  Model m = FannedColumn();
  m.Sprites[7].Stack = 50;  // the covered card brought to the front
  EXPECT_EQ(CardUnder(m, {20, 70}), 7);
}

TEST(CardUnder, SurvivesAnOutOfRangeCardCount) {
  Model m = FannedColumn();
  m.CardCount = 1000;
  EXPECT_EQ(CardUnder(m, {20, 45}), 60);
  m.CardCount = -3;
  EXPECT_EQ(CardUnder(m, {20, 45}), 0);
}

TEST(PlaceholderUnder, FindsTheFirstVisiblePanel) {
  Model m;
  m.Placeholders[0] = Placeholder{100, 34, true};
  m.Placeholders[1] = Placeholder{200, 34, false};
  m.Placeholders[2] = Placeholder{200, 34, true};
  struct Case {
    Point at;
    int placeholder;
  } cases[] = {
      {{100, 34}, 0}, {{173, 132}, 0}, {{174, 40}, -1}, {{150, 133}, -1},
      {{210, 40}, 2}, {{99, 40}, -1},  {{150, 33}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceholderUnder(m, c.at), c.placeholder) << c.at.X << "," << c.at.Y;
  }
}

TEST(ViewRect, ShiftsModelPointsAboveByTheToolBar) {
  Sprite s;
  s.Left = 84;
  s.Top = 145;
  EXPECT_EQ(ViewRect(s), QRect(84, 116, 71, 96));
  EXPECT_EQ(ViewRect(Placeholder{82, 34}), QRect(82, 5, 74, 99));
  EXPECT_EQ(ModelPoint(QPoint(84, 116)), (Point{84, 145}));
}

}  // namespace
