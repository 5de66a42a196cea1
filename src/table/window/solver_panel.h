// The solver in the window: after every settled gesture a search runs in a thread of its own on
// a copy of the table (the previous one cancelled), its verdict shown in the status bar; Game >
// "Winning Move" shows the next move of the winning line, Game > "Demo" plays the line to the
// end, stopped by any click or key.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "solver/solver.h"

class QLabel;
class TForm1;

class SolverPanel : public QObject {
  Q_OBJECT

 public:
  explicit SolverPanel(TForm1* window);
  ~SolverPanel() override;

  // The line found for the table as it is now (empty while searching or when none).
  const std::vector<SolverMove>& line() const { return line_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Search {
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};  // set as the thread's last act but one: joining is quick
    std::thread thread;
  };

  // Joins the searches whose threads are ending.
  void joinEnded();

  void start();
  void finished(uint64_t generation, SolverResult result);
  void showWinningMove();
  void startDemo();
  void stopDemo();
  void demoStep();

  TForm1* window_;
  QLabel* verdict_;
  uint64_t generation_ = 0;
  std::vector<std::unique_ptr<Search>> searches_;  // the newest last; older ones cancelled
  std::vector<SolverMove> line_;
  std::vector<SolverMove> demo_;  // what is left of the line Demo plays
  std::size_t demoNext_ = 0;
  bool playingDemo_ = false;  // a Demo move is on the table: its settling starts no search
  QTimer demoTimer_;
};
