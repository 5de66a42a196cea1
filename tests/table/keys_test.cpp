// The keyboard through the real window: each key does what its menu item does and is shown on
// that item, and no key does anything while a card is held.
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>

#include "state/state_file.h"
#include "table_window_fixture.h"

namespace {

// Pairs one key with the object name of its menu item. An item with two keys, such as NewGame1,
// has two rows.
struct KeyOfItem {
  QKeySequence keys;
  const char* item;
};

// Order matters to the test that presses all of them in turn: Ctrl+Q closes the window, so it has
// to stay last.
const KeyOfItem kKeys[] = {
    {QKeySequence(Qt::CTRL | Qt::Key_N), "NewGame1"},
    {QKeySequence(Qt::Key_F2), "NewGame1"},
    {QKeySequence(Qt::CTRL | Qt::Key_G), "SelectGame1"},
    {QKeySequence(Qt::CTRL | Qt::Key_R), "RestartGame1"},
    {QKeySequence(Qt::CTRL | Qt::Key_A), "Autoplay1"},
    {QKeySequence(Qt::CTRL | Qt::Key_Z), "UndoBackspace1"},
    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "Redo1"},
    {QKeySequence(Qt::CTRL | Qt::Key_Y), "Redo1"},
    {QKeySequence(Qt::Key_H), "NextMove1"},
    {QKeySequence(Qt::Key_D), "DEAL"},
    {QKeySequence(Qt::Key_F1), "HowToPlay1"},
    {QKeySequence(Qt::Key_F11), "FullScreen1"},
    {QKeySequence(Qt::CTRL | Qt::Key_Q), "Exit1"},
};

class Keys : public TableWindow {
 protected:
  void SetUp() override {
    TableWindow::SetUp();
    // Shortcuts work only in the active window, so the test waits for activation before it sends a
    // key.
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }
  // Closes windows a test has opened beside the table, such as How to Play, so that they do not
  // linger into the next test.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w != &form_) w->close();
    }
  }

  void key(const QKeySequence& keys) { QTest::keySequence(&form_, keys); }

  // The game number dialog is modal: whatever opens it, it is cancelled at once.
  void cancelDialogsSoon() {
    // Has to be called before the key is sent, since an open dialog blocks the call that sent it.
    // If no dialog comes up, the timer finds no modal window and does nothing.
    QTimer::singleShot(0, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
  }

  bool windowShown(const char* name) {
    // A window that was never created is not found and counts as not shown.
    auto* w = form_.findChild<QWidget*>(name);
    return w != nullptr && w->isVisible();
  }
};

TEST_F(Keys, EachKeyTriggersItsItemWhichShowsIt) {
  action("Spider21")->trigger();  // a game with DEAL shown
  for (const KeyOfItem& k : kKeys) {
    SCOPED_TRACE(k.keys.toString().toStdString());
    QAction* item = action(k.item);
    EXPECT_TRUE(item->shortcuts().contains(k.keys)) << "the menu shows the key";
    // A new spy for each row counts that key alone, so the two keys of Redo1 are checked
    // separately.
    QSignalSpy triggered(item, &QAction::triggered);
    if (qstrcmp(k.item, "SelectGame1") == 0) cancelDialogsSoon();
    key(k.keys);
    EXPECT_EQ(triggered.count(), 1);
    // After Ctrl+Q the window is hidden and could not become active, so the wait is skipped then.
    if (form_.isVisible() && !form_.isActiveWindow()) {  // How to Play took the focus
      form_.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    }
  }
  EXPECT_FALSE(form_.isVisible()) << "Ctrl+Q closed the window";
}

