// The room a game's layout needs, read from its rules, and the scale that fits it into a view.
#include "engine/table_extent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/piles.h"
#include "games/menu.h"
#include "games/new_game.h"

namespace {

Model Dealt(int32_t kind, int32_t variant) { return FreshDeal(kind, variant, 1); }

// The cards a pile of a fresh deal can come to hold, as its rules allow.
TEST(PileRoom, ReadsTheLongestRunFromTheRules) {
  const Model sol = Dealt(kSol, 1);
  EXPECT_EQ(PileRoom(sol, 13), 6 + 13);  // six face down stay, a King-to-Ace run on them
  EXPECT_EQ(PileRoom(sol, 7), 13);       // one card that can move: a whole run
  EXPECT_EQ(PileRoom(sol, 1), 13);       // a foundation, Capacity 13
  EXPECT_EQ(PileRoom(sol, 5), 24);       // the stock holds what it was dealt
  EXPECT_EQ(PileRoom(sol, 6), 0);        // the waste takes no drop

  const Model spider = Dealt(kSpider, 4);
  EXPECT_EQ(PileRoom(spider, 1), 5 + 13);
  const Model freecell = Dealt(kFreeCell, 4);
  EXPECT_EQ(PileRoom(freecell, 13), 1);  // a cell: Capacity 1
  const Model pyramid = Dealt(kPyramid13, 1);
  EXPECT_EQ(PileRoom(pyramid, 1), 2);  // a pyramid place takes one card onto its one card
}

TEST(PileRoom, NeverLessThanThePileHoldsNorOutsideThePileTable) {
  Model m = Dealt(kSol, 1);
  for (int i = 0; i < 20; ++i) PushCard(m, 7, -9);
  EXPECT_EQ(PileRoom(m, 7), 20 + 13);  // all but the top card stay, a run can go on them
  m.PileRules[7].Capacity = 10;        // more than its Capacity lets it take
  EXPECT_EQ(PileRoom(m, 7), 21);
  EXPECT_EQ(PileRoom(m, -1), 0);
  EXPECT_EQ(PileRoom(m, kPileTableSize), 0);
}

TEST(LayoutArea, SolOneMakesRoomForItsLongestColumn) {
  // Placeholders from x 82, y 34 to the last foundation's panel at 628 + 74; the seventh column's
  // first card at y 145 with room for 19 cards fanned 18 apart.
  EXPECT_EQ(LayoutArea(Dealt(kSol, 1)), (TableArea{82, 34, 702, 145 + 18 * 18 + kCardHeight}));
}

TEST(LayoutArea, HoldsEveryCardAndPanelOfEveryFreshDeal) {
  for (const GameEntry& entry : kGameEntries) {
    SCOPED_TRACE(entry.Name);
    const Model m = Dealt(entry.Kind, entry.Variant);
    const TableArea area = LayoutArea(m);
    ASSERT_FALSE(area.Empty());
    EXPECT_TRUE(area.Contains(SpritesArea(m)));
    for (const Placeholder& p : m.Placeholders) {
      if (!p.Visible) continue;
      EXPECT_TRUE(area.Contains(TableArea{p.Left, p.Top, p.Left + 74, p.Top + 99}));
    }
    // Nothing of the table's chrome or of the parked cards counts.
    EXPECT_GE(area.Top, kToolBarHeight);
    EXPECT_LT(area.Bottom, kOffTableTop);
  }
}

TEST(LayoutArea, LeavesOutParkedCardsAndPlacesBeyondTheTable) {
  Model m = Dealt(kSol, 1);
  const TableArea dealt = LayoutArea(m);
  m.Sprites[30].Top = ParkTop;
  m.PileRules[6].Left = 1'000'000;  // a damaged rule
  m.PileRules[5].Top = -1'000'000;
  EXPECT_TRUE(dealt.Contains(LayoutArea(m)));
}

struct FitCase {
  TableArea area;
  int width;
  int height;
  double scale;
};

TEST(FitArea, TheLargestScaleThatFitsCentredAcross) {
  const FitCase cases[] = {
      {{82, 34, 702, 565}, 1920, 1013, (1013.0 - 16) / 531},  // height decides
      {{0, 29, 1000, 129}, 1016, 2000, 1.0},                  // width decides
      {{82, 34, 702, 565}, 640, 400, (400.0 - 16) / 531},     // below 1 on a small view
      {{0, 29, 100, 129}, 4000, 4000, (4000.0 - 16) / 100},
      {{0, 29, 100, 129}, 10, 10, kSmallestScale},  // never smaller than that
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const ViewFit fit = FitArea(c.area, c.width, c.height);
    EXPECT_NEAR(fit.Scale, c.scale, 1e-9);
    const double left = c.area.Left * fit.Scale + fit.OffsetX;
    const double right = c.area.Right * fit.Scale + fit.OffsetX;
    const double top = (c.area.Top - kToolBarHeight) * fit.Scale + fit.OffsetY;
    const double bottom = (c.area.Bottom - kToolBarHeight) * fit.Scale + fit.OffsetY;
    EXPECT_NEAR(left, c.width - right, 1e-6);  // centred across
    EXPECT_NEAR(top, kFitMargin, 1e-6);
    if (fit.Scale > kSmallestScale) {
      EXPECT_GE(left, kFitMargin - 1e-6);
      EXPECT_LE(bottom, c.height - kFitMargin + 1e-6);
    }
  }
}

TEST(FitArea, NothingToFitIsTheGamesOwnSize) {
  EXPECT_EQ(FitArea(TableArea{}, 800, 600), ViewFit{});
}

}  // namespace
