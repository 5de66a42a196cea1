// The keyboard on the real window: the cursor's keys, and every game won from the keyboard
// alone by playing a winning line of the solver as key presses.
#include <QPaintEvent>
#include <QSignalSpy>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "engine/table_cursor.h"
#include "games/game_entries.h"
#include "games/won.h"
#include "keyboard_lines.h"
#include "solver/replay.h"
#include "table/view/cursor_outline.h"
#include "table_window_fixture.h"

namespace {

class Keyboard : public TableWindow {
 protected:
  void SetUp() override {
    TableWindow::SetUp();
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }

  void key(int k) { QTest::keyClick(&view(), static_cast<Qt::Key>(k)); }

  // Takes the cursor, with arrow keys only, to a place `goal` accepts: the shortest way the
  // cursor's steps offer on the table as it lies, found breadth first.
  testing::AssertionResult goTo(const std::function<bool(const TableCursor&)>& goal) {
    if (!view().cursor().Shown) key(Qt::Key_Right);  // the first arrow only shows it
    const TableCursor start = view().cursor();
    std::map<std::pair<int, int>, std::pair<TableCursor, int>> cameFrom;  // place: before, key
    std::deque<TableCursor> open{start};
    cameFrom[{start.Pile, start.Slot}] = {start, 0};
    const std::pair<CursorStep, int> steps[] = {{CursorStep::Left, Qt::Key_Left},
                                                {CursorStep::Right, Qt::Key_Right},
                                                {CursorStep::Up, Qt::Key_Up},
                                                {CursorStep::Down, Qt::Key_Down}};
    while (!open.empty()) {
      const TableCursor here = open.front();
      open.pop_front();
      if (goal(here)) {
        std::vector<int> keys;
        for (TableCursor at = here; !(at == start);) {
          const auto& [before, k] = cameFrom[{at.Pile, at.Slot}];
          keys.insert(keys.begin(), k);
          at = before;
        }
        for (const int k : keys) key(k);
        if (!goal(view().cursor())) return testing::AssertionFailure() << "the keys went astray";
        return testing::AssertionSuccess();
      }
      for (const auto& [way, k] : steps) {
        const TableCursor next = StepCursor(m(), here, way);
        if (cameFrom.emplace(std::pair{next.Pile, next.Slot}, std::pair{here, k}).second) {
          open.push_back(next);
        }
      }
    }
    return testing::AssertionFailure() << "no arrow keys reach it from pile " << start.Pile;
  }

  testing::AssertionResult goToCard(int pile, int slot) {
    return goTo([=](const TableCursor& c) { return c.Pile == pile && c.Slot == slot; });
  }
  testing::AssertionResult goToPile(int pile) {
    return goTo([=](const TableCursor& c) { return c.Pile == pile; });
  }

