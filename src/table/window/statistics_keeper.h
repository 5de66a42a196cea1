// Watches the table at rest: counts the statistics by the counting rules, writes them when they
// change, keeps the status bar up to date and starts the celebration of a win.
#pragma once

#include <QObject>
#include <filesystem>
#include <optional>

#include "model/model.h"
#include "state/counting.h"
#include "state/statistics.h"
#include "table/window/status_line.h"

class Celebration;
class QStatusBar;
class QWidget;
class TableWriter;
class TableView;

class StatisticsKeeper : public QObject {
  Q_OBJECT

 public:
  // file: where the statistics are kept; none keeps them in memory only (the tests' default).
  // The file is read here; a damaged one is kept aside and counting starts over.
  StatisticsKeeper(const Model& m, TableView* table, QStatusBar* bar,
                   std::optional<std::filesystem::path> file, QWidget* parent);
  ~StatisticsKeeper() override;

  // After every command, gesture and the start: count, write, show.
  void tableSettled();
  // Game > Statistics: the dialog, not modal to the game's input beyond its own window.
  void showStatistics();
  // Every figure to zero, written at once.
  void reset();
  // Returns once the figures handed to the writer are on disk (or failed to get there).
  void settle();

  // The figures of any deal, and of deals made as proven winnable.
  const Statistics& statistics() const { return stats_.AnyDeal; }
  const Statistics& winnableStatistics() const { return stats_.Winnable; }
  // The next game of entry with number is dealt as proven winnable: counted apart.
  void dealingWinnable(int entry, int32_t number);
  Celebration& celebration() { return *celebration_; }
  const StatusLine& statusLine() const { return status_; }

 private:
  void save();

  const Model& m_;
  QStatusBar* bar_;
  std::optional<std::filesystem::path> file_;
  TableWriter* writer_ = nullptr;  // writes off the window's thread: a move never waits on it
  DealStatistics stats_{};
  GameInPlay game_;
  StatusLine status_;
  Celebration* celebration_;
};
