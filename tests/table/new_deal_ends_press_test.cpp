// New, Restart, Select Game and the game entries end any press before they start (a peek, a
// lifted run, a pressed stock), also when Select Game is cancelled or a different game is dealt.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "games/new_game.h"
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

TEST_F(NewDealDuringAPress, AHeldCardIsLetGoBeforeTheNewTable) {
  struct Case {
    const char* command;
    std::function<QPoint()> hold;
    int32_t kind;  // dealt by the command
  };
  const Case cases[] = {
      {"NewGame1", [this] { return onCard(TopCard(m(), 7)); }, kSol},
      {"RestartGame1", [this] { return onCard(TopCard(m(), 5)); }, kSol},  // the stock
      {"Spider1", [this] { return onCard(TopCard(m(), 7)); }, kSpider},
      {"Sol11", [this] { return onCard(TopCard(m(), 5)); }, kSol},
  };
  for (const Case& c : cases) {
    deal("Sol11", 4711);
    const QPoint at = c.hold();
    press(at);
    moveTo(at + QPoint(120, 90));
    ASSERT_NE(m().DragCard, 0) << c.command;
    action(c.command)->trigger();
    EXPECT_EQ(m().DragCard, 0) << c.command;
    EXPECT_EQ(m().GameKind, c.kind) << c.command;
    EXPECT_EQ(Layout(m()), Layout(FreshDeal(m().GameKind, m().GameVariant, m().GameNumber)))
        << c.command << ": the new table as dealt";
    for (int k = 1; k <= m().CardCount; ++k) {
      EXPECT_NE(m().Sprites[k].Shows, Picture::Run) << c.command << ": no run picture left";
    }
    const Model after = m();
    moveTo(at + QPoint(200, 150));
    release(at + QPoint(200, 150));
    EXPECT_TRUE(m() == after) << "the late drag and release change nothing after " << c.command;
  }
}

}  // namespace