  // Plays one step of a line with keys: lift with Space, carry with the arrows, drop with
  // Return; a stock or an empty stock's place pressed with Space; Deal with D.
  testing::AssertionResult playStep(const std::string& step) {
    const char kind = step[0];
    int a = 0, b = 0, n = 1;
    std::sscanf(step.c_str() + 1, "%d-%d-%d", &a, &b, &n);
    switch (kind) {
      case 'D':
        QTest::keySequence(&form_, QKeySequence(Qt::Key_D));
        return testing::AssertionSuccess();
      case 's':
        if (auto went = goToCard(a, m().Piles[a].Count); !went) return went;
        key(Qt::Key_Space);
        return testing::AssertionSuccess();
      case 'r':
        if (auto went = goToCard(a, 0); !went) return went;
        key(Qt::Key_Space);
        return testing::AssertionSuccess();
      case 'm':
      case 'p': {
        if (auto went = goToCard(a, m().Piles[a].Count - n + 1); !went) return went;
        key(Qt::Key_Space);
        if (m().DragCard <= 0) return testing::AssertionFailure() << "nothing lifted";
        if (auto went = goToPile(b); !went) return went;
        key(Qt::Key_Return);
        if (m().DragCard != 0) return testing::AssertionFailure() << "still held";
        return testing::AssertionSuccess();
      }
    }
    return testing::AssertionFailure() << "unknown step";
  }
};

SolverMove MoveOf(const std::string& step) {
  int a = 0, b = 0, n = 1;
  std::sscanf(step.c_str() + 1, "%d-%d-%d", &a, &b, &n);
  SolverMove move;
  move.from = static_cast<uint8_t>(a);
  move.to = static_cast<uint8_t>(b);
  move.count = static_cast<uint8_t>(n);
  switch (step[0]) {
    case 'D':
      move.kind = SolverMove::Kind::Deal;
      break;
    case 's':
      move.kind = SolverMove::Kind::Stock;
      break;
    case 'r':
      move.kind = SolverMove::Kind::Recycle;
      break;
    case 'p':
      move.kind = SolverMove::Kind::Pair;
      break;
    default:
      move.kind = SolverMove::Kind::Move;
  }
  return move;
}

TEST_F(Keyboard, EveryGameIsWonFromTheKeyboardAlone) {
  for (const KeyboardLine& line : kKeyboardLines) {
    const GameEntry* entry = FindGameEntry(line.kind, line.variant);
    ASSERT_NE(entry, nullptr);
    SCOPED_TRACE(entry->Name);
    deal(entry->Name, line.number);
    if (m().AutoplayOn) action("Autoplay1")->trigger();  // the lines leave nothing to autoplay
    // The same line played by the engine alone, as the solver checked it: after each step the
    // keys must have left the same piles and the same history.
    Model engine = m();
    SilentScreen silent;
    std::istringstream steps(line.steps);
    int played = 0;
    for (std::string step; steps >> step; ++played) {
      ASSERT_TRUE(PlaySolverMove(engine, silent, MoveOf(step))) << step << " #" << played;
      ASSERT_TRUE(playStep(step)) << step << " #" << played;
      ASSERT_EQ(Layout(m()), Layout(engine)) << step << " #" << played;
      ASSERT_EQ(m().History, engine.History) << step << " #" << played;
    }
    EXPECT_TRUE(GameIsWon(m()));
  }
}

TEST_F(Keyboard, AFirstKeyShowsTheCursorAndActionKeysActAtOnce) {
  deal("Sol11", 1);
  QSignalSpy told(&view(), &TableView::cursorChanged);
  ASSERT_FALSE(view().cursor().Shown);
  key(Qt::Key_Down);
  EXPECT_EQ(view().cursor(), FirstCursor(m()));
  EXPECT_EQ(told.count(), 1);
  EXPECT_EQ(m().DragCard, 0) << "an arrow only shows it";

  deal("Sol11", 1);
  EXPECT_FALSE(view().cursor().Shown) << "a new deal starts without it";
  key(Qt::Key_Space);
  EXPECT_EQ(view().cursor(), FirstCursor(m()));
  EXPECT_EQ(m().DragCard, TopCard(m(), view().cursor().Pile)) << "Space lifts at once";
  EXPECT_TRUE(view().runHeld());
  key(Qt::Key_Escape);
  EXPECT_EQ(m().DragCard, 0);
  EXPECT_EQ(m().MoveCount, 0);
  EXPECT_GE(told.count(), 4);  // shown, lifted, shown again after the deal, put back
}

TEST_F(Keyboard, KeysTakenBeforeKeepTheirMeaning) {
  deal("Sol11", 1);
  key(Qt::Key_Up);     // shown on the first column
  key(Qt::Key_Up);     // the stock above it
  key(Qt::Key_Space);  // deals
  ASSERT_EQ(m().HistoryTop, 1);
  QTest::keyClick(&view(), Qt::Key_Backspace);
  EXPECT_EQ(m().HistoryTop, 0) << "Backspace undoes";
  QTest::keySequence(&form_, QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(m().HistoryTop, 0);
  QTest::keySequence(&form_, QKeySequence(Qt::CTRL | Qt::Key_Y));
  EXPECT_EQ(m().HistoryTop, 1) << "Ctrl+Y redoes";
}

// The cursor on the table is an outline a few pixels wide just outside the cards it marks.
TEST_F(Keyboard, TheCursorIsDrawnAroundItsCards) {
  deal("Sol11", 1);
  key(Qt::Key_Right);
  const TableBox box = CursorBox(m(), view().cursor());
  const QImage shown = view().grab().toImage();
  const QColor ring = shown.pixelColor(box.Left - 3, box.Top - kToolBarHeight + 20);
  EXPECT_EQ(ring, QColor(255, 196, 0));
  key(Qt::Key_Right);
  const QImage after = view().grab().toImage();
  EXPECT_NE(after.pixelColor(box.Left - 3, box.Top - kToolBarHeight + 20), ring)
      << "the old outline is gone";
}

// Records the region of each paint event the view gets.
class PaintedRegions : public QObject {
 public:
  explicit PaintedRegions(QWidget* w) { w->installEventFilter(this); }
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

TEST_F(Keyboard, AStepRepaintsOnlyTheOldAndTheNewOutline) {
  deal("Sol11", 1);
  view().setViewSize(ViewSize::FitToWindow);
  key(Qt::Key_Right);
  const TableCursor from = view().cursor();
  PaintedRegions spy(&view());
  key(Qt::Key_Right);
  const TableCursor to = view().cursor();
  ASSERT_NE(to, from);
  const QRegion outlines = OutlineCover(view().transform(), CursorBox(m(), from)) +
                           OutlineCover(view().transform(), CursorBox(m(), to));
  EXPECT_FALSE(spy.painted.isEmpty());
  EXPECT_EQ(spy.painted.subtracted(outlines), QRegion());
}

}  // namespace
