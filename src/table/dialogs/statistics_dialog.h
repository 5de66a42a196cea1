// Game > Statistics: the figures of all seventeen entries in one table, and Reset (after a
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
  StatisticsDialog(const Statistics& s, std::function<void()> reset, QWidget* parent = nullptr);

  // Shows s in the table.
  void showFigures(const Statistics& s);

  // The Reset button: asks first, resets on yes.
  void askToReset();

 private:
  const Statistics& statistics_;
  std::function<void()> reset_;
  QTableWidget* table_;
};
