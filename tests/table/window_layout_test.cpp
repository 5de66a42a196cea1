// The window's controls: caption, menu bar, tool bar places, and where the table lies.
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>

#include "games/game_entries.h"
#include "games/menu.h"
#include "table_window_fixture.h"

namespace {

// Holds the opened window to fixed expectations: button geometry and hints, menu order and
// mnemonics, the first deal, and closing by button. The tests reach widgets through the fixture's
// form_ by object name, and compare captions with the model m() or with kGameEntries. Each test
// runs on its own fixture object, so none depends on what another did.
TEST_F(TableWindow, ToolBarButtonsKeepTheirPlaces) {
  // Each x is the previous x plus the previous width, hidden buttons included: 99 + 33 = 132 and
  // 132 + 33 = 165. Hiding FANARI_RED and FANARI_GREEN must therefore leave REDOBUT at 165.
  struct Place {
    const char* name;
    int x;
    int width;
    const char* hint;
    bool visible;
  } places[] = {
      {"ENDPROGR", 0, 33, "Exit (Ctrl+Q)", true},
      {"NEWGAME", 33, 33, "New game (Ctrl+N)", true},
      {"FANARI_AUTOPLAY", 66, 33, "Autoplay (Ctrl+A)", true},
      {"FANARI_RED", 99, 33, "Autoplay", false},
      {"FANARI_GREEN", 132, 33, "New game", false},
      {"REDOBUT", 165, 88, "Redo (Ctrl+Shift+Z)", true},
      {"UNDOBUT", 253, 135, "Undo (Ctrl+Z)", true},
      {"NEXTMOVE", 388, 49, "Next move (H)", true},
      {"TITLOS", 437, 490, "Undo", true},
  };
  auto* bar = form_.findChild<QToolBar*>("ToolBar1");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->height(), kToolBarHeight);
  for (const Place& p : places) {
    QToolButton* b = button(p.name);
    ASSERT_NE(b, nullptr);
    // Measured from the bar's own corner, so the expected places don't depend on where the window
    // stands on the screen.
    const QPoint at = b->mapTo(bar, QPoint(0, 0));
    EXPECT_EQ(at, QPoint(p.x, 2)) << p.name;
    EXPECT_EQ(b->size(), QSize(p.width, 25)) << p.name;
    EXPECT_EQ(b->toolTip(), p.hint) << p.name;
    EXPECT_EQ(b->isVisible(), p.visible) << p.name;
  }
  EXPECT_EQ(button("REDOBUT")->text(), "   R e d o");
  EXPECT_EQ(button("UNDOBUT")->text(), "   U n d o");
  EXPECT_TRUE(button("TITLOS")->autoRaise());
  EXPECT_EQ(button("TITLOS")->font().pointSize(), 12);
  EXPECT_EQ(button("TITLOS")->text(), QString::fromUtf8(m().TitleText));
  EXPECT_TRUE(button("TITLOS")->text().startsWith("S o l   1  \u00D2  # "));

  // The table starts where the tool bar ends: model y 29 is the view's first row.
  EXPECT_EQ(view().mapTo(&form_, QPoint(0, 0)).y(), bar->mapTo(&form_, QPoint(0, 0)).y() + 29);
  EXPECT_EQ(form_.windowTitle(), "Ziduzezov 1.1");
}

