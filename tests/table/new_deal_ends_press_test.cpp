// New, Restart, Select Game and the game entries end a peek before they start, also when Select
// Game is cancelled or a different game is dealt; a card held by the mouse keeps them waiting.
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "table_window_fixture.h"

namespace {

class NewDealDuringAPress : public TableWindow {
 protected:
  void SetUp() override {
    TableWindow::SetUp();
    deal("Sol11", 4711);
  }
  // A right press on the top card of a tableau column: that card shown whole on top.
  QPoint peek() {
    const QPoint at = onCard(TopCard(m(), 7));
    press(at, Qt::RightButton);
    EXPECT_TRUE(m().Sprites[DragSprite].Visible);
    return at;
  }
};

TEST_F(NewDealDuringAPress, SelectGameEndsAPeekBeforeItAsksAndWhenItIsCancelled) {
  const std::vector<std::vector<int>> dealt = Layout(m());
  const QPoint at = peek();
  bool peekShownWhileAsking = true;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    peekShownWhileAsking = m().Sprites[DragSprite].Visible;
    dialog->findChild<QPushButton*>("Cancel")->click();
  });
  action("SelectGame1")->trigger();
  EXPECT_FALSE(peekShownWhileAsking);
  EXPECT_FALSE(m().Sprites[DragSprite].Visible);
  EXPECT_EQ(Layout(m()), dealt) << "cancelled: the same deal";
  EXPECT_EQ(m().GameNumber, 4711);
  const Model after = m();
  release(at, Qt::RightButton);
  EXPECT_TRUE(m() == after) << "the late release changes nothing";
}

TEST_F(NewDealDuringAPress, AGameEntryEndsAPeekAndDealsItsGame) {
  const QPoint at = peek();
  action("Spider1")->trigger();
  EXPECT_EQ(m().GameKind, kSpider);
  EXPECT_FALSE(m().Sprites[DragSprite].Visible);
  EXPECT_EQ(m().DragCard, 0);
  const Model after = m();
  release(at, Qt::RightButton);
  EXPECT_TRUE(m() == after) << "the late release changes nothing";
}

TEST_F(NewDealDuringAPress, AHeldCardIsNotPulledAwayAndItsReleaseStillEndsIt) {
  const int card = TopCard(m(), 7);
  const QPoint at = onCard(card);
  press(at);
  ASSERT_EQ(m().DragCard, card);
  for (const char* name : {"NewGame1", "RestartGame1", "SelectGame1", "Spider1"}) {
    action(name)->trigger();
    EXPECT_EQ(m().DragCard, card) << name;
    EXPECT_EQ(m().GameKind, kSol) << name;
  }
  release(at);
  EXPECT_EQ(m().DragCard, 0);
  EXPECT_EQ(TopCard(m(), 7), card) << "sent back to its column";
  EXPECT_TRUE(m().Sprites[card].Visible);
}

}  // namespace
