// Winnable deals only: the Settings items and what they remember, New Game and the game entries
// dealing proven numbers, the wait for one (with a search the test holds back) and its cancel,
// Select Game's verdict, and the statistics of winnable deals kept apart.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "games/new_game.h"
#include "solver/replay.h"
#include "table/platform/settings.h"
#include "table/window/deal_chooser.h"
#include "table/window/statistics_keeper.h"
#include "table_window_fixture.h"

namespace {

// A search the test decides: every number is winnable at the level given, once the test lets it
// answer. It ends when told to stop, as the real one does. Its state outlives the window's
// threads, which hold it too.
class HeldSearch {
 public:
  VetNumber vet() {
    return [held = held_](int, int32_t, const std::atomic<bool>& stop) {
      std::unique_lock lock(held->mutex);
      ++held->asked;
      while (held->answers == 0 && !stop && !held->ending) {
        held->changed.wait_for(lock, std::chrono::milliseconds(2));  // `stop` is not ours
      }
      if (held->answers == 0) return DealVerdict{SolverVerdict::Cancelled, std::nullopt};
      --held->answers;
      return held->verdict;
    };
  }
  // Lets n searches answer.
  void answer(int n, DealVerdict verdict = {SolverVerdict::Winnable, DealLevel::Easy}) {
    std::lock_guard lock(held_->mutex);
    held_->answers += n;
    held_->verdict = verdict;
    held_->changed.notify_all();
  }
  void end() {
    std::lock_guard lock(held_->mutex);
    held_->ending = true;
    held_->changed.notify_all();
  }
  int asked() {
    std::lock_guard lock(held_->mutex);
    return held_->asked;
  }

 private:
  struct Held {
    std::mutex mutex;
    std::condition_variable changed;
    int answers = 0;
    int asked = 0;
    bool ending = false;
    DealVerdict verdict;
  };
  std::shared_ptr<Held> held_ = std::make_shared<Held>();
};

class WinnableDeals : public TableWindow {
 protected:
  void SetUp() override {
    TableWindow::SetUp();
    chooser().useVet(held_.vet());
  }
  void TearDown() override { held_.end(); }
  DealChooser& chooser() { return form_.dealChooser(); }
  QString statusMessage() { return form_.statusBar()->currentMessage(); }

