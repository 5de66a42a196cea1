#include "table/main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QToolButton>

#include "engine/history.h"
#include "games/new_game.h"
#include "table/startup_probe.h"
#include "table/table_view.h"

namespace {

// Captions come from the model; a '&' there is text, not a keyboard mnemonic.
QString Caption(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
      .replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

TForm1::TForm1(Pace pace, QWidget* parent)
    : QMainWindow(parent), view_(new TableView(m_, pace, this)) {
  setObjectName("Form1");
  setWindowTitle("Ziduzezov 1.1");
  // No menu of tool bars to hide: the table's coordinates rely on the tool bar being there.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setCentralWidget(view_);
  buildMainMenu();
  buildToolBar();
  connect(view_, &TableView::tableChanged, this, &TForm1::showChrome);
  WatchStartup(this, view_);
}

void TForm1::play(const std::function<void(Model&, Screen&)>& handler) {
  if (m_.DragCard != 0) return;
  handler(m_, view_->screen());
  view_->repaintChanges();
  showChrome();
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
  // No saved table is read yet: every start deals a new game.
  FormShow(m_, view_->screen(), [](Model&) { return false; });
  view_->repaintChanges();
  showChrome();
}

bool TForm1::FormClose() { return true; }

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
