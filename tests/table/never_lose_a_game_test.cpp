// The game survives what ends a program: saved after every move, a save that cannot be written
// at close never traps the player, and a close always saves and ends.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>

#include "engine/history.h"
#include "games/menu.h"
#include "state/state_file.h"
#include "table/platform/close_on_signal.h"
#include "table/platform/table_writer.h"
#include "table_window_fixture.h"

namespace fs = std::filesystem;

namespace {

// A file that is missing or cannot be opened reads as empty, so callers can poll for one that has
// not been written yet.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every test gets a temporary directory of its own and opens a real window on a state file inside
// it. The helpers break and repair that directory and answer the modal box that close() may raise,
// which would otherwise wait for a player.
class SavingWindow : public ::testing::Test {
 protected:
  // A directory below the temporary one, so that it can be renamed aside and a plain file put in
  // its place.
  fs::path stateDir() const { return fs::path(dir_.path().toStdString()) / "ziduzezov"; }
  fs::path stateFile() const { return stateDir() / kStateFileName; }

  std::unique_ptr<TForm1> open() {
    auto form = std::make_unique<TForm1>(Pace::Instant, stateFile());
    form->resize(1200, 900);
    form->show();
    // Mouse events sent to the view need a window that is really on the screen.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
  }

  // Waits until the writer thread has put the window's table on disk.
  bool savedAsShown(TForm1& form) {
    // qWaitFor runs the event loop between tries and gives up after its default time. The model is
    // encoded afresh on each try, so the file is compared with the table as it stands at that
    // moment.
    return QTest::qWaitFor([&] { return ReadBytes(stateFile()) == EncodeState(form.model()); });
  }

  // The state directory replaced by a plain file, as a player found it; the old one kept aside.
  void breakStateDirectory() {
    // The rename frees the name for the plain file. Opening a path below a plain file then fails
    // with "Not a directory", the text several tests look for.
    fs::rename(stateDir(), aside());
    std::ofstream(stateDir()) << "not a directory";
  }
  void repairStateDirectory() {
    // The plain file must go first, since a directory cannot be renamed onto a file. The last good
    // save comes back with the directory.
    fs::remove(stateDir());
    fs::rename(aside(), stateDir());
  }
  fs::path aside() const { return fs::path(dir_.path().toStdString()) / "aside"; }

  // Answers each failed-save box that comes up with `answer` (called with the box shown).
  void answerBoxes(std::function<void(QMessageBox&)> answer) {
    // A child of boxWatch_, so the watch ends with the fixture. It has to be started before
    // close(), which does not return until the box is answered; the timer fires inside the box's
    // own event loop.
    auto* timer = new QTimer(&boxWatch_);
    QObject::connect(timer, &QTimer::timeout, [this, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Other dialogs are left alone, and so is a box that is not on the screen, which keeps one
      // box from being counted when it is not there to answer.
      if (box == nullptr || box->objectName() != "FailedSaveBox" || !box->isVisible()) return;
      // Counted before the answer is called, so an answer that looks at boxes_ sees 1 for the
      // first box.
      ++boxes_;
      shown_ = box->text();
      answer(*box);
    });
    timer->start(5);
  }

  // A move of the first Sol 1 deal that offers one, played with the mouse.
  void playAMove(TForm1& form) {
    Model& m = form.model();
    PlayFirstSolColumnMove(form);
    // Holds only for a table with no history yet, so this is called once, on a fresh window. A
    // failed ASSERT leaves this helper only, not the test that called it.
    ASSERT_EQ(m.HistoryEnd, 1);
  }

  // Buttons are found by object name, so the wording and language of the box do not matter.
  static void click(QMessageBox& box, const char* button) {
    auto* b = box.findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
  }

