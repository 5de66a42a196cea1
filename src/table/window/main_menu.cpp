// The menu bar MainMenu1: the seventeen games, the Game, View and Help menus, and the DEAL
// command, with a mnemonic on every menu and item and the keys players know.
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "engine/autoplay.h"
#include "engine/hint.h"
#include "engine/history.h"
#include "engine/stock.h"
#include "games/menu.h"
#include "table/dialogs/about_window.h"
#include "table/dialogs/rules_window.h"
#include "table/view/table_view.h"
#include "table/window/click_to_move_option.h"
#include "table/window/deal_chooser.h"
#include "table/window/full_screen.h"
#include "table/window/item_font_menu_bar.h"
#include "table/window/look_settings.h"
#include "table/window/main_window.h"
#include "table/window/statistics_keeper.h"

namespace {

// The caption with '&' before the first occurrence of the entry's mnemonic letter.
QString EntryText(const GameEntry& entry) {
  QString text = QString::fromLatin1(entry.Caption);
  const qsizetype at = entry.Mnemonic != 0 ? text.indexOf(QLatin1Char(entry.Mnemonic)) : -1;
  if (at >= 0) text.insert(at, QLatin1Char('&'));
  return text;
}

// While a card is held the bar ignores its Alt+letter mnemonics too, as the commands on the
// table do.
class NoMnemonicsWhileACardIsHeld : public QObject {
 public:
  NoMnemonicsWhileACardIsHeld(QObject* bar, std::function<bool()> commandsMayRun)
      : QObject(bar), commandsMayRun_(std::move(commandsMayRun)) {
    bar->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    return (type == QEvent::Shortcut || type == QEvent::KeyPress) && !commandsMayRun_();
  }

 private:
  std::function<bool()> commandsMayRun_;
};

}  // namespace

