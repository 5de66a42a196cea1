// The status bar below the table: the cards still to come on the left, then the win message
// while the table is won. What is added to the bar's right (a permanent widget) keeps its room.
#pragma once

#include "model/model.h"

class QLabel;
class QStatusBar;

class StatusLine {
 public:
  explicit StatusLine(QStatusBar* bar);

  // Shows the counts of the table and, when it is won, the win message.
  void show(const Model& m);

  const QLabel& counts() const { return *counts_; }
  const QLabel& message() const { return *message_; }

 private:
  QLabel* counts_;
  QLabel* message_;
};
