// The cost of painting the table view fitted to 1920 x 1080 on the offscreen platform (run it
// again with QT_SCALE_FACTOR=2 for 3840 x 2160 at ratio 2): the first frame of a Sol 1 deal on a
// view that has drawn no card picture yet, the frame after a resize to a new card size, one drag
// frame (a 13-card run moved 10 pixels, so only the union of its old and new places is painted,
// with the pile a release would drop it on worked out and marked)
// and one repaint of the whole table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QWindow>
#include <optional>

#include "games/new_game.h"
#include "model/screen.h"
#include "table/view/table_view.h"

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
    m.DragCard = lifted;  // held by the mouse, as in a drag
    // The held card's pile as a press selects it, so each frame also asks where a release
    // would drop the run (the mark on that pile).
    const int count = m.Piles[20].Count;
    m.Selection = RunSelection{20, count, count, 1};
    view.resize(1920, 1080);
    view.setViewSize(ViewSize::FitToWindow);
    view.show();
    // Painting happens only once the platform has exposed the window.
    while (!view.windowHandle()->isExposed()) QCoreApplication::processEvents();
    view.repaint();
    view.repaintChanges();
  }
};

// Owned by main, made on first use after the application object and destroyed before it:
// widgets must not outlive QApplication. Made only when a case needs it, so a run of the cold
// frame alone finds no picture drawn before it.
std::optional<LiftedRunTable>* table = nullptr;

LiftedRunTable& Table() {
  if (!table->has_value()) table->emplace();
  return **table;
}

// What the player waits for at start: each iteration a new view, with pictures of its own, paints
// a fresh Sol 1 deal whole (faces, backs, foundation markers, felt). The first iteration of a
// process also builds what every view shares, such as the suit signs' outlines.
// A frame of the view's own size and device pixel ratio.
QPixmap Frame(QSize logical) {
  const qreal dpr = qApp->devicePixelRatio();
  QPixmap frame(logical * dpr);
  frame.setDevicePixelRatio(dpr);
  return frame;
}

void BM_ColdFirstFrame(benchmark::State& state) {
  Model m = FreshDeal(kSol, 1, 1);
  QPixmap frame = Frame(QSize(1920, 1080));
  for (auto _ : state) {
    TableView view(m, Pace::Instant);
    view.resize(frame.deviceIndependentSize().toSize());
    view.setViewSize(ViewSize::FitToWindow);
    view.render(&frame);
  }
}
BENCHMARK(BM_ColdFirstFrame)->Unit(benchmark::kMicrosecond);

// The window resized by turns to two sizes that fit the cards at different scales: every picture
// of the table is rendered anew at the new size, then the whole view is painted.
void BM_FrameAfterResize(benchmark::State& state) {
  Model m = FreshDeal(kSol, 1, 1);
  TableView view(m, Pace::Instant);
  view.setViewSize(ViewSize::FitToWindow);
  const QSize sizes[] = {QSize(1920, 1080), QSize(1800, 1000)};
  QPixmap frames[] = {Frame(sizes[0]), Frame(sizes[1])};
  int turn = 0;
  view.resize(sizes[1]);
  view.render(&frames[1]);
  for (auto _ : state) {
    turn = 1 - turn;
    view.resize(sizes[turn]);
    view.setViewSize(ViewSize::FitToWindow);  // a hidden view gets no resize event to fit by
    view.render(&frames[turn]);
  }
}
BENCHMARK(BM_FrameAfterResize)->Unit(benchmark::kMicrosecond);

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
  std::optional<LiftedRunTable> lifted;
  table = &lifted;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
