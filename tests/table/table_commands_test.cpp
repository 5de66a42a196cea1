// Menu, tool bar and key commands on the real window.
#include <QMenuBar>

#include "games/menu.h"
#include "pictures/pictures.h"
#include "table_window_fixture.h"

namespace {

// Drags one card between columns and keeps the layout from before and after, so a test here starts
// with one move to undo and tells an undo by dealt_ and a redo by moved_.
class SolMoveMade : public TableWindow {
 protected:
  void SetUp() override {
    TableWindow::SetUp();
    std::optional<ColumnMove> move;
    // The loop stops on the first deal that offers a move and leaves it on the table for the drag;
    // if numbers 1 to 199 offer none, the assertion ends the set-up.
    for (int number = 1; number < 200 && !move; ++number) {
      deal("Sol11", number);
      move = SolColumnMove(m());
    }
    ASSERT_TRUE(move.has_value());
    dealt_ = Layout(m());
    drag(onCard(TopCard(m(), move->from)), onCard(TopCard(m(), move->to)));
    moved_ = Layout(m());
    // A refused drop would leave both layouts equal, and the undo checks would then pass without
    // any undo.
    ASSERT_NE(moved_, dealt_);
  }
  std::vector<std::vector<int>> dealt_, moved_;
};

TEST_F(SolMoveMade, BackspaceUndoesWhateverModifiersAreHeld) {
  // The count never goes back: from 1 after the drag, the first undo makes it 2 and the redo 3, so
  // four rounds end at 9.
  int moves = m().MoveCount;
  for (Qt::KeyboardModifiers held :
       {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
        Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier)}) {
    QTest::keyClick(&form_, Qt::Key_Backspace, held);
    EXPECT_EQ(Layout(m()), dealt_) << held;
    EXPECT_EQ(m().MoveCount, ++moves) << "an undo counts as a move";
    EXPECT_TRUE(button("TITLOS")->text().endsWith(QString("Moves = %1").arg(moves)));
    QTest::mouseClick(button("REDOBUT"), Qt::LeftButton);
    EXPECT_EQ(Layout(m()), moved_) << held;
    ++moves;
  }
}

TEST_F(SolMoveMade, TitleButtonUndoButtonAndCtrlZUndo) {
  QTest::mouseClick(button("TITLOS"), Qt::LeftButton);
  EXPECT_EQ(Layout(m()), dealt_);
  QTest::mouseClick(button("REDOBUT"), Qt::LeftButton);
  QTest::mouseClick(button("UNDOBUT"), Qt::LeftButton);
  EXPECT_EQ(Layout(m()), dealt_);
  QTest::mouseClick(button("REDOBUT"), Qt::LeftButton);
  // Qt fires a window's shortcut only while that window is active, so the key is sent after
  // activation has been confirmed.
  form_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  QTest::keyClick(&form_, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Layout(m()), dealt_);
}

TEST_F(TableWindow, AutoplaySwitchShowsOnMenuAndButton) {
  QAction* item = action("Autoplay1");
  QToolButton* light = button("FANARI_AUTOPLAY");
  // Copies of an icon share its cache key, so equal keys show that the switch wears the red or the
  // green button's icon; the two must differ for this to tell anything.
  const qint64 red = button("FANARI_RED")->icon().cacheKey();
  const qint64 green = button("FANARI_GREEN")->icon().cacheKey();
  ASSERT_NE(red, green);
  EXPECT_FALSE(m().AutoplayOn);
  EXPECT_EQ(light->icon().cacheKey(), red);

  item->trigger();
  EXPECT_TRUE(m().AutoplayOn);
  EXPECT_TRUE(item->isChecked());
  EXPECT_EQ(light->icon().cacheKey(), green);

  QTest::mouseClick(light, Qt::LeftButton);
  EXPECT_FALSE(m().AutoplayOn);
  EXPECT_FALSE(item->isChecked());
  EXPECT_EQ(light->icon().cacheKey(), red);

  action("Spider21")->trigger();  // a new game keeps the switch
  item->trigger();
  action("Sol11")->trigger();
  EXPECT_TRUE(item->isChecked());
  EXPECT_EQ(light->icon().cacheKey(), green);
}

TEST_F(TableWindow, SpiderDealItemDealsARowAndCountsDown) {
  action("Spider21")->trigger();
  QAction* dealItem = action("DEAL");
  EXPECT_TRUE(dealItem->isVisible());
  EXPECT_EQ(dealItem->text(), "&Deal 5");  // the caption with its mnemonic
  std::array<int, 11> counts{};
  for (int p = 1; p <= 10; ++p) counts[p] = m().Piles[p].Count;

  dealItem->trigger();
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(m().Piles[p].Count, counts[p] + 1) << p;
  // The row takes one card for each of the ten columns, so the reserve falls from 50 to 40, and
  // the caption counts the rows left: 40 / 10 = 4.
  EXPECT_EQ(m().Piles[kReservePile].Count, 40);
  EXPECT_EQ(dealItem->text(), "&Deal 4");
  for (int p = 1; p <= 10; ++p) {
    EXPECT_LT(m().Sprites[TopCard(m(), p)].Top, kOffTableTop) << "dealt cards come onto the table";
  }

  action("Sol11")->trigger();
  EXPECT_FALSE(dealItem->isVisible());
}

// Each entry deals its game, and the view shows every card that nothing covers.
TEST_F(TableWindow, EveryMenuEntryDealsItsGame) {
  CardPictures pictures(1.0);
  for (const GameEntry& entry : kGameEntries) {
    action(entry.Name)->trigger();
    SCOPED_TRACE(entry.Caption);
    EXPECT_EQ(m().GameKind, entry.Kind);
    EXPECT_EQ(m().GameVariant, entry.Variant);
    EXPECT_EQ(m().MoveCount, 0);
    EXPECT_EQ(button("TITLOS")->text(), QString::fromUtf8(m().TitleText));
    EXPECT_TRUE(button("TITLOS")->text().startsWith(QString::fromLatin1(m().GameTitle.c_str())));
    EXPECT_EQ(action("DEAL")->isVisible(), m().DealVisible);

    const QImage table = view().grab().toImage();
    int checked = 0;
    for (int k = 1; k <= m().CardCount; ++k) {
      const Sprite& s = m().Sprites[k];
      if (!OnTable(s)) continue;
      // A card is compared with its whole picture, so even a slight overlap by a sprite higher in
      // the stack leaves it out.
      bool covered = false;
      for (int j = 1; j <= m().CardCount && !covered; ++j) {
        const Sprite& o = m().Sprites[j];
        covered = j != k && OnTable(o) && o.Stack > s.Stack && ViewRect(o).intersects(ViewRect(s));
      }
      if (covered) continue;
      const QPixmap& picture =
          s.Shows == Picture::Back ? pictures.back() : pictures.face(FaceIndexOf(m(), s.FaceCard));
      EXPECT_TRUE(showsCard(table, ViewRect(s), picture)) << "card " << k;
      ++checked;
    }
    // Without this floor, a table with no uncovered cards would pass with nothing compared.
    EXPECT_GE(checked, 4);
  }
}

}  // namespace
