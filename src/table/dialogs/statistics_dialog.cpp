#include "table/dialogs/statistics_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "games/game_entries.h"

namespace {

const char* const kColumns[] = {QT_TRANSLATE_NOOP("StatisticsDialog", "Played"),
                                QT_TRANSLATE_NOOP("StatisticsDialog", "Won"),
                                QT_TRANSLATE_NOOP("StatisticsDialog", "Win rate"),
                                QT_TRANSLATE_NOOP("StatisticsDialog", "Streak"),
                                QT_TRANSLATE_NOOP("StatisticsDialog", "Best streak"),
                                QT_TRANSLATE_NOOP("StatisticsDialog", "Fewest moves")};

QTableWidgetItem* Figure(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

// "–" where a figure means nothing yet: no rate before a game, no fewest moves before a win.
QString OrDash(bool known, const QString& text) { return known ? text : QStringLiteral("\u2013"); }

}  // namespace

StatisticsDialog::StatisticsDialog(const Statistics& s, std::function<void()> reset,
                                   QWidget* parent)
    : QDialog(parent),
      statistics_(s),
      reset_(std::move(reset)),
      table_(new QTableWidget(static_cast<int>(s.size()), std::size(kColumns), this)) {
  setObjectName("StatisticsDialog");
  setWindowTitle(tr("Statistics"));
  table_->setObjectName("StatisticsTable");
  QStringList columns;
  for (const char* c : kColumns) columns << tr(c);
  table_->setHorizontalHeaderLabels(columns);
  QStringList rows;
  for (const GameEntry& e : kGameEntries) rows << e.PlainName;
  table_->setVerticalHeaderLabels(rows);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setFocusPolicy(Qt::NoFocus);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* resetButton = buttons->addButton(tr("Reset"), QDialogButtonBox::ResetRole);
  resetButton->setObjectName("ResetStatistics");
  connect(resetButton, &QPushButton::clicked, this, &StatisticsDialog::askToReset);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  showFigures(s);
  // The whole table in view, without scroll bars.
  table_->resizeColumnsToContents();
  table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setMinimumWidth(table_->verticalHeader()->sizeHint().width() +
                          table_->horizontalHeader()->length() + 2 * table_->frameWidth());
}

void StatisticsDialog::showFigures(const Statistics& s) {
  for (int row = 0; row < static_cast<int>(s.size()); ++row) {
    const EntryStatistics& e = s[row];
    const QString rate = e.Played > 0 ? tr("%1 %").arg(int64_t{e.Won} * 100 / e.Played) : "";
    const QString cells[] = {
        QString::number(e.Played),     QString::number(e.Won),
        OrDash(e.Played > 0, rate),    QString::number(e.CurrentStreak),
        QString::number(e.BestStreak), OrDash(e.Won > 0, QString::number(e.FewestMoves))};
    for (int col = 0; col < static_cast<int>(std::size(cells)); ++col) {
      table_->setItem(row, col, Figure(cells[col]));
    }
  }
}

void StatisticsDialog::askToReset() {
  QMessageBox ask(QMessageBox::Question, tr("Statistics"),
                  tr("Set the statistics of every game back to zero?"),
                  QMessageBox::Yes | QMessageBox::No, this);
  ask.setObjectName("ConfirmReset");
  ask.setDefaultButton(QMessageBox::No);
  if (ask.exec() != QMessageBox::Yes) return;
  reset_();
  showFigures(statistics_);
}
