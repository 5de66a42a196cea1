// The solver in the window: the status-bar verdict follows every settled gesture, Winning Move
// leaves the table as it was, and Demo plays the line as moves of the history until a click.
#include "table/window/solver_panel.h"

#include <QLabel>
#include <QStatusBar>

#include "engine/history.h"
#include "solver/replay.h"
#include "table_window_fixture.h"

namespace {

constexpr int kVerdictWaitMs = 20000;

class SolverWindow : public TableWindow {
 protected:
  QLabel* verdict() {
    auto* label = form_.statusBar()->findChild<QLabel*>("solverVerdict");
    EXPECT_NE(label, nullptr);
    return label;
  }
  SolverPanel* panel() { return form_.findChild<SolverPanel*>(); }
};

// The cards of every pile, bottom first (slots above a pile's count hold what they held).
std::vector<std::vector<int32_t>> Cards(const Model& m) {
  std::vector<std::vector<int32_t>> piles;
  for (int p = 1; p < kPileTableSize; ++p) {
    piles.emplace_back(m.Piles[p].Slot.begin() + 1, m.Piles[p].Slot.begin() + 1 + m.Piles[p].Count);
  }
  return piles;
}

TEST_F(SolverWindow, TheVerdictFollowsEveryMoveAndAKnownTableIsNotSearchedAgain) {
  deal("Freecell1", 2);
  QTRY_COMPARE_WITH_TIMEOUT(verdict()->text(), QString("Winnable"), kVerdictWaitMs);
  const std::vector<SolverMove> line = panel()->line();
  ASSERT_GE(line.size(), 2u);
  const int searches = panel()->searchesStarted();

  // The line's first move, made as a command: the rest of the line at once, no search.
  bool played = false;
  form_.play([&](Model& m, Screen& s) { played = PlaySolverMove(m, s, line.front()); });
  ASSERT_TRUE(played);
  EXPECT_EQ(verdict()->text(), QString("Winnable"));
  EXPECT_EQ(panel()->line(), std::vector<SolverMove>(line.begin() + 1, line.end()));

  // Back and forth: the tables met before.
  action("UndoBackspace1")->trigger();
  EXPECT_EQ(verdict()->text(), QString("Winnable"));
  EXPECT_EQ(panel()->line(), line);
  action("Redo1")->trigger();
  EXPECT_EQ(panel()->line(), std::vector<SolverMove>(line.begin() + 1, line.end()));
  EXPECT_EQ(panel()->searchesStarted(), searches);

  deal("Pyramid111", 1);  // lost from the deal
  EXPECT_EQ(verdict()->text(), QString("Solving…"));
  QTRY_COMPARE_WITH_TIMEOUT(verdict()->text(), QString("Cannot be won from here"), kVerdictWaitMs);
  EXPECT_EQ(panel()->searchesStarted(), searches + 1);
}

TEST_F(SolverWindow, WinningMoveShowsTheMoveAndLeavesTheTable) {
  deal("Freecell1", 2);
  QTRY_COMPARE_WITH_TIMEOUT(verdict()->text(), QString("Winnable"), kVerdictWaitMs);
  const auto piles = Cards(m());
  const int history = m().HistoryTop;
  action("WinningMove1")->trigger();
  EXPECT_TRUE(Cards(m()) == piles);
  EXPECT_EQ(m().HistoryTop, history);
}

TEST_F(SolverWindow, DemoPlaysMovesIntoTheHistoryUntilAClick) {
  deal("Freecell1", 2);
  const auto dealt = Cards(m());
  QTRY_COMPARE_WITH_TIMEOUT(verdict()->text(), QString("Winnable"), kVerdictWaitMs);
  action("Demo1")->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(m().HistoryTop >= 3, 10000);
  press(QPoint(5, 5));
  release(QPoint(5, 5));
  const int played = m().HistoryTop;
  QTest::qWait(1000);
  EXPECT_EQ(m().HistoryTop, played) << "the demo went on after the click";

  // Every move is in the history: undoing them all brings the deal back.
  for (int i = 0; i < played; ++i) action("UndoBackspace1")->trigger();
  EXPECT_EQ(m().HistoryTop, 0);
  EXPECT_TRUE(Cards(m()) == dealt);
}

}  // namespace
