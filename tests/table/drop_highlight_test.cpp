// The mark on the pile that would take a held run: shown where a release would drop it, on no
// pile where the release would send it back, and gone once the run is let go.
#include "table/view/drop_highlight.h"

#include "engine/piles.h"
#include "engine/relations.h"
#include "games/new_game.h"
#include "table_window_fixture.h"

namespace {

class DropMark : public TableWindow {
 protected:
  void SetUp() override {
    TableWindow::SetUp();
    for (int number = 1; number < 200 && !move_; ++number) {
      deal("Sol11", number);
      move_ = SolColumnMove(m());
    }
    ASSERT_TRUE(move_.has_value());
    card_ = TopCard(m(), move_->from);
    target_ = TopCard(m(), move_->to);
    // A column whose top card does not take the card (a face-up top, not the target).
    for (int p = 7; p <= 13 && refusing_ == 0; ++p) {
      const int top = TopCard(m(), p);
      if (p != move_->from && p != move_->to && top > 0 && !PileAccepts(m(), p, card_, 1)) {
        refusing_ = p;
      }
    }
    ASSERT_NE(refusing_, 0);
  }

  // Whether the view shows the mark's colour on the pixel just outside the right edge of a card
  // place (the frame lies across the edge; a run held over the place covers its left edge).
  bool markedAt(const QImage& shown, QPoint cardTopLeft) {
    return shown.pixelColor(cardTopLeft + QPoint(kCardWidth + 1, 40)) == DropMarkColour();
  }
  QPoint placeOf(int pile) {
    const PileRule& r = m().PileRules[pile];
    return QPoint(r.Left, r.Top - kToolBarHeight);
  }

  std::optional<ColumnMove> move_;
  int card_ = 0, target_ = 0, refusing_ = 0;
};

TEST_F(DropMark, FollowsTheHeldRunAndMarksOnlyWhereTheReleaseDrops) {
  const QPoint felt(1100, 700);
  press(onCard(card_));
  moveTo(onCard(card_) + QPoint(4, 4));
  EXPECT_EQ(view().dropHighlight(), 0) << "over its own pile the run would go back";

  moveTo(onCard(target_));
  EXPECT_EQ(view().dropHighlight(), move_->to);
  EXPECT_TRUE(markedAt(view().grab().toImage(), placeOf(move_->to)));

  moveTo(onCard(TopCard(m(), refusing_)));
  EXPECT_EQ(view().dropHighlight(), 0);
  QImage shown = view().grab().toImage();
  EXPECT_FALSE(markedAt(shown, placeOf(refusing_)));
  EXPECT_FALSE(markedAt(shown, placeOf(move_->to)));

  moveTo(felt);
  EXPECT_EQ(view().dropHighlight(), 0);

  moveTo(onCard(target_));
  ASSERT_EQ(view().dropHighlight(), move_->to);
  release(onCard(target_));
  EXPECT_EQ(TopCard(m(), move_->to), card_) << "the marked pile took the card";
  EXPECT_EQ(view().dropHighlight(), 0);
  EXPECT_FALSE(markedAt(view().grab().toImage(), placeOf(move_->to)));
}

TEST_F(DropMark, ARunHeldByTheKeyboardMarksThePileUnderTheCursorWhenItTakesIt) {
  view().setFocus();
  const int slot = m().Piles[move_->from].Count;
  view().placeCursor(TableCursor{true, move_->from, slot});
  QTest::keyClick(&view(), Qt::Key_Space);
  ASSERT_EQ(m().DragCard, card_);
  EXPECT_EQ(view().dropHighlight(), 0) << "over its own pile";
  view().placeCursor(TableCursor{true, refusing_, m().Piles[refusing_].Count});
  EXPECT_EQ(view().dropHighlight(), 0);
  view().placeCursor(TableCursor{true, move_->to, m().Piles[move_->to].Count});
  EXPECT_EQ(view().dropHighlight(), move_->to);
  QTest::keyClick(&view(), Qt::Key_Escape);
  EXPECT_EQ(m().DragCard, 0);
  EXPECT_EQ(view().dropHighlight(), 0);
}

TEST(DropHighlightRegion, RepaintsTheOldAndTheNewMarkOnly) {
  Model m = FreshDeal(kSol, 1, 1);
  DropHighlight mark;
  const QRect seven = DropMarkRect(m, 7);
  const QRect eight = DropMarkRect(m, 8);
  ASSERT_FALSE(seven.isEmpty());
  EXPECT_EQ(mark.mark(m, 7), QRegion(seven));
  EXPECT_TRUE(mark.mark(m, 7).isEmpty()) << "an unchanged mark repaints nothing";
  EXPECT_EQ(mark.mark(m, 8), QRegion(seven) + eight);
  EXPECT_EQ(mark.mark(m, 0), QRegion(eight));
  EXPECT_FALSE(mark.shown());
  EXPECT_TRUE(mark.mark(m, 40).isEmpty()) << "a pile the game has not is never marked";
  EXPECT_FALSE(mark.shown());
}

TEST(DropHighlightRegion, AnEmptyPileIsMarkedWhereItsFirstCardWouldLie) {
  Model m = FreshDeal(kSol, 1, 1);
  const int foundation = 1;
  ASSERT_EQ(m.Piles[foundation].Count, 0);
  const PileRule& r = m.PileRules[foundation];
  const QRect place(r.Left, r.Top + r.FanStep - kToolBarHeight, kCardWidth, kCardHeight);
  EXPECT_TRUE(DropMarkRect(m, foundation).contains(place));
  const int column = 13;  // seven cards: its top card's place
  const PileRule& c = m.PileRules[column];
  const Sprite& top = m.Sprites[CardIdOf(TopCard(m, column))];
  EXPECT_EQ(top.Top, c.Top);
  EXPECT_TRUE(DropMarkRect(m, column).contains(ViewRect(top)));
}

}  // namespace
