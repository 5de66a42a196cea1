// The status bar below the table: the cards still to come on the left, then the win message
// while the table is won. What is added to the bar's right (a permanent widget) keeps its room.
#pragma once

#include <QString>

#include "model/model.h"

class QLabel;
class QStatusBar;

// "Stock 21   Reserve 13", "Reserve 40, 4 deals left": the cards still to come, in the
// player's language.
QString TableCountsText(const Model& m);

// "Won in 87 moves — Sol 3 # 4711": the moves as the title counts them, the entry's own name
// and the game number.
QString WinMessage(const Model& m);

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
