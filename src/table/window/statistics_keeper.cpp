#include "table/window/statistics_keeper.h"

#include <QStatusBar>
#include <QWidget>

#include "table/dialogs/statistics_dialog.h"
#include "table/platform/table_writer.h"
#include "table/view/celebration.h"
#include "table/view/table_view.h"

namespace {
constexpr int kErrorShownMs = 10000;
}

StatisticsKeeper::StatisticsKeeper(const Model& m, TableView* table, QStatusBar* bar,
                                   std::optional<std::filesystem::path> file, QWidget* parent)
    : QObject(parent),
      m_(m),
      bar_(bar),
      file_(std::move(file)),
      status_(bar),
      celebration_(new Celebration(table)) {
  if (!file_) return;
  LoadDealStatistics(*file_, stats_);
  writer_ = new TableWriter(*file_, {}, this);
  // Shown for a while in the bar rather than in a box: play goes on, and the next change
  // tries again.
  connect(writer_, &TableWriter::failing, this,
          [this](const QString& error) { bar_->showMessage(error, kErrorShownMs); });
}

StatisticsKeeper::~StatisticsKeeper() { settle(); }

void StatisticsKeeper::settle() {
  if (writer_ != nullptr) writer_->settle();
}

void StatisticsKeeper::tableSettled() {
  const CountResult counted = CountSettledTable(game_, stats_, m_);
  if (counted.Changed) save();
  status_.show(m_);
  if (counted.JustWon) celebration_->start(m_);
}

void StatisticsKeeper::save() {
  if (writer_ != nullptr) writer_->save(EncodeDealStatistics(stats_));
}

void StatisticsKeeper::reset() {
  // The game in play is not counted again; should it be won, the win counts it as played.
  stats_.AnyDeal = Statistics{};
  stats_.Winnable = Statistics{};
  save();
}

void StatisticsKeeper::dealingWinnable(int entry, int32_t number) {
  if (stats_.WinnableEntry == entry && stats_.WinnableNumber == number) return;
  stats_.WinnableEntry = entry;
  stats_.WinnableNumber = number;
  save();
}

void StatisticsKeeper::showStatistics() {
  auto* dialog = new StatisticsDialog(
      stats_, [this] { reset(); }, bar_->window());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}
