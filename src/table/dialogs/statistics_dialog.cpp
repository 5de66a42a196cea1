/*
 * Shows two tables of the same shape, a row for each entry and a column for each figure. The
 * constructor builds them, fills them and only then fits their size, which depends on the
 * contents. The statistics are held by reference: after a reset the dialog reads the same object
 * again, so the callback has to change that object, and it must outlive the dialog.
 */
#include "table/dialogs/statistics_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "games/game_entries.h"

namespace {

// The order is that of the cells in ShowTable; a column added here needs its cell there at the
// same place.
const char* const kColumns[] = {QT_TRANSLATE_NOOP("StatisticsDialog", "Played"),
                                QT_TRANSLATE_NOOP("StatisticsDialog", "Won"),
                                QT_TRANSLATE_NOOP("StatisticsDialog", "Win rate"),
                                QT_TRANSLATE_NOOP("StatisticsDialog", "Streak"),
                                QT_TRANSLATE_NOOP("StatisticsDialog", "Best streak"),
                                QT_TRANSLATE_NOOP("StatisticsDialog", "Fewest moves")};

QTableWidgetItem* Figure(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Enabled alone draws the figure normally but lets it be neither edited nor selected.
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

// "–" where a figure means nothing yet: no rate before a game, no fewest moves before a win.
QString OrDash(bool known, const QString& text) { return known ? text : QStringLiteral("\u2013"); }

// A table of the seventeen entries' figures, the whole of it in view without scroll bars.
QTableWidget* FiguresTable(const QString& name, QWidget* parent) {
  // The rows come from kGameEntries while ShowTable fills them by index in the statistics, so both
  // must keep the same order and size.
  auto* table = new QTableWidget(static_cast<int>(kGameEntries.size()),
                                 static_cast<int>(std::size(kColumns)), parent);
  table->setObjectName(name);
  QStringList columns;
  for (const char* c : kColumns) columns << QCoreApplication::translate("StatisticsDialog", c);
  table->setHorizontalHeaderLabels(columns);
  QStringList rows;
  for (const GameEntry& e : kGameEntries) rows << e.PlainName;
  table->setVerticalHeaderLabels(rows);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  return table;
}

// Call it once the cells are filled, since the column widths are taken from them. The minimum
// width is the row header, the columns and both frame edges, as there is no scroll bar to reach
// anything cut off.
void FitTable(QTableWidget* table) {
  table->resizeColumnsToContents();
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setMinimumWidth(table->verticalHeader()->sizeHint().width() +
                         table->horizontalHeader()->length() + 2 * table->frameWidth());
}

void ShowTable(QTableWidget* table, const Statistics& s) {
  for (int row = 0; row < static_cast<int>(s.size()); ++row) {
    const EntryStatistics& e = s[row];
    // The test is needed here as well as in OrDash, whose text is worked out before the call:
    // without it, no games would mean a division by zero. The product is made in 64 bits and the
    // division rounds down, so 2 won of 3 gives 200 / 3 = 66.
    const QString rate = e.Played > 0 ? QCoreApplication::translate("StatisticsDialog", "%1 %").arg(int64_t{e.Won} * 100 / e.Played) : "";
    const QString cells[] = {
        QString::number(e.Played),     QString::number(e.Won),
        OrDash(e.Played > 0, rate),    QString::number(e.CurrentStreak),
        QString::number(e.BestStreak), OrDash(e.Won > 0, QString::number(e.FewestMoves))};
    for (int col = 0; col < static_cast<int>(std::size(cells)); ++col) {
      // The table owns its items and deletes the one it replaces, so filling it again leaks
      // nothing.
      table->setItem(row, col, Figure(cells[col]));
    }
  }
}

}  // namespace

StatisticsDialog::StatisticsDialog(const DealStatistics& s, std::function<void()> reset,
                                   QWidget* parent)
    : QDialog(parent),
      statistics_(s),
      reset_(std::move(reset)),
      anyDeal_(FiguresTable("StatisticsTable", this)),
      winnable_(FiguresTable("WinnableStatisticsTable", this)) {
  setObjectName("StatisticsDialog");
  setWindowTitle(tr("Statistics"));
  auto* sets = new QTabWidget(this);
  sets->setObjectName("StatisticsSets");
  // The tables were created as children of the dialog; addTab hands them to the tab widget.
  sets->addTab(anyDeal_, tr("Any deal"));
  sets->addTab(winnable_, tr("Winnable deals"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* resetButton = buttons->addButton(tr("Reset"), QDialogButtonBox::ResetRole);
  resetButton->setObjectName("ResetStatistics");
  connect(resetButton, &QPushButton::clicked, this, &StatisticsDialog::askToReset);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sets);
  layout->addWidget(buttons);
  showFigures(s);
  FitTable(anyDeal_);
  FitTable(winnable_);
}

void StatisticsDialog::showFigures(const DealStatistics& s) {
  ShowTable(anyDeal_, s.AnyDeal);
  ShowTable(winnable_, s.Winnable);
}

void StatisticsDialog::askToReset() {
  QMessageBox ask(QMessageBox::Question, tr("Statistics"),
                  tr("Set the statistics of every game back to zero?"),
                  QMessageBox::Yes | QMessageBox::No, this);
  ask.setObjectName("ConfirmReset");
  // Enter pressed by habit keeps the figures.
  ask.setDefaultButton(QMessageBox::No);
  if (ask.exec() != QMessageBox::Yes) return;
  // Calling an empty std::function throws, so the constructor must be given a real one.
  reset_();
  showFigures(statistics_);
}
