// The cost of painting the table view at 1920 x 1080 on the offscreen platform: one drag frame
// (a 13-card run moved 10 pixels, so only the union of its old and new places is painted) and
// one repaint of the whole table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>

#include "games/new_game.h"
#include "model/screen.h"
#include "table/table_view.h"

namespace {

// A full Sol Double table with a 13-card run lifted on the top card of the last column.
struct LiftedRunTable {
  Model m;
  TableView view{m, Pace::Instant};
  int lifted = 0;

  LiftedRunTable() {
    SilentScreen silent;
    FormShow(m, silent, [](Model&) { return false; });
    m.GameKind = kSolDouble;
    m.GameVariant = 1;
    m.GameNumber = 1;
    NewGame(m, silent);
    lifted = TopCard(m, 20);
    Sprite& s = m.Sprites[lifted];
    s.Shows = Picture::Run;
    s.Run.clear();
    for (int i = 0; i < 13; ++i) s.Run.push_back(RunLayer{60 + i, false, 18 * i});
    s.Height = 18 * 12 + kCardHeight;
    view.resize(1920, 1080);
    view.show();
    // Painting happens only once the platform has exposed the window.
    while (!view.windowHandle()->isExposed()) QCoreApplication::processEvents();
    view.repaint();
    view.repaintChanges();
  }
};

// Made in main, after the application object and destroyed before it: widgets must not
// outlive QApplication.
LiftedRunTable* table = nullptr;

LiftedRunTable& Table() { return *table; }

void BM_DragFrame(benchmark::State& state) {
  LiftedRunTable& t = Table();
  int step = 10;
  for (auto _ : state) {
    Sprite& s = t.m.Sprites[t.lifted];
    s.Left += step;
    step = -step;
    t.view.repaintChanges();
  }
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint(benchmark::State& state) {
  LiftedRunTable& t = Table();
  for (auto _ : state) t.view.repaint();
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  LiftedRunTable lifted;
  table = &lifted;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
