#include "table/window/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStatusBar>
#include <QThread>
#include <QToolButton>
#include <iostream>

#include "engine/history.h"
#include "engine/mouse.h"
#include "games/new_game.h"
#include "state/restore_table.h"
#include "state/state_file.h"
#include "state/statistics.h"
#include "table/dialogs/failed_save_box.h"
#include "table/platform/settings.h"
#include "table/platform/startup_probe.h"
#include "table/platform/table_writer.h"
#include "table/view/table_view.h"
#include "table/window/click_to_move_option.h"
#include "table/window/look_settings.h"
#include "table/window/deal_chooser.h"
#include "table/window/plain_names.h"
#include "table/window/solver_panel.h"
#include "table/window/statistics_keeper.h"

namespace {

// Captions come from the model; a '&' there is text, not a keyboard mnemonic.
QString Caption(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
      .replace(QLatin1Char('&'), QLatin1String("&&"));
}

// Ends the program's event loops, nested ones (a dialog) included. Only where some loop runs:
// a call without one would make every later dialog return at once (tests drive the window
// without the program's loop).
void EndEventLoops() {
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace

TForm1::TForm1(Pace pace, std::optional<std::filesystem::path> stateFile, QWidget* parent)
    : QMainWindow(parent), stateFile_(std::move(stateFile)), view_(new TableView(m_, pace, this)) {
  setObjectName("Form1");
  setWindowTitle("Ziduzezov 1.1");
  // No menu of tool bars to hide: the table's coordinates rely on the tool bar being there.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setCentralWidget(view_);
  view_->setFocus();  // the keyboard plays on the table
  buildMainMenu();
  buildToolBar();
  GivePlainNames(*this);
  new SolverPanel(this);  // after the menu: it adds to the Game menu
  connect(view_, &TableView::tableChanged, this, &TForm1::viewChanged);
  std::optional<std::filesystem::path> statisticsFile;
  if (stateFile_ && !stateFile_->empty()) {
    statisticsFile = stateFile_->parent_path() / kStatisticsFileName;
  }
  statistics_ = new StatisticsKeeper(m_, view_, statusBar(), statisticsFile, this);
  connect(this, &TForm1::tableSettled, statistics_, &StatisticsKeeper::tableSettled);
  connect(dealChooser_, &DealChooser::dealingWinnable, statistics_,
          &StatisticsKeeper::dealingWinnable);
  connect(this, &TForm1::tableSettled, view_, &TableView::tableSettled);
  WatchStartup(this, view_);
  m_.DealCaption = "DEAL";  // the DEAL item's own caption until a game sets it
  if (stateFile_) {
    writer_ = new TableWriter(*stateFile_, {}, this);
    connect(this, &TForm1::tableSettled, this, &TForm1::saveAsYouPlay);
    // Said once while saves keep failing, not at every move; each move tries again.
    connect(writer_, &TableWriter::failing, this, [this](const QString& error) {
      std::cerr << "ziduzezov: " << error.toStdString() << " (tried again after each move)\n";
      statusBar()->showMessage(tr("The table is not being saved: %1").arg(error));
    });
    connect(writer_, &TableWriter::recovered, this, [this] { statusBar()->clearMessage(); });
  }
}

std::optional<std::filesystem::path> TForm1::besideStateFile(const char* name) const {
  if (!stateFile_ || stateFile_->empty()) return std::nullopt;
  return stateFile_->parent_path() / name;
}

void TForm1::play(const std::function<void(Model&, Screen&)>& handler, Command command) {
  const CommandGate gate = GateCommand(m_, command, playing_);
  if (gate == CommandGate::Refuse || gate == CommandGate::AfterCommand) return;
  if (gate == CommandGate::EndPressFirst) {
    EndPress(m_, view_->screen());
    view_->repaintChanges();  // not left showing while Select Game asks
  }
  emit commandStarted();
  emit tableBusy();
  ++playing_;
  handler(m_, view_->screen());
  --playing_;
  view_->repaintChanges();
  showChrome();
  emit tableSettled();
  if (closeAfterPlay_ && playing_ == 0) {
    closeAfterPlay_ = false;
    close();
  }
}

void TForm1::saveAsYouPlay() {
  if (m_.DragCard != 0) return;
  // A peek's card is not part of the table: saved, it would stay shown after a restart.
  Sprite& peek = m_.Sprites[DragSprite];
  const bool peeking = peek.Visible;
  peek.Visible = false;
  std::string bytes = EncodeState(m_);
  peek.Visible = peeking;
  writer_->save(std::move(bytes));
}

void TForm1::viewChanged() {
  showChrome();
  if (m_.DragCard == 0) {
    emit tableSettled();
  } else {
    emit tableBusy();
  }
}

void TForm1::showChrome() {
  titlos_->setText(Caption(m_.TitleText));
  deal_->setText("&" + Caption(m_.DealCaption));
  deal_->setVisible(m_.DealVisible);
  autoplay_->setChecked(m_.AutoplayOn);
  fanariAutoplay_->setIcon((m_.AutoplayOn ? fanariGreen_ : fanariRed_)->icon());
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow(m_, view_->screen(), [this](Model& m) {
    return stateFile_.has_value() && RestoreTable(m, *stateFile_, std::cerr);
  });
  view_->repaintChanges();
  showChrome();
  emit tableSettled();
}

bool TForm1::FormClose() {
  const CommandGate gate = GateCommand(m_, Command::Close, playing_);
  if (gate == CommandGate::AfterCommand) {
    closeAfterPlay_ = true;
    return false;
  }
  // No press is under way in a saved table.
  if (gate == CommandGate::EndPressFirst) EndPress(m_, view_->screen());
  view_->repaintChanges();
  if (!stateFile_) return true;
  writer_->settle();  // an older table written after this save would win
  for (;;) {
    const std::string error = SaveState(m_, *stateFile_);
    if (error.empty()) return true;
    if (!endingOnSignal_) {
      const AfterFailedSave choice = AskAfterFailedSave(
          this,
          tr("The table cannot be saved to %1.\n%2")
              .arg(QString::fromStdString(stateFile_->string()), QString::fromStdString(error)));
      if (choice == AfterFailedSave::QuitWithoutSaving) return true;
      if (choice == AfterFailedSave::TryAgain) continue;
      if (!endingOnSignal_) return false;  // Cancel; a signal during the box ends below
    }
    std::cerr << "ziduzezov: " << error << "; ending without saving\n";
    return true;
  }
}

void TForm1::endOnSignal() {
  endingOnSignal_ = true;
  close();  // while a dialog waits, the close comes when it has ended
  EndEventLoops();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!FormClose()) {
    event->ignore();
    return;
  }
  event->accept();
  // The program ends with its window, whatever other window (a tool tip, a box) is still up.
  EndEventLoops();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // FormKeyDown: Backspace undoes whatever modifiers are held; other keys do nothing here.
  if (event->key() == Qt::Key_Backspace) {
    play(UndoMove);
    return;
  }
  QMainWindow::keyPressEvent(event);
}

namespace {
const QString kViewSizeKey = "View/Size";
}  // namespace

void TForm1::useViewSettings() {
  // Anything but the one other value stored (a damaged or foreign file) means the default.
  const QString stored = ReadSetting(kViewSizeKey, QString()).toString();
  chooseViewSize(stored == "actual" ? ViewSize::ActualSize : ViewSize::FitToWindow);
  viewSettings_ = true;  // stored from the next choice on; reading alone writes nothing
  if (auto* clickToMove = findChild<ClickToMoveOption*>()) clickToMove->useSettings();
  if (auto* look = findChild<LookSettings*>()) look->useSettings();
  dealChooser_->useSettings();
}

void TForm1::chooseViewSize(ViewSize size) {
  view_->setViewSize(size);
  (size == ViewSize::FitToWindow ? fitToWindow_ : actualSize_)->setChecked(true);
  if (viewSettings_) {
    WriteSetting(kViewSizeKey, size == ViewSize::FitToWindow ? "fit" : "actual");
  }
}
