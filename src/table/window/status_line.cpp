#include "table/window/status_line.h"

#include <QLabel>
#include <QStatusBar>

#include "games/won.h"
#include "state/status_text.h"

StatusLine::StatusLine(QStatusBar* bar) : counts_(new QLabel(bar)), message_(new QLabel(bar)) {
  counts_->setObjectName("StatusCounts");
  message_->setObjectName("StatusWin");
  QFont bold = message_->font();
  bold.setBold(true);
  message_->setFont(bold);
  // The labels take their width and no more: the rest of the bar is left to what follows.
  bar->addWidget(counts_);
  bar->addWidget(message_);
}

void StatusLine::show(const Model& m) {
  counts_->setText(QString::fromStdString(TableCounts(m)));
  message_->setText(GameIsWon(m) ? QString::fromStdString(WinMessage(m)) : QString());
}
