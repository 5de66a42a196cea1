// A card held by the mouse is never pulled from under it by a command on the table, a new deal
// ends any press first, and a dragged card stays within the table.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "table_window_fixture.h"

namespace {

// Each test starts from the same numbered deal, so the cards it presses are the same on each run.
class HeldCard : public TableWindow {
 protected:
  void SetUp() override {
    TableWindow::SetUp();
    deal("Sol11", 4711);
  }
  // The top card of a tableau column, which can always be lifted in Sol.
  int liftable() { return TopCard(m(), 7); }
};

TEST_F(HeldCard, CommandsOnTheTableWaitWhileACardIsHeld) {
  const QPoint stock = onCard(TopCard(m(), 5));
  struct Hold {
    const char* what;
    QPoint at;
  };
  const Hold holds[] = {{"a lifted run", onCard(liftable())}, {"a pressed stock", stock}};
  const char* actions[] = {"Autoplay1", "UndoBackspace1", "DEAL"};
  const char* buttons[] = {"FANARI_AUTOPLAY", "REDOBUT", "UNDOBUT", "NEXTMOVE", "TITLOS"};
  for (const Hold& hold : holds) {
    press(hold.at);
    // The move takes the pointer well away from the press, so the commands below arrive in the
    // middle of a drag.
    moveTo(hold.at + QPoint(200, 150));
    ASSERT_NE(m().DragCard, 0) << hold.what;
    // The copy is taken after the move, so the comparison covers the hold itself as well as the
    // piles.
    const Model held = m();
    for (const char* name : actions) {
      action(name)->trigger();
      EXPECT_TRUE(m() == held) << name << " during " << hold.what;
    }
    for (const char* name : buttons) {
      button(name)->click();
      EXPECT_TRUE(m() == held) << name << " during " << hold.what;
    }
    release(hold.at + QPoint(200, 150));
    EXPECT_EQ(m().DragCard, 0);
  }
}

TEST_F(HeldCard, NewRestartAndSelectGameEndAPeekBeforeDealing) {
  auto selectGame = [this] {
    // The timer is set before the menu item is triggered, because the trigger does not return
    // until the dialog closes.
    QTimer::singleShot(0, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      dialog->findChild<QComboBox*>("GameNumberBox")->lineEdit()->setText("77");
      dialog->findChild<QPushButton*>("OK")->click();
    });
    action("SelectGame1")->trigger();
  };
  // Select Game comes last, so its number, 77, is the one left on the table at the end.
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"New", [this] { button("NEWGAME")->click(); }},
      {"Restart", [this] { action("RestartGame1")->trigger(); }},
      {"Select Game", selectGame},
  };
  for (const auto& [what, command] : commands) {
    // The card is looked up anew in each round, since the command before has replaced the table.
    const QPoint at = onCard(liftable());
    press(at, Qt::RightButton);
    ASSERT_TRUE(m().Sprites[DragSprite].Visible);
    command();
    EXPECT_FALSE(m().Sprites[DragSprite].Visible) << what;
    EXPECT_EQ(m().DragCard, 0) << what;
    // The button is still down at this point. The copy shows whether letting it go acts on the new
    // table.
    const Model dealt = m();
    release(at, Qt::RightButton);
    EXPECT_TRUE(m() == dealt) << "the late release changes nothing after " << what;
  }
  EXPECT_EQ(m().GameNumber, 77);
}

TEST_F(HeldCard, ADraggedCardStaysWithinTheTableAtEveryEdge) {
  const int card = liftable();
  press(onCard(card));
  moveTo(onCard(card) + QPoint(4, 4));
  moveTo(QPoint(view().width() + 500, view().height() + 500));
  const QRect shown = ViewRect(m().Sprites[card]);
  // QRect counts its right and bottom edges as the last pixel inside, so a card touching the edge
  // of a view 800 wide has right() 799.
  EXPECT_EQ(shown.right(), view().width() - 1);
  EXPECT_EQ(shown.bottom(), view().height() - 1) << "a card's height above the table's bottom";
  moveTo(QPoint(-500, -500));
  // At the opposite corner the sprite's own position stops at 0 instead of following the pointer
  // to negative values.
  EXPECT_EQ(m().Sprites[card].Left, 0);
  EXPECT_EQ(m().Sprites[card].Top, 0);
  release(QPoint(-500, -500));
}

}  // namespace