  // Outlives the windows, which are locals of the tests, so their last writes still find the
  // directory.
  QTemporaryDir dir_;
  QObject boxWatch_;
  int boxes_ = 0;
  QString shown_;
};

TEST_F(SavingWindow, EveryMoveIsOnDiskWithoutClosingTheWindow) {
  auto form = open();
  ASSERT_TRUE(savedAsShown(*form)) << "the first deal";
  playAMove(*form);
  EXPECT_TRUE(savedAsShown(*form)) << "the move";
  form->play(UndoMove);
  EXPECT_TRUE(savedAsShown(*form)) << "the undo";
  Model restored = form->model();
  // The file is not only equal byte for byte but is also accepted when read back.
  EXPECT_TRUE(LoadState(restored, stateFile()));

  const Model& m = form->model();
  QTest::mousePress(&form->view(), Qt::RightButton, {}, CardCorner(m, TopCard(m, 7)));
  ASSERT_TRUE(m.Sprites[DragSprite].Visible);
  // The file is read once below instead of being polled, so the writer has to be done with its
  // work first.
  form->findChild<TableWriter*>()->settle();
  // The expected bytes come from a copy with the peeked card hidden; the window's own model goes
  // on showing it until the release.
  Model unpeeked = m;
  unpeeked.Sprites[DragSprite].Visible = false;
  EXPECT_EQ(ReadBytes(stateFile()), EncodeState(unpeeked)) << "the peek is not saved";
  QTest::mouseRelease(&form->view(), Qt::RightButton, {}, CardCorner(m, TopCard(m, 7)));
}

TEST_F(SavingWindow, AFreshStartSavesTheDealItemsOwnCaption) {
  auto form = open();
  ASSERT_TRUE(savedAsShown(*form));
  const std::string bytes = ReadBytes(stateFile());
  // Version 11, autoplay off, Sol 1 with no history at the head; DEAL hidden, captioned
  // "DEAL", and no history records at the tail.
  std::string head("\x0b\0\0\0\0\0\0\0K\0\0\0\x01\0\0\0\0\0\0\0\0\0\0\0", 24);
  // The letter K in the literal only holds the place; the game's number is written over it. The
  // lengths given to both strings are needed because a literal with zero bytes would otherwise end
  // at the first one.
  head[8] = static_cast<char>(kSol);
  const std::string tail("\0\0\0\0\x04\0\0\0DEAL", 12);
  EXPECT_EQ(bytes.substr(0, head.size()), head);
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
}

TEST_F(SavingWindow, SavesThatFailWhilePlayingAreReportedOnceAndTheGameGoesOn) {
  auto form = open();
  ASSERT_TRUE(savedAsShown(*form));
  auto* writer = form->findChild<TableWriter*>();
  ASSERT_NE(writer, nullptr);
  // The spy is set up before the directory breaks, so the first failure cannot slip past it.
  QSignalSpy failing(writer, &TableWriter::failing);
  breakStateDirectory();
  // Three changes to the table, each with a save that cannot succeed, and just one report expected
  // for all of them.
  playAMove(*form);
  form->play(UndoMove);
  form->play(RedoMove);
  EXPECT_TRUE(QTest::qWaitFor([&] { return failing.count() >= 1; }));
  QTest::qWait(50);  // later failures, had they been reported, would have arrived
  EXPECT_EQ(failing.count(), 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no box in the player's way";
  EXPECT_TRUE(form->statusBar()->currentMessage().contains("Not a directory"));
  // Move, undo and redo take HistoryTop to 1, 0 and 1 again, none of them hindered by the failed
  // saves.
  EXPECT_EQ(form->model().HistoryTop, 1) << "the table in memory is whole";

  repairStateDirectory();
  form->play(UndoMove);  // the next move tries again
  EXPECT_TRUE(savedAsShown(*form));
  // The line about the failure goes away by itself once a save has succeeded.
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->statusBar()->currentMessage().isEmpty(); }));
}

TEST_F(SavingWindow, TryAgainClosesOnceTheDirectoryIsRepaired) {
  auto form = open();
  playAMove(*form);
  ASSERT_TRUE(savedAsShown(*form));
  // The undone table is put on disk before the break. The redo then exists only in memory, so
  // finding it in the file at the end proves that the close wrote it.
  form->play(UndoMove);
  ASSERT_TRUE(savedAsShown(*form));
  breakStateDirectory();
  form->play(RedoMove);
  answerBoxes([this](QMessageBox& box) {
    if (boxes_ == 1) {
      QTest::keyClick(&box, Qt::Key_Return);  // still broken: the box comes back
    } else {
      repairStateDirectory();
      QTest::keyClick(&box, Qt::Key_Enter);
    }
  });
  // Both answers are given inside this call: the first try again fails and brings the second box,
  // the second finds the directory repaired and lets the window close.
  EXPECT_TRUE(form->close());
  EXPECT_EQ(boxes_, 2);
  EXPECT_TRUE(shown_.contains("DAXLOSOLITAIRE.INI") && shown_.contains("Not a directory"))
      << shown_.toStdString();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(ReadBytes(stateFile()), EncodeState(form->model())) << "the redo is saved";
}

TEST_F(SavingWindow, QuitWithoutSavingEndsAndLeavesThePreviousFileAsItWas) {
  auto form = open();
  playAMove(*form);
  ASSERT_TRUE(savedAsShown(*form));
  // Taken after the move is saved and before the undo, so an undo that reached the disk would show
  // as a difference.
  const std::string previous = ReadBytes(stateFile());
  breakStateDirectory();
  form->play(UndoMove);
  answerBoxes([](QMessageBox& box) { click(box, "QuitWithoutSaving"); });
  EXPECT_TRUE(form->close());
  EXPECT_EQ(boxes_, 1);
  EXPECT_FALSE(form->isVisible());
  // The old directory has to be back before the file in it can be read.
  repairStateDirectory();
  EXPECT_EQ(ReadBytes(stateFile()), previous);
}

TEST_F(SavingWindow, CancelAndEscapeGoBackToTheGame) {
  auto form = open();
  playAMove(*form);
  ASSERT_TRUE(savedAsShown(*form));
  breakStateDirectory();
  // A copy of the whole model, so the comparison after the two refused closes covers everything in
  // it, not just the cards.
  const Model before = form->model();
  answerBoxes([this](QMessageBox& box) {
    if (boxes_ == 1) {
      click(box, "Cancel");
    } else {
      QTest::keyClick(&box, Qt::Key_Escape);
    }
  });
  // Each close raises a box of its own; the first is left by its button and the second by Escape,
  // and both must mean the same.
  EXPECT_FALSE(form->close());
  EXPECT_FALSE(form->close());
  EXPECT_EQ(boxes_, 2);
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(form->model() == before);
  form->play(UndoMove);
  EXPECT_EQ(form->model().HistoryTop, 0) << "still playing";
}