TEST_F(TableWindow, MenusHoldTheGamesAndCommands) {
  QMenuBar* bar = form_.menuBar();
  EXPECT_EQ(bar->objectName(), "MainMenu1");
  const QList<QAction*> top = bar->actions();
  // Fatal on a mismatch, because the lines below index top[0] to top[5] directly.
  ASSERT_EQ(top.size(), 6);
  EXPECT_EQ(top[0]->text(), "&Ziduzezov");
  EXPECT_EQ(top[1]->text(), "&Game");
  EXPECT_EQ(top[2]->text(), "&View");
  EXPECT_EQ(top[3]->text(), "&Settings");
  EXPECT_EQ(top[4]->text(), "&Help");
  EXPECT_EQ(top[5], action("DEAL"));  // always the last
  EXPECT_TRUE(top[5]->font().bold());
  EXPECT_FALSE(top[5]->isVisible());  // Sol shows no DEAL

  // The captions are the table's own; only a mnemonic mark is added, a different one each.
  const QList<QAction*> games = form_.findChild<QMenu*>("SOLITAIRE1")->actions();
  // The loop uses one index for both lists, so unequal sizes must end the test here.
  ASSERT_EQ(static_cast<size_t>(games.size()), kGameEntries.size());
  QSet<QKeySequence> mnemonics;
  for (qsizetype i = 0; i < games.size(); ++i) {
    EXPECT_EQ(games[i]->objectName(), kGameEntries[i].Name);
    // QString::remove changes the string in place, hence the temporary copy of the caption.
    EXPECT_EQ(QString(games[i]->text()).remove('&'), kGameEntries[i].Caption);
    EXPECT_EQ(games[i]->text().count('&'), 1) << kGameEntries[i].Caption;
    mnemonics.insert(QKeySequence::mnemonic(games[i]->text()));
  }
  // The set drops duplicates, so two entries sharing a mnemonic would leave it smaller than the
  // game table.
  EXPECT_EQ(static_cast<size_t>(mnemonics.size()), kGameEntries.size());
  EXPECT_EQ(games[0]->text(), "S o l   &3");
  EXPECT_EQ(games[EntryIndex(kPyramidPlusMinus, 1)]->text(), "Pyra&mid   +1 -1");

  QStringList commands;
  for (QAction* a : form_.findChild<QMenu*>("Game1")->actions()) commands << a->objectName();
  // The empty string is the entry without an object name, between Statistics1 and Exit1.
  EXPECT_EQ(commands, QStringList({"NewGame1", "SelectGame1", "RestartGame1", "Autoplay1",
                                   "UndoBackspace1", "Redo1", "NextMove1", "WinningMove1", "Demo1",
                                   "Statistics1", "", "Exit1"}));
  EXPECT_TRUE(action("Autoplay1")->isCheckable());
  EXPECT_EQ(action("UndoBackspace1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  for (const char* name : {"SOLITAIRE1", "Game1", "View1", "Help1"}) {
    auto* menu = form_.findChild<QMenu*>(name);
    ASSERT_NE(menu, nullptr) << name;
    // A new set for each menu: a letter may recur in another menu, but not within the same one.
    QSet<QKeySequence> seen;
    for (QAction* a : menu->actions()) {
      // A separator has no text, so its empty mnemonic would fail the check below.
      if (a->isSeparator()) continue;
      const QKeySequence mnemonic = QKeySequence::mnemonic(a->text());
      EXPECT_FALSE(mnemonic.isEmpty()) << a->text().toStdString();
      EXPECT_FALSE(seen.contains(mnemonic)) << a->text().toStdString();
      seen.insert(mnemonic);
    }
  }
  // Compares the action pointers, so an extra, missing or reordered entry fails.
  EXPECT_EQ(form_.findChild<QMenu*>("Help1")->actions(),
            QList<QAction*>({action("HowToPlay1"), action("About1")}));
}

TEST_F(TableWindow, OpensOnADealtSolOne) {
  EXPECT_EQ(m().GameKind, kSol);
  EXPECT_EQ(m().GameVariant, 1);
  EXPECT_EQ(m().MoveCount, 0);
  EXPECT_GT(m().GameNumber, 0);
  EXPECT_EQ(m().Piles[5].Count, 24);
}

TEST_F(TableWindow, ExitButtonClosesTheWindow) {
  // The click is delivered before mouseClick returns, so visibility can be checked at once.
  QTest::mouseClick(button("ENDPROGR"), Qt::LeftButton);
  EXPECT_FALSE(form_.isVisible());
}

}  // namespace