TEST_F(Keys, DoWhatTheirItemsDo) {
  std::optional<ColumnMove> move;
  // Looks for a deal that offers a move between columns. The loop ends without dealing again, so
  // the deal that was found is still on the table and the move fits it.
  for (int number = 1; number < 200 && !move; ++number) {
    deal("Sol11", number);
    move = SolColumnMove(m());
  }
  ASSERT_TRUE(move.has_value());
  const int number = m().GameNumber;
  // The layouts before and after the drag are the two states that undo, redo and restart are
  // compared with below.
  const auto dealt = Layout(m());
  drag(onCard(TopCard(m(), move->from)), onCard(TopCard(m(), move->to)));
  const auto moved = Layout(m());

  key(QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(Layout(m()), dealt);
  key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  EXPECT_EQ(Layout(m()), moved);
  QTest::keyClick(&form_, Qt::Key_Backspace);
  key(QKeySequence(Qt::CTRL | Qt::Key_Y));
  EXPECT_EQ(Layout(m()), moved);

  const int moves = m().MoveCount;
  key(QKeySequence(Qt::Key_H));  // a hint shows a move and changes nothing
  EXPECT_EQ(Layout(m()), moved);
  EXPECT_EQ(m().MoveCount, moves);

  // Restart goes back to the dealt layout under the same number, where New has to bring a
  // different number.
  key(QKeySequence(Qt::CTRL | Qt::Key_R));
  EXPECT_EQ(Layout(m()), dealt);
  EXPECT_EQ(m().GameNumber, number);

  // One key switches both ways. Autoplay is off here, so the first press turns it on and the
  // second turns it off.
  key(QKeySequence(Qt::CTRL | Qt::Key_A));
  EXPECT_TRUE(m().AutoplayOn);
  key(QKeySequence(Qt::CTRL | Qt::Key_A));
  EXPECT_FALSE(m().AutoplayOn);

  QSignalSpy dealt_by_key(action("DEAL"), &QAction::triggered);
  key(QKeySequence(Qt::Key_D));  // Sol has no Deal command: the hidden item takes no key
  EXPECT_EQ(dealt_by_key.count(), 0);
  EXPECT_EQ(Layout(m()), dealt);
  EXPECT_EQ(m().GameKind, kSol);

  for (const QKeySequence& newGame :
       {QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)}) {
    const int before = m().GameNumber;
    key(newGame);
    EXPECT_NE(m().GameNumber, before);
    EXPECT_EQ(m().GameKind, kSol);
    EXPECT_EQ(m().MoveCount, 0);
  }

  action("Easthaven1")->trigger();
  key(QKeySequence(Qt::Key_D));
  // Easthaven deals three cards to each of seven columns, which leaves 52 - 21 = 31 in reserve.
  // One Deal adds a card to each column, and 31 - 7 = 24.
  EXPECT_EQ(m().Piles[kReservePile].Count, 24);

  // The menu item's check has to follow the window both into full screen and out of it.
  key(QKeySequence(Qt::Key_F11));
  EXPECT_TRUE(form_.isFullScreen());
  EXPECT_TRUE(action("FullScreen1")->isChecked());
  key(QKeySequence(Qt::Key_F11));
  EXPECT_FALSE(form_.isFullScreen());
  EXPECT_FALSE(action("FullScreen1")->isChecked());
}

// The keys of the commands that replace the table: they end a press first.
bool DealsANewTable(const KeyOfItem& k) {
  // The copy into a string makes the comparisons go by content. Comparing the bare pointers would
  // not.
  const std::string item = k.item;
  return item == "NewGame1" || item == "SelectGame1" || item == "RestartGame1";
}

