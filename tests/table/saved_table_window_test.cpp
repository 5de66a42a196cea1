// The window saves the table when it closes and puts it back when it opens again.
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <memory>

#include "engine/autoplay.h"
#include "engine/history.h"
#include "games/menu.h"
#include "state/state_file.h"
#include "table/platform/close_on_signal.h"
#include "table_window_fixture.h"

namespace {

// Runs real windows against a state file in a temporary directory and checks what closing writes
// there. A test opens a window, brings its table into some state and closes it by call or by
// signal. The file is then read back, either by a second window on the same path or by LoadState
// into a separate model.
class SavedTable : public ::testing::Test {
 protected:
  std::filesystem::path stateFile() const {
    return std::filesystem::path(dir_.path().toStdString()) / "ziduzezov" / "DAXLOSOLITAIRE.INI";
  }

  // Uses EXPECT because ASSERT needs a void function; the window is returned even when the wait
  // fails.
  std::unique_ptr<TForm1> open() {
    auto form = std::make_unique<TForm1>(Pace::Instant, stateFile());
    form->resize(1200, 900);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
  }

  // Sol 1 with a column move made and undone, so there is something to redo.
  void playSomeMoves(TForm1& form) {
    Model& m = form.model();
    PlayFirstSolColumnMove(form);
    ASSERT_EQ(m.HistoryEnd, 1);
    // The move stays in the history: HistoryEnd is still 1 while HistoryTop drops to 0, and that
    // gap is what redo needs.
    form.play(UndoMove);
    ASSERT_EQ(m.HistoryTop, 0);
  }

  // Googletest builds a new fixture for each test, so no test sees another's saved table.
  QTemporaryDir dir_;
};

TEST_F(SavedTable, ClosingAndOpeningAgainShowsTheSameTableWithItsRedo) {
  Model saved;
  {
    auto form = open();
    playSomeMoves(*form);
    form->play(Autoplay1Click);
    // Copied before the close, so the comparison does not depend on what closing does to the
    // model.
    saved = form->model();
    ASSERT_TRUE(form->close());
  }
  ASSERT_TRUE(std::filesystem::exists(stateFile()));
  auto again = open();
  const Model& m = again->model();
  EXPECT_EQ(Layout(m), Layout(saved));
  EXPECT_EQ(m.PileRules, saved.PileRules);
  EXPECT_EQ(m.GameNumber, saved.GameNumber);
  EXPECT_TRUE(m.AutoplayOn);
  EXPECT_EQ(again->findChild<QToolButton*>("TITLOS")->text().toStdString(), m.TitleText);
  again->play(RedoMove);
  EXPECT_EQ(m.HistoryTop, 1) << "the undone move can still be redone";
}

TEST_F(SavedTable, ClosingDuringADragSavesNoParkedCard) {
  auto form = open();
  Model& m = form->model();
  form->play([](Model& model, Screen& screen) { ChooseGame(model, screen, kGameEntries[3]); });
  const int card = TopCard(m, 20);  // Sol Double's last column: its top card can always be lifted
  QTest::mousePress(&form->view(), Qt::LeftButton, {}, CardCorner(m, card));
  QTest::mouseMove(&form->view(), CardCorner(m, card) + QPoint(300, 400));
  ASSERT_GT(m.DragCard, 0);
  ASSERT_TRUE(form->close());
  Model restored = m;
  ASSERT_TRUE(LoadState(restored, stateFile()));
  for (int k = 1; k <= restored.CardCount; ++k) {
    EXPECT_LT(restored.Sprites[k].Top, kOffTableTop) << "card " << k << " stays out of sight";
  }
  // The dragged card is back at its pile's own top, not where the mouse held it.
  EXPECT_EQ(restored.Sprites[card].Top, restored.PileRules[20].Top) << "the run went back";
  EXPECT_FALSE(restored.Sprites[DragSprite].Visible);
}

}  // namespace

namespace {

TEST_F(SavedTable, TerminationSignalClosesTheWindowAndSavesTheTable) {
  auto form = open();
  // Must come before the raise: SIGTERM's default action would end the test program itself.
  CloseOnTerminationSignals(form.get());
  std::raise(SIGTERM);
  EXPECT_TRUE(QTest::qWaitFor([&form] { return !form->isVisible(); }));
  Model restored;
  EXPECT_TRUE(LoadState(restored, stateFile()));
  EXPECT_EQ(Layout(restored), Layout(form->model()));
}

}  // namespace
