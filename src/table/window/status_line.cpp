#include "table/window/status_line.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>

#include "games/game_entries.h"
#include "games/won.h"
#include "state/counting.h"
#include "state/status_text.h"

namespace {

// The texts of this file, in the player's language.
struct StatusLineText {
  Q_DECLARE_TR_FUNCTIONS(StatusLine)
};

}  // namespace

QString TableCountsText(const Model& m) {
  QStringList items;
  for (const StockCount& c : TableCounts(m)) {
    switch (c.What) {
      case StockCount::Kind::Stock:
        items << StatusLineText::tr("Stock %1").arg(c.Cards);
        break;
      case StockCount::Kind::Reserve:
        items << StatusLineText::tr("Reserve %1").arg(c.Cards);
        break;
      case StockCount::Kind::DealReserve:
        items
            << StatusLineText::tr("Reserve %1, %n deal(s) left", nullptr, c.DealsLeft).arg(c.Cards);
        break;
    }
  }
  return items.join(QStringLiteral("   "));
}

QString WinMessage(const Model& m) {
  const int entry = EntryIndex(m.GameKind, m.GameVariant);
  // The entry's name is the game's own and is never translated.
  const QString name = entry >= 0 ? QString::fromUtf8(kGameEntries[entry].PlainName) : QString();
  return (entry >= 0 ? StatusLineText::tr("Won in %n move(s) \u2014 %1 # %2", nullptr, MovesOf(m))
                           .arg(name)
                     : StatusLineText::tr("Won in %n move(s) # %1", nullptr, MovesOf(m)))
      .arg(m.GameNumber);
}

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
  counts_->setText(TableCountsText(m));
  message_->setText(GameIsWon(m) ? WinMessage(m) : QString());
}