TEST_F(Keys, OnTheTableDoNothingWhileACardIsHeld) {
  action("Spider21")->trigger();
  const int card = TopCard(m(), 1);
  ASSERT_GT(card, 0);
  press(onCard(card));
  moveTo(onCard(card) + QPoint(40, 60));
  ASSERT_EQ(m().DragCard, card);
  // The reference is taken in the middle of the drag, and each key is compared with it, so a
  // change made by one key also shows up in the rounds after it.
  const Model held = m();

  for (const KeyOfItem& k : kKeys) {
    if (DealsANewTable(k)) continue;
    SCOPED_TRACE(k.keys.toString().toStdString());
    cancelDialogsSoon();  // should the dialog open after all, the test goes on and fails
    key(k.keys);
    EXPECT_EQ(Layout(m()), Layout(held));
    EXPECT_EQ(m().GameNumber, held.GameNumber);
    EXPECT_EQ(m().MoveCount, held.MoveCount);
    EXPECT_EQ(m().AutoplayOn, held.AutoplayOn);
    // The hold itself has to survive too: no key may drop the card or swap it for another.
    EXPECT_EQ(m().DragCard, card);
  }
  // Backspace is not in kKeys, so the loop has not tried it.
  QTest::keyClick(&form_, Qt::Key_Backspace);
  EXPECT_EQ(Layout(m()), Layout(held));
  QTest::keyClick(&form_, Qt::Key_G, Qt::AltModifier);  // the Game menu's mnemonic
  EXPECT_FALSE(form_.findChild<QMenu*>("Game1")->isVisible());
  EXPECT_TRUE(form_.isVisible());
  EXPECT_FALSE(form_.isFullScreen());
  EXPECT_FALSE(action("FullScreen1")->isChecked());
  // F1 was among the keys pressed, so its window would be open by now if the key had worked.
  EXPECT_FALSE(windowShown("HowToPlay"));
  EXPECT_FALSE(windowShown("AboutWindow"));
  EXPECT_TRUE(action("Spider21")->isChecked());

  release(onCard(card) + QPoint(40, 60));
  EXPECT_EQ(m().DragCard, 0);
}

TEST_F(Keys, ThatDealANewTableEndAHeldCardFirst) {
  for (const KeyOfItem& k : kKeys) {
    if (!DealsANewTable(k)) continue;
    SCOPED_TRACE(k.keys.toString().toStdString());
    form_.activateWindow();  // back from the last key's dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    // Choosing the game again gives each key a fresh table, so the card to lift is looked up after
    // it.
    action("Spider21")->trigger();
    const int card = TopCard(m(), 1);
    press(onCard(card));
    moveTo(onCard(card) + QPoint(40, 60));
    ASSERT_EQ(m().DragCard, card);
    cancelDialogsSoon();  // Select Game: asked, and cancelled
    key(k.keys);
    // This holds for Select Game as well, although its dialog is cancelled and no new table comes:
    // the hold ends with the command, not with the deal.
    EXPECT_EQ(m().DragCard, 0);
    EXPECT_NE(m().Sprites[card].Shows, Picture::Run) << "no run picture left behind";
    // The button is let go only now, after the hold has ended, so the release has no card to drop.
    release(onCard(card) + QPoint(40, 60));
  }
}

// Ctrl+Q closes the window the way the Exit button does, so the table is saved.
TEST(ExitKey, SavesTheTableLikeTheExitButton) {
  QTemporaryDir dir;
  const std::filesystem::path file =
      std::filesystem::path(dir.path().toStdString()) / "DAXLOSOLITAIRE.INI";
  std::vector<std::vector<int>> left;
  {
    // The window lives in its own block, so it is gone before the file is read back.
    TForm1 form(Pace::Instant, file);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.findChild<QAction*>("Easthaven1")->trigger();
    // Deal changes the table after the game has started, so a matching layout later shows that the
    // position in play was saved and not just the kind of game.
    QTest::keySequence(&form, QKeySequence(Qt::Key_D));
    left = Layout(form.model());
    QTest::keySequence(&form, QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_FALSE(form.isVisible());
  }
  ASSERT_TRUE(std::filesystem::exists(file));
  // Loading into a separate model shows what the file itself holds, without another window taking
  // part.
  Model restored;
  ASSERT_TRUE(LoadState(restored, file));
  EXPECT_EQ(restored.GameKind, kEasthaven);
  EXPECT_EQ(Layout(restored), left);
}

}  // namespace
