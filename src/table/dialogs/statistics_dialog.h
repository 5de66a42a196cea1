// Game > Statistics: the figures of all seventeen entries, in two tables (games of any deal, and
// games dealt as proven winnable, whose win rates mean something else), and Reset (after a
// confirmation) to start counting over.
#pragma once

#include <QDialog>
#include <functional>

#include "state/statistics.h"

class QTableWidget;

class StatisticsDialog : public QDialog {
  Q_OBJECT

 public:
  // reset: sets every figure to zero (and writes them); the dialog then shows the new figures.
  StatisticsDialog(const DealStatistics& s, std::function<void()> reset, QWidget* parent = nullptr);

  // Shows s in the tables.
  void showFigures(const DealStatistics& s);

  // The Reset button: asks first, resets on yes.
  void askToReset();

 private:
  const DealStatistics& statistics_;
  std::function<void()> reset_;
  QTableWidget* anyDeal_;
  QTableWidget* winnable_;
};
