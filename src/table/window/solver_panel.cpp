#include "table/window/solver_panel.h"

#include <malloc.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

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

constexpr int kDemoStepMs = 300;

// The search yields to everything else on the machine: the idle class where the system allows
// it, else the lowest priority a thread can take.
void RunInBackground() {
  sched_param param{};
  if (pthread_setschedparam(pthread_self(), SCHED_IDLE, &param) != 0) {
    setpriority(PRIO_PROCESS, 0, 19);
  }
}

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
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMs);
  connect(&settle_, &QTimer::timeout, this, &SolverPanel::launch);
  window->view().installEventFilter(this);  // until its first frame
  connect(window, &TForm1::tableSettled, this, &SolverPanel::settled);
}

SolverPanel::~SolverPanel() {
  if (search_) {
    search_->cancel = true;
    search_->thread.join();
  }
}

void SolverPanel::settled() {
  if (playingDemo_) return;
  stopDemo();
  // A press that changed nothing: the search goes on.
  if (search_ && !search_->cancel && VerdictKey(window_->model()) == searching_) return;
  settle_.stop();
  searchWanted_ = false;
  if (search_) search_->cancel = true;
  if (const auto known = known_.Find(window_->model())) {
    show(*known);
    return;
  }
  line_.clear();
  unknown_ = true;
  verdict_->setText(tr("Solving…"));
  if (framed_) settle_.start();
}

void SolverPanel::launch() {
  if (search_) {
    searchWanted_ = true;  // the running one was cancelled and is ending
    return;
  }
  ++searchesStarted_;
  searching_ = VerdictKey(window_->model());
  search_ = std::make_unique<Search>();
  Search* own = search_.get();
  // The only work on the window's thread: the copy of the table.
  auto table = std::make_shared<const Model>(window_->model());
  own->thread = std::thread([this, own, table] {
    RunInBackground();
    SolverLimits limits;
    limits.timeLimitMs = 0;  // a search kept waiting by a busy machine costs nothing
    limits.cpuTimeLimitMs = kCpuTimeLimitMs;
    limits.maxMemoryBytes = kMemoryBytes;
    limits.threads = 1;
    limits.cancel = &own->cancel;
    SolverLesson lesson = StudyResult(*table, Solve(*table, limits));
    // The search's tables go back to the system, not only to the allocator.
    malloc_trim(0);
    QMetaObject::invokeMethod(
        this, [this, lesson = std::move(lesson)] { finished(lesson); }, Qt::QueuedConnection);
  });
}

void SolverPanel::finished(const SolverLesson& lesson) {
  search_->thread.join();  // its last act was to post this
  search_.reset();
  // Whatever table it searched, what it found stays true.
  known_.Learn(lesson);
  if (playingDemo_ || !demo_.empty()) return;
  if (const auto known = known_.Find(window_->model())) {
    settle_.stop();
    searchWanted_ = false;
    show(*known);
  } else if (searchWanted_) {
    searchWanted_ = false;
    launch();
  }
}

void SolverPanel::show(const KnownVerdict& known) {
  unknown_ = false;
  line_.clear();
  switch (known.verdict) {
    case SolverVerdict::Winnable:
      verdict_->setText(tr("Winnable"));
      line_ = known.line;
      break;
    case SolverVerdict::CannotBeWon:
      verdict_->setText(tr("Cannot be won from here"));
      break;
    case SolverVerdict::GaveUp:
    case SolverVerdict::Cancelled:
      verdict_->setText(tr("Solver gave up"));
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
  demoTimer_.start();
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
    settled();
    return;
  }
  const SolverMove move = demo_[demoNext_++];
  bool played = false;
  playingDemo_ = true;
  window_->play([&](Model& m, Screen& screen) { played = PlaySolverMove(m, screen, move); });
  playingDemo_ = false;
  if (!played) {
    stopDemo();
    settled();
  }
}

bool SolverPanel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (!framed_ && type == QEvent::Paint && watched == &window_->view()) {
    framed_ = true;
    window_->view().removeEventFilter(this);
    if (unknown_) settle_.start();
    return false;
  }
  if (!demo_.empty() && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress)) {
    stopDemo();
    settled();
    return true;  // the click or key only stops the demo
  }
  return QObject::eventFilter(watched, event);
}
