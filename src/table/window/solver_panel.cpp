#include "table/window/solver_panel.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

#include "engine/hint.h"
#include "engine/piles.h"
#include "solver/replay.h"
#include "table/view/table_view.h"
#include "table/window/main_window.h"

namespace {

constexpr int kWindowTimeLimitMs = 10'000;
// Half the solver's own ceiling: a game thinking in the background stays a light program.
constexpr std::size_t kWindowMemoryBytes = std::size_t{256} << 20;
constexpr int kDemoStepMs = 300;

}  // namespace

SolverPanel::SolverPanel(TForm1* window) : QObject(window), window_(window) {
  verdict_ = new QLabel(window);
  verdict_->setObjectName("solverVerdict");
  window->statusBar()->addPermanentWidget(verdict_);

  // After Next Move, their neighbour in what they do.
  if (auto* game = window->findChild<QMenu*>("Game1")) {
    QAction* before = nullptr;
    const QList<QAction*> items = game->actions();
    for (qsizetype i = 0; i + 1 < items.size(); ++i) {
      if (items[i]->objectName() == "NextMove1") before = items[i + 1];
    }
    auto* next = new QAction(tr("&Winning Move"), game);
    next->setObjectName("WinningMove1");
    connect(next, &QAction::triggered, this, &SolverPanel::showWinningMove);
    auto* demo = new QAction(tr("D&emo"), game);
    demo->setObjectName("Demo1");
    connect(demo, &QAction::triggered, this, &SolverPanel::startDemo);
    game->insertActions(before, {next, demo});
  }
  demoTimer_.setInterval(kDemoStepMs);
  connect(&demoTimer_, &QTimer::timeout, this, &SolverPanel::demoStep);
  connect(window, &TForm1::tableSettled, this, &SolverPanel::start);
}

SolverPanel::~SolverPanel() {
  for (auto& s : searches_) s->cancel = true;
  for (auto& s : searches_) {
    if (s->thread.joinable()) s->thread.join();
  }
}

void SolverPanel::start() {
  if (playingDemo_) return;
  stopDemo();
  ++generation_;
  line_.clear();
  verdict_->setText(tr("Solving…"));
  for (auto& s : searches_) s->cancel = true;
  joinEnded();
  auto search = std::make_unique<Search>();
  Search* own = search.get();
  const uint64_t generation = generation_;
  // The only work on the window's thread: the copy of the table.
  auto table = std::make_shared<const Model>(window_->model());
  own->thread = std::thread([this, own, table, generation] {
    SolverLimits limits;
    limits.timeLimitMs = kWindowTimeLimitMs;
    limits.maxMemoryBytes = kWindowMemoryBytes;
    // The search that decides gets a thread of its own only where a core stays free for the
    // window's: a drag or a slide never waits for the solver.
    limits.threads = std::thread::hardware_concurrency() > 2 ? 2 : 1;
    limits.cancel = &own->cancel;
    SolverResult result = Solve(*table, limits);
    own->done = true;
    QMetaObject::invokeMethod(
        this, [this, generation, result] { finished(generation, result); }, Qt::QueuedConnection);
  });
  searches_.push_back(std::move(search));
}

void SolverPanel::joinEnded() {
  std::erase_if(searches_, [](const std::unique_ptr<Search>& s) {
    if (!s->done) return false;
    s->thread.join();
    return true;
  });
}

void SolverPanel::finished(uint64_t generation, SolverResult result) {
  joinEnded();
  if (generation != generation_) return;
  switch (result.verdict) {
    case SolverVerdict::Winnable:
      verdict_->setText(tr("Winnable"));
      line_ = std::move(result.line);
      break;
    case SolverVerdict::CannotBeWon:
      verdict_->setText(tr("Cannot be won from here"));
      break;
    case SolverVerdict::GaveUp:
      verdict_->setText(tr("Solver gave up"));
      break;
    case SolverVerdict::Cancelled:
      break;
  }
}

void SolverPanel::showWinningMove() {
  if (line_.empty()) return;
  const SolverMove& move = line_.front();
  if (move.kind != SolverMove::Kind::Move && move.kind != SolverMove::Kind::Pair) return;
  window_->play([&move](Model& m, Screen& screen) {
    const int count = CountOf(m, move.from);
    const int first = count - move.count + 1;
    ShowHint(m, screen, {move.from, move.to, first, move.count, SlotOf(m, move.from, first)});
  });
}

void SolverPanel::startDemo() {
  if (line_.empty() || !demo_.empty()) return;
  demo_ = line_;
  demoNext_ = 0;
  qApp->installEventFilter(this);
  demoTimer_.start(PacedMs(window_->view().screen().speed(), kDemoStepMs));  // the chosen pace
}

void SolverPanel::stopDemo() {
  if (demo_.empty() && !demoTimer_.isActive()) return;
  demoTimer_.stop();
  demo_.clear();
  qApp->removeEventFilter(this);
}

void SolverPanel::demoStep() {
  if (demoNext_ >= demo_.size()) {
    stopDemo();
    start();
    return;
  }
  const SolverMove move = demo_[demoNext_++];
  bool played = false;
  playingDemo_ = true;
  window_->play([&](Model& m, Screen& screen) { played = PlaySolverMove(m, screen, move); });
  playingDemo_ = false;
  if (!played) {
    stopDemo();
    start();
  }
}

bool SolverPanel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (!demo_.empty() && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress)) {
    stopDemo();
    start();
    return true;  // the click or key only stops the demo
  }
  return QObject::eventFilter(watched, event);
}
