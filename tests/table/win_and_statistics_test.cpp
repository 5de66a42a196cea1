// The win seen in the window (status bar, celebration), the status bar's counts, the Statistics
// dialog, and the statistics file across restarts and damage.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "engine/mouse.h"
#include "games/game_entries.h"
#include "games/winning_lines.h"
#include "games/won.h"
#include "state/state_file.h"
#include "state/statistics.h"
#include "table/dialogs/statistics_dialog.h"
#include "table/view/celebration.h"
#include "table/window/statistics_keeper.h"
#include "table_window_fixture.h"

namespace fs = std::filesystem;

namespace {

const WinningLine& LineOf(const char* entry) {
  for (const WinningLine& line : kWinningLines) {
    if (std::string(line.entry) == entry) return line;
  }
  throw std::invalid_argument(entry);
}

class WinAndStatistics : public TableWindow {
 protected:
  QString counts() { return form_.findChild<QLabel*>("StatusCounts")->text(); }
  QString winMessage() { return form_.findChild<QLabel*>("StatusWin")->text(); }
  Celebration& celebration() { return form_.statistics().celebration(); }
  const EntryStatistics& figures(const char* entry) {
    const GameEntry* e = EntryByName(entry);
    return form_.statistics().statistics()[EntryIndex(e->Kind, e->Variant)];
  }
  static const GameEntry* EntryByName(const char* name) {
    for (const GameEntry& e : kGameEntries) {
      if (std::string(e.Name) == name) return &e;
    }
    return nullptr;
  }

