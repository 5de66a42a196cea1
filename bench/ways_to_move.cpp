// One move asked for in each way a player can ask for it, through the table view fitted to
// 1920 x 1080 on the offscreen platform, events and repaints included: an Ace from the foot of
// a Sol 1 column to its foundation by drag, by double-click, by click to move and by keys (F,
// and Space, arrows and Return). And one step of the keyboard's cursor, which repaints only its
// old and new outlines. Each move starts from the same table, laid back untimed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <functional>
#include <optional>
#include <vector>

#include "engine/piles.h"
#include "engine/relations.h"
#include "engine/table_cursor.h"
#include "games/new_game.h"
#include "model/screen.h"
#include "table/view/table_view.h"

namespace {

struct AceTable {
  Model m;
  Model start;
  TableView view{m, Pace::Instant};
  int ace = 0;
  int column = 0;
  std::vector<int> arrowsHome;  // from the Ace to the first foundation

  AceTable() {
    for (int number = 1; number < 500 && ace == 0; ++number) {
      m = FreshDeal(kSol, 1, number);
      for (int p = 7; p <= 13 && ace == 0; ++p) {
        if (TopCard(m, p) > 0 && Rank(m, TopCard(m, p)) == 1) {
          ace = TopCard(m, p);
          column = p;
        }
      }
    }
    start = m;
    // Up from the column to the top row, then sideways to the first foundation.
    TableCursor c{true, column, CountOf(m, column)};
    for (int i = 0; i < 20 && c.Pile != 1; ++i) {
      const CursorStep way = c.Pile >= 7   ? CursorStep::Up
                             : c.Pile >= 5 ? CursorStep::Right
                                           : CursorStep::Left;
      c = StepCursor(m, c, way);
      arrowsHome.push_back(way == CursorStep::Up     ? Qt::Key_Up
                           : way == CursorStep::Left ? Qt::Key_Left
                                                     : Qt::Key_Right);
    }
    view.resize(1920, 1080);
    view.setViewSize(ViewSize::FitToWindow);
    view.show();
    while (!view.windowHandle()->isExposed()) QCoreApplication::processEvents();
    view.repaint();
  }

  // The table as it was, untimed.
  void layBack(benchmark::State& state) {
    state.PauseTiming();
    m = start;
    view.setClickToMove(false);
    view.repaint();
    view.repaintChanges();
    view.placeCursor(TableCursor{true, column, CountOf(m, column)});
    state.ResumeTiming();
  }

  QPointF onCard(int card) const {
    const Sprite& s = m.Sprites[card];
    return view.transform().toView(QPointF(s.Left + 30, s.Top - kToolBarHeight + 8));
  }
  QPointF onPile(int p) const {
    const PileRule& r = m.PileRules[p];
    return view.transform().toView(QPointF(r.Left + 30, r.Top - kToolBarHeight + 30));
  }

  void mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
  }
  void key(int k) {
    QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
  }
};

std::optional<AceTable>* table = nullptr;

AceTable& Table() {
  if (!table->has_value()) table->emplace();
  return **table;
}

void Check(benchmark::State& state, const AceTable& t) {
  if (TopCard(t.m, 1) != t.ace) state.SkipWithError("the Ace did not go home");
}

void BM_MoveByDrag(benchmark::State& state) {
  AceTable& t = Table();
  for (auto _ : state) {
    t.layBack(state);
    t.mouse(QEvent::MouseButtonPress, t.onCard(t.ace), Qt::LeftButton);
    t.mouse(QEvent::MouseMove, t.onPile(1), Qt::LeftButton);
    t.mouse(QEvent::MouseButtonRelease, t.onPile(1), Qt::NoButton);
  }
  Check(state, t);
}
BENCHMARK(BM_MoveByDrag)->Unit(benchmark::kMicrosecond);

void BM_MoveByDoubleClick(benchmark::State& state) {
  AceTable& t = Table();
  for (auto _ : state) {
    t.layBack(state);
    const QPointF at = t.onCard(t.ace);
    t.mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    t.mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    t.mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    t.mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
  }
  Check(state, t);
}
BENCHMARK(BM_MoveByDoubleClick)->Unit(benchmark::kMicrosecond);

void BM_MoveByClickToMove(benchmark::State& state) {
  AceTable& t = Table();
  for (auto _ : state) {
    t.layBack(state);
    state.PauseTiming();
    t.view.setClickToMove(true);
    state.ResumeTiming();
    const QPointF at = t.onCard(t.ace);
    t.mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    t.mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
    t.mouse(QEvent::MouseButtonPress, t.onPile(1), Qt::LeftButton);
    t.mouse(QEvent::MouseButtonRelease, t.onPile(1), Qt::NoButton);
  }
  Check(state, t);
}
BENCHMARK(BM_MoveByClickToMove)->Unit(benchmark::kMicrosecond);

void BM_MoveByKeyF(benchmark::State& state) {
  AceTable& t = Table();
  for (auto _ : state) {
    t.layBack(state);
    t.key(Qt::Key_F);
  }
  Check(state, t);
}
BENCHMARK(BM_MoveByKeyF)->Unit(benchmark::kMicrosecond);

void BM_MoveByKeysSpaceArrowsReturn(benchmark::State& state) {
  AceTable& t = Table();
  for (auto _ : state) {
    t.layBack(state);
    t.key(Qt::Key_Space);
    for (const int k : t.arrowsHome) t.key(k);
    t.key(Qt::Key_Return);
  }
  Check(state, t);
  state.counters["arrows"] = static_cast<double>(t.arrowsHome.size());
}
BENCHMARK(BM_MoveByKeysSpaceArrowsReturn)->Unit(benchmark::kMicrosecond);

// The cursor stepped between two neighbouring columns and back.
void BM_CursorStep(benchmark::State& state) {
  AceTable& t = Table();
  t.m = t.start;
  t.view.repaint();
  t.view.placeCursor(TableCursor{true, 9, CountOf(t.m, 9)});
  int turn = 0;
  for (auto _ : state) {
    t.key(turn == 0 ? Qt::Key_Right : Qt::Key_Left);
    turn = 1 - turn;
  }
  if (t.view.cursor().Pile != 9 && t.view.cursor().Pile != 10) state.SkipWithError("it strayed");
}
BENCHMARK(BM_CursorStep)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::optional<AceTable> aces;
  table = &aces;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