  HeldSearch held_;
};

TEST_F(WinnableDeals, NewGameWaitsForAProvenNumberAndTheTableStaysPlayable) {
  action("Sol11")->trigger();
  const int32_t before = m().GameNumber;
  action("WinnableDealsOnly1")->trigger();
  EXPECT_EQ(chooser().kind(), DealKind::Winnable);
  action("NewGame1")->trigger();
  EXPECT_TRUE(chooser().waiting());
  EXPECT_EQ(statusMessage(), "Finding a winnable deal…");
  EXPECT_EQ(m().GameNumber, before);  // nothing dealt yet
  // A card still moves on the table in play, and that is no command: the wait goes on.
  const QPoint stock = onCard(TopCard(m(), 5));
  press(stock);
  release(stock);
  EXPECT_GT(m().MoveCount, 0);
  EXPECT_TRUE(chooser().waiting());

  held_.answer(1);
  QTRY_VERIFY(!chooser().waiting());
  EXPECT_EQ(m().GameKind, kSol);
  EXPECT_EQ(m().GameVariant, 1);
  EXPECT_NE(m().GameNumber, before);
  EXPECT_EQ(m().MoveCount, 0);
  EXPECT_EQ(statusMessage(), "");
}

TEST_F(WinnableDeals, AnotherCommandCancelsTheWait) {
  action("WinnableDealsOnly1")->trigger();
  action("Spider1")->trigger();
  ASSERT_TRUE(chooser().waiting());
  const Model before = m();
  action("UndoBackspace1")->trigger();
  EXPECT_FALSE(chooser().waiting());
  EXPECT_EQ(statusMessage(), "");
  held_.answer(1);
  auto readyAnywhere = [this] {
    int ready = 0;
    for (int e = 0; e < kGameEntryCount; ++e) ready += chooser().finder().ready(e, Difficulty::Any);
    return ready;
  };
  QTRY_COMPARE(readyAnywhere(), 1);
  QApplication::processEvents();
  EXPECT_NE(m().GameKind, kSpider) << "the deal came after all";
  EXPECT_EQ(m().GameNumber, before.GameNumber);
}

TEST_F(WinnableDeals, ANumberReadyIsDealtAtOnceAndNeverTwiceInARow) {
  action("FreeCell31")->trigger();
  action("WinnableDealsOnly1")->trigger();
  held_.answer(2 * kVettedPerLevel);
  const int entry = EntryIndex(kFreeCell, 3);
  QTRY_COMPARE(chooser().finder().ready(entry, Difficulty::Easy), kVettedPerLevel);
  std::vector<int32_t> dealt;
  for (int i = 0; i < kVettedPerLevel; ++i) {
    action("NewGame1")->trigger();
    EXPECT_FALSE(chooser().waiting());
    dealt.push_back(m().GameNumber);
    if (dealt.size() > 1) {
      EXPECT_NE(dealt.back(), dealt[dealt.size() - 2]);
    }
  }
  // Restart replays the deal on the table; Select Game deals the number typed, whatever it is.
  action("RestartGame1")->trigger();
  EXPECT_EQ(m().GameNumber, dealt.back());
}

TEST_F(WinnableDeals, AnyDealDealsAsAlwaysAndTheFinderRests) {
  EXPECT_EQ(chooser().kind(), DealKind::Any);
  EXPECT_TRUE(action("AnyDeal1")->isChecked());
  EXPECT_TRUE(action("DifficultyAny1")->isChecked());
  action("NewGame1")->trigger();
  EXPECT_FALSE(chooser().waiting());
  QApplication::processEvents();
  EXPECT_EQ(held_.asked(), 0) << "a search while any deal is chosen";
}

TEST_F(WinnableDeals, TheDifficultyDecidesWhichNumbersAreDealt) {
  action("Sol11")->trigger();
  action("WinnableDealsOnly1")->trigger();
  action("DifficultyHard1")->trigger();
  EXPECT_EQ(chooser().difficulty(), Difficulty::Hard);
  held_.answer(2, {SolverVerdict::Winnable, DealLevel::Easy});
  const int entry = EntryIndex(kSol, 1);
  QTRY_COMPARE(chooser().finder().ready(entry, Difficulty::Easy), 2);
  action("NewGame1")->trigger();
  EXPECT_TRUE(chooser().waiting()) << "an easy deal dealt for hard";
  held_.answer(1, {SolverVerdict::Winnable, DealLevel::Hard});
  QTRY_VERIFY(!chooser().waiting());
  EXPECT_EQ(chooser().finder().ready(entry, Difficulty::Hard), 0);
  EXPECT_EQ(chooser().finder().ready(entry, Difficulty::Easy), 2);
}

// The game number dialog shows the verdict of the number typed once it is known; typing and OK
// never wait for it.
TEST_F(WinnableDeals, SelectGameTellsTheVerdictOfTheNumberTyped) {
  action("Freecell1")->trigger();
  QString shownWhileLooking;
  QString shownAtTheEnd;
  bool played = false;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* box = dialog->findChild<QComboBox*>("GameNumberBox");
    auto* verdict = dialog->findChild<QLabel*>("GameNumberVerdict");
    ASSERT_NE(verdict, nullptr);
    box->lineEdit()->setText("617");
    shownWhileLooking = verdict->text();
    held_.answer(1, {SolverVerdict::CannotBeWon, std::nullopt});
    QTRY_COMPARE(verdict->text(), QString("cannot be won"));
    box->lineEdit()->setText("618");
    EXPECT_EQ(verdict->text(), "still looking…");
    box->lineEdit()->setText("617");  // known already
    QTRY_COMPARE(verdict->text(), QString("cannot be won"));
    shownAtTheEnd = verdict->text();
    QTest::mouseClick(dialog->findChild<QPushButton*>("OK"), Qt::LeftButton);
    played = true;
  });
  action("SelectGame1")->trigger();
  EXPECT_TRUE(played);
  EXPECT_EQ(shownWhileLooking, "still looking…");
  EXPECT_EQ(shownAtTheEnd, "cannot be won");
  EXPECT_EQ(m().GameNumber, 617);  // dealt, whatever the verdict
}