void TForm1::buildMainMenu() {
  auto* bar = new ItemFontMenuBar(this);
  setMenuBar(bar);
  bar->setObjectName("MainMenu1");
  // Commands that do not go through play() ask the engine as play() does, so a key pressed in
  // the middle of a drag never acts.
  auto commandsMayRun = [this] {
    return GateCommand(m_, Command::Play, playing_) == CommandGate::Run;
  };
  new NoMnemonicsWhileACardIsHeld(bar, commandsMayRun);
  auto unlessCardHeld = [commandsMayRun](std::function<void()> command) {
    return [commandsMayRun, command = std::move(command)] {
      if (commandsMayRun()) command();
    };
  };

  QMenu* games = bar->addMenu(tr("&Ziduzezov"));
  games->setObjectName("SOLITAIRE1");
  auto* dealt = new QActionGroup(games);
  dealt->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  // The entry of the game on the table is checked, whatever dealt or restored it.
  auto markDealtGame = [this, dealt] {
    const GameEntry* playing = FindGameEntry(m_.GameKind, m_.GameVariant);
    for (QAction* action : dealt->actions()) {
      action->setChecked(playing != nullptr && action->objectName() == playing->Name);
    }
  };
  for (const GameEntry& entry : kGameEntries) {
    QAction* action = games->addAction(EntryText(entry));
    action->setObjectName(entry.Name);
    action->setCheckable(true);
    dealt->addAction(action);
    connect(action, &QAction::triggered, this, [this, &entry, markDealtGame] {
      dealChooser_->deal(entry);
      markDealtGame();  // also when play() refused (a command under way)
    });
  }
  connect(this, &TForm1::tableSettled, this, markDealtGame);

  QMenu* game = bar->addMenu(tr("&Game"));
  game->setObjectName("Game1");
  QAction* newGame = game->addAction(tr("&New Game"));
  newGame->setObjectName("NewGame1");
  newGame->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)});
  connect(newGame, &QAction::triggered, this, [this] {
    const GameEntry* entry = FindGameEntry(m_.GameKind, m_.GameVariant);
    if (entry != nullptr) {
      dealChooser_->deal(*entry);
    } else {
      play(New1Click, Command::NewDeal);
    }
  });
  QAction* select = game->addAction(tr("&Select Game"));
  select->setObjectName("SelectGame1");
  select->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  connect(select, &QAction::triggered, this, [this] {
    play(
        [this](Model& m, Screen& screen) {
          SelectGame(this, m, screen, gameNumbers_, &dealChooser_->verdicts());
        },
        Command::NewDeal);
  });
  QAction* restart = game->addAction(tr("&Restart Game"));
  restart->setObjectName("RestartGame1");
  restart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  connect(restart, &QAction::triggered, this,
          [this] { play(RestartGame1Click, Command::NewDeal); });
  autoplay_ = game->addAction(tr("&Autoplay"));
  autoplay_->setObjectName("Autoplay1");
  autoplay_->setCheckable(true);
  autoplay_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  connect(autoplay_, &QAction::triggered, this, [this] {
    play(Autoplay1Click);
    autoplay_->setChecked(m_.AutoplayOn);  // also when a held card made play() refuse
  });
  QAction* undo = game->addAction(tr("&Undo"));
  undo->setObjectName("UndoBackspace1");
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  connect(undo, &QAction::triggered, this, [this] { play(UndoMove); });
  QAction* redo = game->addAction(tr("Re&do"));
  redo->setObjectName("Redo1");
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(redo, &QAction::triggered, this, [this] { play(RedoMove); });
  QAction* nextMove = game->addAction(tr("Next &Move"));
  nextMove->setObjectName("NextMove1");
  nextMove->setShortcut(QKeySequence(Qt::Key_H));
  connect(nextMove, &QAction::triggered, this, [this] { play(NextMove); });
  QAction* statistics = game->addAction(tr("S&tatistics"));
  statistics->setObjectName("Statistics1");
  connect(statistics, &QAction::triggered, this,
          unlessCardHeld([this] { statistics_->showStatistics(); }));
  game->addSeparator();
  QAction* exit = game->addAction(tr("E&xit"));
  exit->setObjectName("Exit1");
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  exit->setMenuRole(QAction::QuitRole);
  // The same close as the Exit button and the window's own close: the table is saved first.
  connect(exit, &QAction::triggered, this, unlessCardHeld([this] { close(); }));

  buildViewMenu(bar);
  AddFullScreenItem(this, commandsMayRun);

  // Settings: the player's options, each remembered in the settings file under a key of its own.
  // Every default is the game as it always was.
  settingsMenu_ = bar->addMenu(tr("&Settings"));
  settingsMenu_->setObjectName("Settings1");
  new ClickToMoveOption(settingsMenu_, view_);
  new LookSettings(this, settingsMenu_);
  dealChooser_ = new DealChooser(this, settingsMenu_, besideStateFile(kVettedDealsFileName));

  QMenu* help = bar->addMenu(tr("&Help"));
  help->setObjectName("Help1");
  QAction* howToPlay = help->addAction(tr("&How to Play"));
  howToPlay->setObjectName("HowToPlay1");
  howToPlay->setShortcut(QKeySequence(Qt::Key_F1));
  connect(howToPlay, &QAction::triggered, this, unlessCardHeld([this] {
            auto* rules = findChild<RulesWindow*>();
            if (rules == nullptr) {
              rules = new RulesWindow(this);
              connect(this, &TForm1::tableSettled, rules,
                      [this, rules] { rules->followGame(m_.GameKind); });
            }
            rules->openOn(m_.GameKind);
          }));
  QAction* about = help->addAction(tr("&About"));
  about->setObjectName("About1");
  connect(about, &QAction::triggered, this,
          unlessCardHeld([this] { ShowAboutWindow(this, m_.VersionText); }));

  // DEAL is a command on the menu bar itself, bold like a default item, shown by Spider and
  // Easthaven only; its key D works only while it is shown.
  deal_ = bar->addAction("&DEAL");
  deal_->setObjectName("DEAL");
  deal_->setShortcut(QKeySequence(Qt::Key_D));
  QFont bold = deal_->font();
  bold.setBold(true);
  deal_->setFont(bold);
  deal_->setVisible(false);
  connect(deal_, &QAction::triggered, this, [this] { play(DealFromReserve); });
}

// View: the table fitted to the window, or at the game's own size.
void TForm1::buildViewMenu(QMenuBar* bar) {
  viewMenu_ = bar->addMenu(tr("&View"));
  viewMenu_->setObjectName("View1");
  auto* sizes = new QActionGroup(viewMenu_);
  sizes->setExclusive(true);
  fitToWindow_ = viewMenu_->addAction(tr("Fit to &Window"));
  fitToWindow_->setObjectName("FitToWindow1");
  fitToWindow_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_9));
  actualSize_ = viewMenu_->addAction(tr("&Actual Size"));
  actualSize_->setObjectName("ActualSize1");
  actualSize_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  for (QAction* action : {fitToWindow_, actualSize_}) {
    action->setCheckable(true);
    sizes->addAction(action);
  }
  actualSize_->setChecked(true);
  connect(fitToWindow_, &QAction::triggered, this,
          [this] { chooseViewSize(ViewSize::FitToWindow); });
  connect(actualSize_, &QAction::triggered, this, [this] { chooseViewSize(ViewSize::ActualSize); });
}
