/*
 * Pins the view's offset: 29 pixels come off Top (145 to 116), and ModelPoint adds them back.
 */
#include "table/view/table_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewRect, ShiftsModelPointsAboveByTheToolBar) {
  Sprite s;
  s.Left = 84;
  s.Top = 145;
  EXPECT_EQ(ViewRect(s), QRect(84, 116, 71, 96));
  EXPECT_EQ(ViewRect(Placeholder{82, 34}), QRect(82, 5, 74, 99));
  EXPECT_EQ(ModelPoint(QPoint(84, 116)), (Point{84, 145}));
}

}  // namespace
