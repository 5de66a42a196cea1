// Cards moved with the mouse on the real window: drops, snap backs, peeks and stock clicks.
#include "pictures/pictures.h"
#include "table_window_fixture.h"

namespace {

class SolTable : public TableWindow {
 protected:
  // Deals Sol 1 with the first game number that offers a column-to-column move.
  void SetUp() override {
    TableWindow::SetUp();
    for (int number = 1; number < 200 && !move_; ++number) {
      deal("Sol11", number);
      move_ = SolColumnMove(m());
    }
    ASSERT_TRUE(move_.has_value());
    from_ = move_->from;
    to_ = move_->to;
    card_ = TopCard(m(), from_);
    target_ = TopCard(m(), to_);
  }

  // Drags the top card of the source column onto the target column's top card.
  void playTheMove() { drag(onCard(card_), onCard(target_)); }

  std::optional<ColumnMove> move_;
  int from_ = 0, to_ = 0, card_ = 0, target_ = 0;
};

TEST_F(SolTable, DragOntoAnAcceptingColumnMovesTheCard) {
  const Pile source = m().Piles[from_];
  const Pile target = m().Piles[to_];
  playTheMove();
  EXPECT_EQ(m().Piles[to_].Count, target.Count + 1);
  EXPECT_EQ(TopCard(m(), to_), card_);
  EXPECT_EQ(m().Piles[from_].Count, source.Count - 1);
  EXPECT_GT(TopCard(m(), from_), 0) << "the card left bare is turned up";
  EXPECT_EQ(m().MoveCount, 1);
  EXPECT_EQ(m().DragCard, 0);
  const Sprite& s = m().Sprites[card_];
  EXPECT_EQ(s.Left, m().PileRules[to_].Left);
  EXPECT_EQ(s.Top, m().PileRules[to_].Top);
  EXPECT_EQ(s.Height, kCardHeight);
  EXPECT_TRUE(button("TITLOS")->text().endsWith("Moves = 1"));

  CardPictures pictures(1.0);
  EXPECT_TRUE(
      showsCard(view().grab().toImage(), ViewRect(s), pictures.face(FaceIndexOf(m(), card_))));
}

TEST_F(SolTable, DropOnBareFeltSnapsTheRunBackFanned) {
  playTheMove();  // the target column now ends in a run of two
  const Model before = m();
  const QPoint felt(1100, 500);

  press(onCard(target_));
  moveTo(onCard(target_) + QPoint(4, 4));
  moveTo(felt);
  // While it is dragged, the run is one picture under the pointer: the lower card shows
  // whole, 18 pixels below the first.
  const Sprite& lifted = m().Sprites[target_];
  ASSERT_EQ(lifted.Shows, Picture::Run);
  EXPECT_GE(m().Sprites[card_].Top, kOffTableTop);
  CardPictures pictures(1.0);
  EXPECT_TRUE(showsCard(view().grab().toImage(), ViewRect(lifted).translated(0, 18),
                        pictures.face(FaceIndexOf(m(), card_))));
  release(felt);

  EXPECT_EQ(Layout(m()), Layout(before));
  EXPECT_EQ(m().PileRules, before.PileRules);
  EXPECT_EQ(m().MoveCount, before.MoveCount);
  for (int k : {target_, card_}) {
    EXPECT_EQ(m().Sprites[k].Left, before.Sprites[k].Left);
    EXPECT_EQ(m().Sprites[k].Top, before.Sprites[k].Top);
    EXPECT_EQ(m().Sprites[k].Shows, Picture::Face);
    EXPECT_EQ(m().Sprites[k].Height, kCardHeight);
  }
  EXPECT_GT(m().Sprites[card_].Stack, m().Sprites[target_].Stack);
  EXPECT_TRUE(showsCard(view().grab().toImage(), ViewRect(m().Sprites[card_]),
                        pictures.face(FaceIndexOf(m(), card_))));
}

TEST_F(SolTable, RightPressPeeksAtACoveredCardUntilRelease) {
  playTheMove();  // the target card is now covered by the moved card
  const QPoint strip = onCard(target_);
  press(strip, Qt::RightButton);
  const Sprite& peek = m().Sprites[DragSprite];
  EXPECT_TRUE(peek.Visible);
  EXPECT_EQ(ViewRect(peek), ViewRect(m().Sprites[target_]));
  CardPictures pictures(1.0);
  const QPixmap& face = pictures.face(FaceIndexOf(m(), target_));
  EXPECT_TRUE(showsCard(view().grab().toImage(), ViewRect(peek), face));
  release(strip, Qt::RightButton);
  EXPECT_FALSE(m().Sprites[DragSprite].Visible);
  EXPECT_FALSE(showsCard(view().grab().toImage(), ViewRect(m().Sprites[target_]), face));
}

TEST_F(SolTable, StockClicksDealAndTheEmptyStockPlaceholderTurnsTheWasteBack) {
  const int stock = m().Piles[5].Count;
  ASSERT_GT(stock, 0);
  const QPoint onStock = onCard(TopCard(m(), 5));
  QTest::mouseClick(&view(), Qt::LeftButton, {}, onStock);
  EXPECT_EQ(m().Piles[5].Count, stock - 1);
  EXPECT_EQ(m().Piles[6].Count, 1);
  EXPECT_GT(TopCard(m(), 6), 0);
  EXPECT_EQ(m().MoveCount, 1);

  for (int i = 1; i < stock; ++i) QTest::mouseClick(&view(), Qt::LeftButton, {}, onStock);
  ASSERT_EQ(m().Piles[5].Count, 0);
  EXPECT_EQ(PlaceholderUnder(m(), ModelPoint(onStock)), 4);
  QTest::mouseClick(&view(), Qt::LeftButton, {}, onStock);
  EXPECT_EQ(m().Piles[5].Count, stock);
  EXPECT_EQ(m().Piles[6].Count, 0);
}

TEST_F(SolTable, KeysWaitWhileACardIsHeld) {
  playTheMove();
  const Model before = m();
  press(onCard(card_));
  moveTo(QPoint(1000, 700));
  QTest::keyClick(&form_, Qt::Key_Backspace);
  EXPECT_EQ(m().HistoryTop, before.HistoryTop);
  EXPECT_EQ(m().MoveCount, before.MoveCount);
  release(QPoint(1000, 700));
  EXPECT_EQ(Layout(m()), Layout(before));
  QTest::keyClick(&form_, Qt::Key_Backspace);  // once the card is down, the key undoes
  EXPECT_EQ(m().HistoryTop, before.HistoryTop - 1);
}

TEST_F(SolTable, APressAfterALostReleaseFirstPutsTheRunDown) {
  playTheMove();
  const Model before = m();
  const QPoint strip = onCard(target_);
  press(strip);
  moveTo(QPoint(1000, 700));
  ASSERT_GE(m().Sprites[card_].Top, kOffTableTop);
  // The release went to another window; the next press arrives with only its own button down.
  QTest::mousePress(&view(), Qt::LeftButton, {}, strip);
  EXPECT_EQ(Layout(m()), Layout(before));
  EXPECT_EQ(m().DragCard, target_) << "the new press lifts the run again";
  release(strip);
  EXPECT_EQ(m().Sprites[card_].Top, before.Sprites[card_].Top);
  EXPECT_EQ(m().Sprites[target_].Top, before.Sprites[target_].Top);
}

}  // namespace