TEST_F(SavingWindow, ATerminationSignalWithAnUnusableDirectoryEndsAfterOneTry) {
  auto form = open();
  CloseOnTerminationSignals(form.get());
  ASSERT_TRUE(savedAsShown(*form));
  breakStateDirectory();
  // Cancel would keep the window open, so a box raised by mistake fails the test both by the count
  // and by the wait below.
  answerBoxes([](QMessageBox& box) { click(box, "Cancel"); });  // were one asked
  testing::internal::CaptureStderr();
  std::raise(SIGTERM);
  // The window is watched while events run, because the close need not have happened when raise
  // returns.
  const bool closed = QTest::qWaitFor([&form] { return !form->isVisible(); });
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(closed);
  EXPECT_EQ(boxes_, 0) << "no one is asked";
  EXPECT_NE(said.find("Not a directory"), std::string::npos) << said;
}

TEST_F(SavingWindow, ACloseDuringACommandsDialogComesWhenTheCommandHasEnded) {
  auto form = open();
  const Model before = form->model();
  // Starts as true, so the test fails if the timer never runs and close() is never tried.
  bool closedDuringDialog = true;
  // Queued before the trigger, which does not return while the dialog is open; the dialog's own
  // event loop runs this.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    closedDuringDialog = form->close();
    EXPECT_TRUE(form->isVisible());
    // Ends Select Game with nothing chosen, so the table saved by the delayed close must be laid
    // out as before.
    dialog->reject();
  });
  form->findChild<QAction*>("SelectGame1")->trigger();
  EXPECT_FALSE(closedDuringDialog);
  EXPECT_FALSE(form->isVisible()) << "closed once Select Game returned";
  Model restored = before;
  ASSERT_TRUE(LoadState(restored, stateFile()));
  EXPECT_EQ(Layout(restored), Layout(before));
}

// Gestures of every kind, a close at a random moment among them (between a press and its
// release too), and the table on disk afterwards is the one the window shows, sound.
TEST_F(SavingWindow, AClosedAtARandomMomentOfPlayAlwaysSavesAndEnds) {
  // A fixed seed repeats the same gestures on each run, so a failing round can be played again.
  std::mt19937 random(60601);
  for (int round = 0; round < 12; ++round) {
    // All rounds share one state file, so each later window starts from the table the round before
    // it saved.
    auto form = open();
    Model& m = form->model();
    TableView& view = form->view();
    // Zero is possible too: a window closed right after it opens.
    const int gestures = std::uniform_int_distribution(0, 30)(random);
    bool held = false;
    for (int g = 0; g < gestures; ++g) {
      const int card = std::uniform_int_distribution(1, m.CardCount)(random);
      const QPoint somewhere(std::uniform_int_distribution(0, 1100)(random),
                             std::uniform_int_distribution(0, 800)(random));
      switch (std::uniform_int_distribution(0, 6)(random)) {
        case 0:  // a drag, left unfinished now and then
          QTest::mousePress(&view, Qt::LeftButton, {}, CardCorner(m, card));
          QTest::mouseMove(&view, somewhere);
          // Held means the button stays down. In about one drag of five the release is left out.
          held = std::bernoulli_distribution(0.2)(random);
          if (!held) QTest::mouseRelease(&view, Qt::LeftButton, {}, somewhere);
          break;
        case 1:  // a peek, its release still to come now and then
          QTest::mousePress(&view, Qt::RightButton, {}, somewhere);
          held = std::bernoulli_distribution(0.3)(random);
          if (!held) QTest::mouseRelease(&view, Qt::RightButton, {}, somewhere);
          break;
        case 2:
          QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(30, 30));  // the stock, in Sol
          break;
        case 3:
          form->findChild<QToolButton*>("UNDOBUT")->click();
          break;
        case 4:
          form->findChild<QToolButton*>("NEXTMOVE")->click();
          break;
        case 5:
          form->findChild<QToolButton*>("REDOBUT")->click();
          break;
        case 6:
          form->findChild<QToolButton*>("NEWGAME")->click();
          break;
      }
      // Nothing may follow an unfinished press, so that the close falls exactly between it and its
      // release.
      if (held) break;
    }
    ASSERT_TRUE(form->close()) << "round " << round;
    EXPECT_FALSE(form->isVisible());
    // The closed window still exists, held by form, so m can be read here. The copy gives
    // LoadState a model to fill without touching the window's own.
    Model restored = m;
    std::string refusal;
    ASSERT_TRUE(LoadState(restored, stateFile(), &refusal)) << "round " << round << ": " << refusal;
    EXPECT_EQ(ReadBytes(stateFile()), EncodeState(m)) << "round " << round;
  }
}

}  // namespace
