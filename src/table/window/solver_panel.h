// The solver in the window: once the window has shown its first frame and each gesture has
// settled, the verdict of the table is shown in the status bar, known at once for a table met
// before or along the winning line, else searched for in a thread of its own on a copy of the
// table, at background priority, one search at a time. Game > "Winning Move" shows the next move
// of the winning line, Game > "Demo" plays the line to the end, stopped by any click or key.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "solver/known_verdicts.h"
#include "solver/solver.h"

class QLabel;
class TForm1;

class SolverPanel : public QObject {
  Q_OBJECT

 public:
  // What one search in the window may take: it is a game's background thought.
  static constexpr int64_t kCpuTimeLimitMs = 3000;
  static constexpr std::size_t kMemoryBytes = std::size_t{128} << 20;
  // How long a table stays unchanged before it is searched: quick undos search nothing.
  static constexpr int kSettleMs = 150;

  explicit SolverPanel(TForm1* window);
  ~SolverPanel() override;

  // The line found for the table as it is now (empty while searching or when none).
  const std::vector<SolverMove>& line() const { return line_; }
  // How many searches were started (a table whose verdict is known starts none).
  int searchesStarted() const { return searchesStarted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Search {
    std::atomic<bool> cancel{false};
    std::thread thread;
  };

  // A gesture settled: the known verdict, or a search once the table has stayed so.
  void settled();
  void launch();
  void finished(const SolverLesson& lesson);
  void show(const KnownVerdict& known);
  void showWinningMove();
  void startDemo();
  void stopDemo();
  void demoStep();

  TForm1* window_;
  QLabel* verdict_;
  KnownVerdicts known_;
  std::unique_ptr<Search> search_;  // the one running, if any
  std::string searching_;           // the verdict key of its table
  bool searchWanted_ = false;       // the table on show waits for the running search to end
  bool framed_ = false;             // the window has painted its first frame
  bool unknown_ = false;            // the table on show has no verdict yet
  QTimer settle_;
  int searchesStarted_ = 0;
  std::vector<SolverMove> line_;
  std::vector<SolverMove> demo_;  // what is left of the line Demo plays
  std::size_t demoNext_ = 0;
  bool playingDemo_ = false;  // a Demo move is on the table: its settling starts no search
  QTimer demoTimer_;
};
