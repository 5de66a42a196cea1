// The pile a held run would go to if let go now is the pile a release gives it, wherever the run
// is held: the mark the view draws and the drop can never disagree.
#include <gtest/gtest.h>

#include <set>

#include "engine/mouse.h"
#include "fixture.h"

namespace {

constexpr int kClientWidth = 1024;
constexpr int kClientHeight = 700;

// Sol: the run 9 of spades, 8 of hearts from pile 7 is taken by the tens of hearts (pile 8) and of
// diamonds (pile 9), side by side, and refused by the ten of clubs (pile 10) and the foundations.
TEST(HeldRunTarget, IsWhereTheReleaseDropsTheRunEverywhere) {
  Model table = SolTable();
  Lay(table, 7, {-Card(4, kClubs), Card(9, kSpades), Card(8, kHearts)});
  Lay(table, 8, {Card(10, kHearts)});
  Lay(table, 9, {Card(10, kDiamonds)});
  Lay(table, 10, {Card(10, kClubs)});
  Lay(table, 1, {Card(1, kSpades)});
  const int nine = Card(9, kSpades);

  std::set<int> targets;
  SilentScreen silent;
  for (int top = 0; top < 400; top += 6) {
    for (int left = 0; left < 800; left += 7) {
      Model m = table;
      const Sprite& s = m.Sprites[nine];
      CardMouseDown(m, silent, nine, false, Point{10, 10}, Point{s.Left + 10, s.Top + 10});
      ASSERT_EQ(m.DragCard, nine);
      CardMouseMove(m, silent, true, Point{left + m.DragAnchor.X, top + m.DragAnchor.Y},
                    kClientWidth, kClientHeight);
      const int target = HeldRunTarget(m);
      targets.insert(target);
      CardMouseUp(m, silent);
      const CardPlace now = FindCard(m, nine);
      EXPECT_EQ(now.Pile, target == 0 ? 7 : target) << "run at " << left << "," << top;
      EXPECT_EQ(HeldRunTarget(m), 0) << "nothing is held after the release";
    }
  }
  // Both tens that take the run were found, the first in pile order where the run meets both.
  EXPECT_EQ(targets, (std::set<int>{0, 8, 9}));
}

TEST(HeldRunTarget, NothingHeldOrAFaceDownPressMarksNothing) {
  Model m = SolTable();
  Lay(m, 5, {-Card(3, kClubs)});
  Lay(m, 8, {Card(10, kHearts)});
  SilentScreen silent;
  EXPECT_EQ(HeldRunTarget(m), 0);
  CardMouseDown(m, silent, Card(3, kClubs), false, Point{5, 5}, Point{87, 39});
  ASSERT_LT(m.DragCard, 0);
  EXPECT_EQ(HeldRunTarget(m), 0);
}

}  // namespace
