#include "table/main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QToolButton>

#include "engine/history.h"
#include "engine/mouse.h"
#include "games/new_game.h"
#include "state/state_file.h"
#include "table/solver_panel.h"
#include "table/startup_probe.h"
#include "table/table_view.h"

namespace {

// Captions come from the model; a '&' there is text, not a keyboard mnemonic.
QString Caption(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
      .replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

TForm1::TForm1(Pace pace, std::optional<std::filesystem::path> stateFile, QWidget* parent)
    : QMainWindow(parent), stateFile_(std::move(stateFile)), view_(new TableView(m_, pace, this)) {
  setObjectName("Form1");
  setWindowTitle("Ziduzezov 1.1");
  // No menu of tool bars to hide: the table's coordinates rely on the tool bar being there.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setCentralWidget(view_);
  buildMainMenu();
  buildToolBar();
  new SolverPanel(this);  // after the menu: it adds to the Game menu
  connect(view_, &TableView::tableChanged, this, &TForm1::viewChanged);
  WatchStartup(this, view_);
}

void TForm1::play(const std::function<void(Model&, Screen&)>& handler) {
  if (m_.DragCard != 0) return;
  handler(m_, view_->screen());
  view_->repaintChanges();
  showChrome();
  emit tableSettled();
}

void TForm1::viewChanged() {
  showChrome();
  if (m_.DragCard == 0) emit tableSettled();
}

void TForm1::showChrome() {
  titlos_->setText(Caption(m_.TitleText));
  deal_->setText(Caption(m_.DealCaption));
  deal_->setVisible(m_.DealVisible);
  autoplay_->setChecked(m_.AutoplayOn);
  fanariAutoplay_->setIcon((m_.AutoplayOn ? fanariGreen_ : fanariRed_)->icon());
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow(m_, view_->screen(),
           [this](Model& m) { return stateFile_.has_value() && LoadState(m, *stateFile_); });
  view_->repaintChanges();
  showChrome();
  emit tableSettled();
}

bool TForm1::FormClose() {
  // No drag is in progress in a saved table: a lifted run is released where it is (dropped or
  // sent back), a pending stock press is forgotten, a peek ends.
  if (m_.DragCard > 0) CardMouseUp(m_, view_->screen());
  m_.DragCard = 0;
  m_.Sprites[DragSprite].Visible = false;
  view_->repaintChanges();
  if (!stateFile_) return true;
  const std::string error = SaveState(m_, *stateFile_);
  if (error.empty()) return true;
  QMessageBox::critical(this, windowTitle(), QString::fromStdString(error));
  return false;
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (FormClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // FormKeyDown: Backspace undoes whatever modifiers are held; other keys do nothing here.
  if (event->key() == Qt::Key_Backspace) {
    play(UndoMove);
    return;
  }
  QMainWindow::keyPressEvent(event);
}