TEST_F(WinnableDeals, GamesDealtAsWinnableAreCountedApart) {
  StatisticsKeeper& stats = form_.statistics();
  const int entry = EntryIndex(kSol, 1);
  action("Sol11")->trigger();
  action("WinnableDealsOnly1")->trigger();
  held_.answer(1);
  action("NewGame1")->trigger();
  QTRY_VERIFY(!chooser().waiting());
  const QPoint stock = onCard(TopCard(m(), 5));
  press(stock);
  release(stock);
  EXPECT_EQ(stats.winnableStatistics()[entry].Played, 1);
  EXPECT_EQ(stats.statistics()[entry].Played, 0);
  action("RestartGame1")->trigger();  // the same winnable deal again
  press(onCard(TopCard(m(), 5)));
  release(onCard(TopCard(m(), 5)));
  EXPECT_EQ(stats.winnableStatistics()[entry].Played, 2);

  action("AnyDeal1")->trigger();
  action("NewGame1")->trigger();
  press(onCard(TopCard(m(), 5)));
  release(onCard(TopCard(m(), 5)));
  EXPECT_EQ(stats.statistics()[entry].Played, 1);
  EXPECT_EQ(stats.winnableStatistics()[entry].Played, 2);

  action("Statistics1")->trigger();
  auto* winnable = form_.findChild<QTableWidget*>("WinnableStatisticsTable");
  auto* any = form_.findChild<QTableWidget*>("StatisticsTable");
  ASSERT_NE(winnable, nullptr);
  ASSERT_NE(any, nullptr);
  EXPECT_EQ(winnable->item(entry, 0)->text(), "2");
  EXPECT_EQ(any->item(entry, 0)->text(), "1");
}

// The real search: every number dealt with winnable deals only has a winning line that plays to
// a win through the engine.
TEST(WinnableDealsProven, EveryNumberDealtHasAWinningLine) {
  TForm1 form(Pace::Instant);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.dealChooser().choose(DealKind::Winnable, Difficulty::Any);
  for (const char* name : {"Sol11", "Freecell1", "Spider11", "Pyramid131"}) {
    form.findChild<QAction*>(name)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!form.dealChooser().waiting(), 120'000);
    const Model& m = form.model();
    const GameEntry* entry = FindGameEntryNamed(name);
    ASSERT_EQ(m.GameKind, entry->Kind);
    ASSERT_EQ(m.GameVariant, entry->Variant);
    const Model table = FreshDeal(m.GameKind, m.GameVariant, m.GameNumber);
    SolverLimits limits;
    limits.threads = 1;
    const SolverResult solved = Solve(table, limits);
    ASSERT_EQ(solved.verdict, SolverVerdict::Winnable) << name << " " << m.GameNumber;
    EXPECT_TRUE(LineWins(table, solved.line)) << name << " " << m.GameNumber;
  }
}

// The choice is remembered as Deals/Kind and Deals/Difficulty; a damaged value means the
// default, any deal of any level.
class DealKindSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home_.path().toUtf8());
    ASSERT_TRUE(QDir().mkpath(home_.path() + "/ziduzezov"));
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", saved_); }

  QTemporaryDir home_;
  QByteArray saved_;
};

TEST_F(DealKindSettings, RememberedAndDamagedValuesMeanTheDefault) {
  {
    TForm1 form(Pace::Instant);
    form.useViewSettings();
    EXPECT_EQ(form.dealChooser().kind(), DealKind::Any);
    EXPECT_EQ(form.dealChooser().difficulty(), Difficulty::Any);
    form.findChild<QAction*>("WinnableDealsOnly1")->trigger();
    form.findChild<QAction*>("DifficultyMedium1")->trigger();
  }
  EXPECT_EQ(ReadSetting("Deals/Kind", {}).toString(), "winnable");
  EXPECT_EQ(ReadSetting("Deals/Difficulty", {}).toString(), "medium");
  {
    TForm1 form(Pace::Instant);
    form.useViewSettings();
    EXPECT_EQ(form.dealChooser().kind(), DealKind::Winnable);
    EXPECT_EQ(form.dealChooser().difficulty(), Difficulty::Medium);
    EXPECT_TRUE(form.findChild<QAction*>("WinnableDealsOnly1")->isChecked());
    EXPECT_TRUE(form.findChild<QAction*>("DifficultyMedium1")->isChecked());
  }
  WriteSetting("Deals/Kind", "Winnable");
  WriteSetting("Deals/Difficulty", "extreme");
  {
    TForm1 form(Pace::Instant);
    form.useViewSettings();
    EXPECT_EQ(form.dealChooser().kind(), DealKind::Any);
    EXPECT_EQ(form.dealChooser().difficulty(), Difficulty::Any);
  }
}

}  // namespace
