#include "engine/hit_test.h"

#include <gtest/gtest.h>

#include "engine/mouse.h"
#include "fixture.h"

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

// Sol with column 7 fanned (a face-down card under three face up: Tops 145, 163, 181, 199),
// column 8 and the stock empty, the waste holding two cards on one place; no other card shown.
class SolHits : public testing::Test {
 protected:
  void SetUp() override {
    for (int k = 1; k <= m.CardCount; ++k) m.Sprites[k].Visible = false;
    Lay(m, 7, {-Card(4, kClubs), Card(9, kSpades), Card(8, kHearts), Card(7, kClubs)});
    Lay(m, 6, {Card(5, kDiamonds), Card(2, kClubs)});
    for (int k : {Card(4, kClubs), Card(9, kSpades), Card(8, kHearts), Card(7, kClubs),
                  Card(5, kDiamonds), Card(2, kClubs)}) {
      m.Sprites[k].Visible = true;
    }
  }
  Model m = SolTable();
};

TEST_F(SolHits, EachEdgeOfAFanGoesToTheCardSeenThere) {
  struct Case {
    Point at;
    int card;
    int placeholder;
  } cases[] = {
      {{84, 145}, Card(4, kClubs), -1},   // the face-down card's first row
      {{154, 162}, Card(4, kClubs), -1},  // its last row seen, far corner
      {{84, 163}, Card(9, kSpades), -1},  // the next card's first row covers it
      {{100, 180}, Card(9, kSpades), -1},
      {{100, 181}, Card(8, kHearts), -1},
      {{100, 199}, Card(7, kClubs), -1},  // the top card
      {{154, 294}, Card(7, kClubs), -1},  // its last pixel
      {{154, 295}, 0, -1},                // just below the column
      {{155, 200}, 0, -1},                // just beside it
      {{83, 200}, 0, -1},
      {{190, 200}, 0, -1},              // the empty column 8: no card, no panel
      {{180, 40}, Card(2, kClubs), 5},  // the waste: its top card over its panel
      {{246, 132}, 0, 5},               // the panel's far corner, beyond the card
      {{90, 40}, 0, 4},                 // the empty stock's panel
      {{155, 132}, 0, 4},               // its far corner
      {{156, 132}, 0, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CardUnder(m, c.at), c.card) << c.at.X << "," << c.at.Y;
    EXPECT_EQ(PlaceholderUnder(m, c.at), c.placeholder) << c.at.X << "," << c.at.Y;
  }
}

TEST_F(SolHits, ALiftedRunIsHitOverItsWholePictureAndItsParkedCardsNowhere) {
  SilentScreen screen;
  const int first = Card(9, kSpades);
  CardMouseDown(m, screen, first, false, Point{10, 10}, Point{94, 173});
  ASSERT_EQ(m.DragCard, first);
  EXPECT_EQ(CardUnder(m, {100, 168 + 18 * 2 + 95}), first);  // the run's last row
  EXPECT_EQ(CardUnder(m, {100, 168 + 18 * 2 + 96}), 0);
  EXPECT_EQ(CardUnder(m, {100, 165}), Card(4, kClubs));  // above the lifted picture
  EXPECT_EQ(CardUnder(m, {90, ParkTop + 10}), 0);
}

// The model point whose device pixel `pixel` is on the game's own grid.
Point ModelPointOf(Point pixel) { return Point{pixel.X, pixel.Y + kToolBarHeight}; }

TEST_F(SolHits, OnTheGamesOwnGridDrawnHitsAreTheModelsHits) {
  const DeviceGrid own;
  for (int y = 0; y < 320; ++y) {
    for (int x = 60; x < 260; ++x) {
      const Point pixel{x, y};
      ASSERT_EQ(CardDrawnOn(m, own, pixel), CardUnder(m, ModelPointOf(pixel))) << x << "," << y;
      ASSERT_EQ(PlaceholderDrawnOn(m, own, pixel), PlaceholderUnder(m, ModelPointOf(pixel)))
          << x << "," << y;
    }
  }
}

// Scaled and shifted by fractions, with a fractional device ratio: each card's pixels are where
// its rounded corner and rounded size put them, and the card drawn later covers the one below.
TEST_F(SolHits, ScaledGridsHitTheCardDrawnOnEachSideOfAFanEdge) {
  const DeviceGrid grids[] = {
      {ViewFit{0.61, 13.3, 7.7}, 1.25}, {ViewFit{1.37, 0.5, 0.5}, 2.0}, {ViewFit{0.25, 8, 8}, 1}};
  const int column[] = {Card(4, kClubs), Card(9, kSpades), Card(8, kHearts), Card(7, kClubs)};
  for (const DeviceGrid& grid : grids) {
    SCOPED_TRACE(grid.Fit.Scale);
    for (int j = 1; j < 4; ++j) {
      const PixelBox upper = DrawnBox(grid, m.Sprites[column[j]]);
      EXPECT_EQ(upper.Top, grid.Y(145 + 18 * j - kToolBarHeight));
      EXPECT_EQ(upper.Height, grid.Length(kCardHeight));
      for (int x : {upper.Left, upper.Left + upper.Width - 1}) {
        EXPECT_EQ(CardDrawnOn(m, grid, {x, upper.Top}), column[j]) << j;
        EXPECT_EQ(CardDrawnOn(m, grid, {x, upper.Top - 1}), column[j - 1]) << j;
      }
      EXPECT_EQ(CardDrawnOn(m, grid, {upper.Left - 1, upper.Top}), 0);
      EXPECT_EQ(CardDrawnOn(m, grid, {upper.Left + upper.Width, upper.Top}), 0);
    }
    const PixelBox top = DrawnBox(grid, m.Sprites[Card(7, kClubs)]);
    EXPECT_EQ(CardDrawnOn(m, grid, {top.Left, top.Top + top.Height - 1}), Card(7, kClubs));
    EXPECT_EQ(CardDrawnOn(m, grid, {top.Left, top.Top + top.Height}), 0);
    // The empty stock's panel, drawn bigger than a card, is pressed up to its border.
    const PixelBox stock = DrawnBox(grid, m.Placeholders[4]);
    const Point corner{stock.Left + stock.Width - 1, stock.Top + stock.Height - 1};
    EXPECT_EQ(CardDrawnOn(m, grid, corner), 0);
    EXPECT_EQ(PlaceholderDrawnOn(m, grid, corner), 4);
    EXPECT_EQ(PlaceholderDrawnOn(m, grid, {corner.X + 1, corner.Y}), -1);
    EXPECT_EQ(PlaceholderDrawnOn(m, grid, {corner.X, corner.Y + 1}), -1);
  }
}

}  // namespace
