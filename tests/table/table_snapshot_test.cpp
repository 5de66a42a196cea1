/*
 * Checks that a snapshot reports exactly the view region whose drawing went out of date between
 * two looks at the model. A small table is built, a first takeChanges sets the baseline, one
 * change is made, and the next call must return the region that change dirties. A further call
 * must come back empty, since each call also records what it saw. The last test covers the lookup
 * from card id to face index on its own.
 */
#include "table/view/table_snapshot.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/sprites.h"
#include "table/view/table_geometry.h"

namespace {

// A small table: three cards on the felt, one parked, one hidden, two placeholders.
Model SmallTable() {
  Model m;
  FillCardTable(m);
  CreateSprites(m);
  m.CardCount = 52;
  for (int k : {1, 2, 3, 4, 5}) {
    SetCardPicture(m, k, kShowFace);
    // Tops run from 163 for card 1 to 235 for card 5, so neighbours overlap and the expected
    // regions are unions, not separate rectangles.
    MoveSprite(m, k, 84, 145 + 18 * k);
    m.Sprites[k].Visible = true;
    BringToFront(m, k);
  }
  // Must follow the loop, which gave card 4 an ordinary Top. The card stays Visible, so only its
  // parked position keeps it out of the region.
  m.Sprites[4].Top = ParkTop;
  m.Sprites[5].Visible = false;
  m.Placeholders[0] = Placeholder{393, 34, true, PlaceholderPicture::FoundationMarker};
  m.Placeholders[1] = Placeholder{82, 34, true, PlaceholderPicture::Outline};
  return m;
}

TEST(TableSnapshot, FirstTakeCoversWhatIsOnTheTableOnly) {
  Model m = SmallTable();
  TableSnapshot drawn;
  QRegion expected;
  for (int k : {1, 2, 3}) expected += ViewRect(m.Sprites[k]);
  expected += ViewRect(m.Placeholders[0]);
  expected += ViewRect(m.Placeholders[1]);
  EXPECT_EQ(drawn.takeChanges(m), expected);
  EXPECT_TRUE(drawn.takeChanges(m).isEmpty());
}

TEST(TableSnapshot, CoversOldAndNewPlacesOfWhatChanged) {
  struct Case {
    const char* what;
    std::function<void(Model&)> change;
    // Gets the model from both sides of the change, because a move dirties the old and the new
    // place while a parked card leaves only its old one dirty.
    std::function<QRegion(const Model& before, const Model& after)> dirty;
  } cases[] = {
      {"a card moved 10 pixels", [](Model& m) { MoveSprite(m, 2, 94, m.Sprites[2].Top + 10); },
       [](const Model& b, const Model& a) {
         return QRegion(ViewRect(b.Sprites[2])) + ViewRect(a.Sprites[2]);
       }},
      {"a card parked", [](Model& m) { m.Sprites[2].Top = ParkTop; },
       [](const Model& b, const Model&) { return QRegion(ViewRect(b.Sprites[2])); }},
      {"a card hidden", [](Model& m) { m.Sprites[3].Visible = false; },
       [](const Model& b, const Model&) { return QRegion(ViewRect(b.Sprites[3])); }},
      {"a parked card brought back", [](Model& m) { m.Sprites[4].Top = 400; },
       [](const Model&, const Model& a) { return QRegion(ViewRect(a.Sprites[4])); }},
      {"a parked card moved under the table", [](Model& m) { m.Sprites[4].Left = 300; },
       [](const Model&, const Model&) { return QRegion(); }},
      {"a card brought to the front", [](Model& m) { BringToFront(m, 1); },
       [](const Model& b, const Model&) { return QRegion(ViewRect(b.Sprites[1])); }},
      {"a card turned face down", [](Model& m) { SetCardPicture(m, 3, kShowBack); },
       [](const Model& b, const Model&) { return QRegion(ViewRect(b.Sprites[3])); }},
      {"a card's suit rewritten", [](Model& m) { m.Cards[1].Suit = 3; },
       [](const Model& b, const Model&) { return QRegion(ViewRect(b.Sprites[1])); }},
      {"a card lifted as a run",
       [](Model& m) {
         Sprite& s = m.Sprites[1];
         s.Shows = Picture::Run;
         // The second card sits 18 pixels below the first, hence the height of 18 + kCardHeight.
         // Left and Top stay put, so the taller new rectangle already contains the old one.
         s.Run = {{1, false, 0}, {2, false, 18}};
         s.Height = 18 + kCardHeight;
       },
       [](const Model&, const Model& a) { return QRegion(ViewRect(a.Sprites[1])); }},
      {"a placeholder blanked",
       [](Model& m) { m.Placeholders[0].Shows = PlaceholderPicture::Outline; },
       [](const Model& b, const Model&) { return QRegion(ViewRect(b.Placeholders[0])); }},
      {"a placeholder hidden", [](Model& m) { m.Placeholders[1].Visible = false; },
       [](const Model& b, const Model&) { return QRegion(ViewRect(b.Placeholders[1])); }},
      {"a placeholder's press handler changed",
       [](Model& m) { m.Placeholders[1].StockClick = true; },
       [](const Model&, const Model&) { return QRegion(); }},
  };
  for (const Case& c : cases) {
    Model m = SmallTable();
    TableSnapshot drawn;
    // Without this baseline call the next one would report the whole table instead of the single
    // change.
    drawn.takeChanges(m);
    const Model before = m;
    c.change(m);
    EXPECT_EQ(drawn.takeChanges(m), c.dirty(before, m)) << c.what;
    EXPECT_TRUE(drawn.takeChanges(m).isEmpty()) << c.what;
  }
}

TEST(FaceIndexOf, ReadsTheCardTableAndRefusesWhatIsNotACard) {
  Model m;
  FillCardTable(m);
  EXPECT_EQ(FaceIndexOf(m, 1), 0);
  EXPECT_EQ(FaceIndexOf(m, 52), 51);
  // Card 53 shares face 0 with card 1, and the sign of an id is ignored, so -6 gives 5.
  EXPECT_EQ(FaceIndexOf(m, 53), 0);
  EXPECT_EQ(FaceIndexOf(m, -6), 5);
  EXPECT_EQ(FaceIndexOf(m, 105), -1);
  // The id is still in range here; the rank stored in the table is what makes the lookup refuse
  // it.
  m.Cards[7].Rank = 14;
  EXPECT_EQ(FaceIndexOf(m, 7), -1);
  m.Cards[8].Suit = 0;
  EXPECT_EQ(FaceIndexOf(m, 8), -1);
}

}  // namespace