  // Deals the line's game and plays every step but the last, as one command of the window.
  std::string playAllButTheLast(const WinningLine& line) {
    deal(line.entry, line.number);
    const std::vector<std::string> steps = StepsOf(line);
    // Without the slides of each card: the view shows the table as the steps leave it.
    form_.play([&](Model& m, Screen&) {
      SilentScreen silent;
      m.AutoplayOn = line.autoplay;
      for (size_t i = 0; i + 1 < steps.size(); ++i) ASSERT_TRUE(PlayStep(m, silent, steps[i]));
    });
    return steps.back();
  }
};

TEST_F(WinAndStatistics, AWinIsSeenCelebratedAndCountedOnceThroughUndoAndRedo) {
  const WinningLine& line = LineOf("Freecell1");
  const std::string last = playAllButTheLast(line);
  EXPECT_FALSE(GameIsWon(m()));
  EXPECT_EQ(winMessage(), "");
  EXPECT_FALSE(celebration().isRunning());
  EXPECT_EQ(figures("Freecell1").Played, 1);

  form_.play([&](Model& m, Screen& screen) { ASSERT_TRUE(PlayStep(m, screen, last)); });
  ASSERT_TRUE(GameIsWon(m()));
  EXPECT_EQ(winMessage(), QString("Won in %1 moves \u2014 FreeCell 4 # 17").arg(m().MoveCount));
  EXPECT_EQ(figures("Freecell1"), (EntryStatistics{1, 1, 1, 1, m().MoveCount}));
  ASSERT_TRUE(celebration().isRunning());
  EXPECT_TRUE(celebration().isVisible());

  // It plays on its own and never touches the table.
  const Model before = m();
  QTest::qWait(100);
  EXPECT_TRUE(celebration().isRunning());
  EXPECT_TRUE(m() == before);

  // A click ends it at once, and the click still reaches the table beneath: a right press on
  // a foundation's top card shows it whole.
  const QPoint onFoundation = onCard(TopCard(m(), 1));
  press(onFoundation, Qt::RightButton);
  EXPECT_FALSE(celebration().isRunning());
  EXPECT_FALSE(celebration().isVisible());
  EXPECT_TRUE(m().Sprites[DragSprite].Visible);
  release(onFoundation, Qt::RightButton);

  // Undo takes the win back as it takes any move back; winning again counts nothing more.
  QTest::mouseClick(button("TITLOS"), Qt::LeftButton);
  EXPECT_FALSE(GameIsWon(m()));
  EXPECT_EQ(winMessage(), "");
  QTest::mouseClick(button("REDOBUT"), Qt::LeftButton);
  EXPECT_TRUE(GameIsWon(m()));
  EXPECT_FALSE(winMessage().isEmpty());
  EXPECT_TRUE(celebration().isRunning());  // the win is seen again
  EXPECT_EQ(figures("Freecell1").Won, 1);
  EXPECT_EQ(figures("Freecell1").Played, 1);

  // A key ends it too.
  QTest::keyClick(&form_, Qt::Key_Shift);
  EXPECT_FALSE(celebration().isRunning());
}

TEST_F(WinAndStatistics, EveryRecordedWinIsCelebrated) {
  for (const WinningLine& line : kWinningLines) {
    const std::string last = playAllButTheLast(line);
    form_.play([&](Model& m, Screen& screen) { ASSERT_TRUE(PlayStep(m, screen, last)); });
    EXPECT_TRUE(celebration().isRunning()) << line.entry;
    EXPECT_TRUE(winMessage().startsWith("Won in ")) << line.entry;
    // A few frames later it still has cards to throw, whatever the won table keeps.
    QTest::qWait(50);
    EXPECT_TRUE(celebration().isRunning()) << line.entry;
    celebration().stop();
    EXPECT_EQ(figures(line.entry).Won, 1) << line.entry;
  }
}

TEST_F(WinAndStatistics, TheStatusBarCountsStockDealsAndRecycles) {
  deal("Sol1", 4711);  // Sol 3
  EXPECT_EQ(counts(), "Stock 24");
  auto clickStock = [&] {
    const QPoint at = onCard(TopCard(m(), 5));
    press(at);
    release(at);
  };
  clickStock();
  EXPECT_EQ(counts(), "Stock 21");
  for (int i = 0; i < 7; ++i) clickStock();
  EXPECT_EQ(counts(), "Stock 0");
  for (int i = 0; i < m().PanelCount; ++i) {
    const Placeholder& p = m().Placeholders[i];
    if (p.StockClick) press(ViewRect(p).center());
  }
  EXPECT_EQ(counts(), QString("Stock %1").arg(m().Piles[5].Count));
  EXPECT_GT(m().Piles[5].Count, 0);
  EXPECT_EQ(m().MoveCount, 8);

  deal("Spider11", 1);
  EXPECT_EQ(counts(), "Reserve 50, 5 deals left");
  action("DEAL")->trigger();
  EXPECT_EQ(counts(), "Reserve 40, 4 deals left");
  EXPECT_EQ(winMessage(), "");
}

TEST_F(WinAndStatistics, TheDialogShowsEveryEntryAndResetsAfterAsking) {
  deal("Sol11", 1);
  const QPoint at = onCard(TopCard(m(), 5));
  press(at);
  release(at);
  deal("Sol11", 2);  // the first game is lost
  action("Statistics1")->trigger();
  auto* dialog = form_.findChild<StatisticsDialog*>("StatisticsDialog");
  ASSERT_NE(dialog, nullptr);
  auto* table = dialog->findChild<QTableWidget*>("StatisticsTable");
  ASSERT_EQ(static_cast<size_t>(table->rowCount()), kGameEntries.size());
  const int row = EntryIndex(kSol, 1);
  EXPECT_EQ(table->verticalHeaderItem(row)->text(), "Sol 1");
  EXPECT_EQ(table->item(row, 0)->text(), "1");       // played
  EXPECT_EQ(table->item(row, 2)->text(), "0 %");     // win rate
  EXPECT_EQ(table->item(row, 5)->text(), "\u2013");  // no fewest moves without a win
  EXPECT_EQ(table->item(EntryIndex(kSpider, 1), 2)->text(), "\u2013");

  auto answer = [](QMessageBox::StandardButton b) {
    QTimer::singleShot(0, [b] {
      auto* ask = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (ask != nullptr) ask->button(b)->click();
    });
  };
  auto* reset = dialog->findChild<QPushButton*>("ResetStatistics");
  answer(QMessageBox::No);
  reset->click();
  EXPECT_EQ(table->item(row, 0)->text(), "1");
  answer(QMessageBox::Yes);
  reset->click();
  EXPECT_EQ(table->item(row, 0)->text(), "0");
  EXPECT_EQ(form_.statistics().statistics(), Statistics{});
  dialog->close();
}

// A window with a saved table and statistics in a directory of the test's own.
class KeptStatistics : public ::testing::Test {
 protected:
  std::unique_ptr<TForm1> open() {
    auto form = std::make_unique<TForm1>(Pace::Instant, dir_ / kStateFileName);
    form->resize(1200, 900);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
  }
  EntryStatistics sol1(TForm1& form) { return form.statistics().statistics()[EntryIndex(kSol, 1)]; }
  void clickStock(TForm1& form) {
    const QPoint at = ViewRect(form.model().Sprites[std::abs(TopCard(form.model(), 5))]).center();
    QTest::mousePress(&form.view(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(&form.view(), Qt::LeftButton, {}, at);
  }

  QTemporaryDir temp_;
  fs::path dir_ = fs::path(temp_.path().toStdString()) / "ziduzezov";
};

TEST_F(KeptStatistics, SurviveARestartAndTheRestoredGameIsTheSame) {
  {
    auto form = open();
    clickStock(*form);
    EXPECT_EQ(sol1(*form).Played, 1);
    ASSERT_TRUE(form->FormClose());
  }
  ASSERT_TRUE(fs::exists(dir_ / kStatisticsFileName));
  {
    auto form = open();
    EXPECT_EQ(sol1(*form).Played, 1);
    clickStock(*form);  // the same game goes on: not counted again
    EXPECT_EQ(sol1(*form).Played, 1);
    EXPECT_EQ(sol1(*form).CurrentStreak, 0);
    ASSERT_TRUE(form->FormClose());
  }
  Statistics kept{};
  ASSERT_EQ(LoadStatistics(dir_ / kStatisticsFileName, kept), StatisticsLoad::Read);
  EXPECT_EQ(kept[EntryIndex(kSol, 1)].Played, 1);
}

TEST_F(KeptStatistics, ADamagedFileIsKeptAsideAndCountingStartsOver) {
  fs::create_directories(dir_);
  std::ofstream(dir_ / kStatisticsFileName) << "ziduzezov statistics 1\nSol1 5 9 0 0 0\n";
  auto form = open();
  EXPECT_EQ(form->statistics().statistics(), Statistics{});
  EXPECT_TRUE(fs::exists(dir_ / kDamagedStatisticsFileName));
  clickStock(*form);
  form->statistics().settle();  // written off the window's thread
  Statistics kept{};
  EXPECT_EQ(LoadStatistics(dir_ / kStatisticsFileName, kept), StatisticsLoad::Read);
  EXPECT_EQ(kept[EntryIndex(kSol, 1)].Played, 1);
  // Never in the saved table: its bytes are the table's alone.
  ASSERT_TRUE(form->FormClose());
  std::ifstream saved(dir_ / kStateFileName, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(saved), {}};
  EXPECT_EQ(bytes, EncodeState(form->model()));
}

}  // namespace
