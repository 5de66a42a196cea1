// The menu bar MainMenu1: the seventeen games, the Game and Help menus, and the DEAL command.
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "engine/autoplay.h"
#include "engine/history.h"
#include "engine/stock.h"
#include "games/menu.h"
#include "table/about_page.h"
#include "table/item_font_menu_bar.h"
#include "table/main_window.h"
#include "table/table_view.h"

// The commands that act on the game go through play, which ignores them while a card is dragged
// and afterwards repaints and calls showChrome. That method uses autoplay_ and deal_ without a
// check, so the menu must be built before it first runs.
void TForm1::buildMainMenu() {
  auto* bar = new ItemFontMenuBar(this);
  setMenuBar(bar);
  bar->setObjectName("MainMenu1");

  QMenu* games = bar->addMenu("Ziduzezov");
  games->setObjectName("SOLITAIRE1");
  for (const GameEntry& entry : kGameEntries) {
    QAction* action = games->addAction(QString::fromLatin1(entry.Caption));
    action->setObjectName(entry.Name);
    // The lambda refers to the element of kGameEntries itself, not to a copy made by the loop, so
    // it stays valid after the loop ends.
    connect(action, &QAction::triggered, this, [this, &entry] {
      play([&entry](Model& m, Screen& screen) { ChooseGame(m, screen, entry); });
    });
  }

  QMenu* game = bar->addMenu("Game");
  game->setObjectName("Game1");
  QAction* select = game->addAction("Select Game");
  select->setObjectName("SelectGame1");
  connect(select, &QAction::triggered, this, [this] {
    // The dialog runs inside play, so the repaint comes after it closes, on Cancel too. No
    // verdicts are passed, so it has no verdict line.
    play([this](Model& m, Screen& screen) { SelectGame(this, m, screen, gameNumbers_); });
  });
  QAction* restart = game->addAction("Restart Game");
  restart->setObjectName("RestartGame1");
  connect(restart, &QAction::triggered, this, [this] { play(RestartGame1Click); });
  autoplay_ = game->addAction("Autoplay");
  autoplay_->setObjectName("Autoplay1");
  autoplay_->setCheckable(true);
  // A click flips the check mark by itself; showChrome then sets it from m_.AutoplayOn, so the
  // model has the last word. setChecked does not emit triggered, so this causes no second call.
  connect(autoplay_, &QAction::triggered, this, [this] { play(Autoplay1Click); });
  QAction* undo = game->addAction("Undo");
  undo->setObjectName("UndoBackspace1");
  // Backspace undoes too, but through keyPressEvent.
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  connect(undo, &QAction::triggered, this, [this] { play(UndoMove); });

  buildViewMenu(bar);

  QMenu* help = bar->addMenu("Help");
  help->setObjectName("Help1");
  QAction* about = help->addAction("About");
  about->setObjectName("About1");
  connect(about, &QAction::triggered, this, [this] { ShowAboutPage(this); });

  // DEAL is a command on the menu bar itself, bold like a default item, shown by Spider and
  // Easthaven only.
  deal_ = bar->addAction("DEAL");
  deal_->setObjectName("DEAL");
  QFont bold = deal_->font();
  bold.setBold(true);
  deal_->setFont(bold);
  // Hidden until showChrome copies the caption and the visibility from the model.
  deal_->setVisible(false);
  connect(deal_, &QAction::triggered, this, [this] { play(DealFromReserve); });
}

// View: the table fitted to the window, or at the game's own size.
void TForm1::buildViewMenu(QMenuBar* bar) {
  viewMenu_ = bar->addMenu("&View");
  viewMenu_->setObjectName("View1");
  auto* sizes = new QActionGroup(viewMenu_);
  // Checking one size unchecks the other, so no code has to clear it.
  sizes->setExclusive(true);
  fitToWindow_ = viewMenu_->addAction("Fit to Window");
  fitToWindow_->setObjectName("FitToWindow1");
  fitToWindow_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_9));
  actualSize_ = viewMenu_->addAction("Actual Size");
  actualSize_->setObjectName("ActualSize1");
  actualSize_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  for (QAction* action : {fitToWindow_, actualSize_}) {
    action->setCheckable(true);
    sizes->addAction(action);
  }
  // This emits toggled but not triggered, so chooseViewSize is not called while the menu is being
  // built.
  actualSize_->setChecked(true);
  connect(fitToWindow_, &QAction::triggered, this,
          [this] { chooseViewSize(ViewSize::FitToWindow); });
  connect(actualSize_, &QAction::triggered, this, [this] { chooseViewSize(ViewSize::ActualSize); });
}
