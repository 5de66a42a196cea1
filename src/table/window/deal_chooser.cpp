/*
 * Turns a request for a new deal into a plain ChooseGame deal or, with winnable deals chosen, into
 * a number taken from the finder's stock. When the stock has none, waitingEntry_ keeps the entry's
 * index, and the finder's found signal later completes the deal. The window's signals pause the
 * finder while the table is busy, and a command from elsewhere ends the wait.
 */
#include "table/window/deal_chooser.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QStatusBar>

#include "games/menu.h"
#include "table/platform/settings.h"
#include "table/window/main_window.h"

namespace {

const QString kKindKey = "Deals/Kind";
const QString kDifficultyKey = "Deals/Difficulty";
// A word's position is the number of its enum value: "easy" at 1 is written for difficulty 1 and
// read back by indexOf. Reordering a list would change what stored settings mean.
const QStringList kKindWords = {"any", "winnable"};
const QStringList kDifficultyWords = {"any", "easy", "medium", "hard"};

}  // namespace

DealChooser::DealChooser(TForm1* window, QMenu* settings, std::optional<std::filesystem::path> file,
                         VetNumber vet)
    : QObject(window),
      window_(window),
      finder_(new DealFinder(std::move(file), vet, this)),
      verdicts_(new DealVerdicts(vet, this)) {
  if (!settings->isEmpty()) settings->addSeparator();  // apart from the options before
  auto* kinds = new QActionGroup(settings);
  anyDeal_ = settings->addAction(tr("A&ny deal"));
  anyDeal_->setObjectName("AnyDeal1");
  winnableOnly_ = settings->addAction(tr("&Winnable deals only"));
  winnableOnly_->setObjectName("WinnableDealsOnly1");
  for (QAction* action : {anyDeal_, winnableOnly_}) {
    action->setCheckable(true);
    kinds->addAction(action);
  }
  // triggered comes from the user's click and not from setChecked, so showChoice can check items
  // without calling choose again.
  connect(anyDeal_, &QAction::triggered, this, [this] { choose(DealKind::Any, difficulty_); });
  connect(winnableOnly_, &QAction::triggered, this,
          [this] { choose(DealKind::Winnable, difficulty_); });

  QMenu* levels = settings->addMenu(tr("Di&fficulty"));
  levels->setObjectName("Difficulty1");
  auto* levelGroup = new QActionGroup(levels);
  const QString names[] = {tr("&Any"), tr("&Easy"), tr("&Medium"), tr("&Hard")};
  const char* objectNames[] = {"DifficultyAny1", "DifficultyEasy1", "DifficultyMedium1",
                               "DifficultyHard1"};
  for (int i = 0; i < 4; ++i) {
    levels_[i] = levels->addAction(names[i]);
    levels_[i]->setObjectName(objectNames[i]);
    levels_[i]->setCheckable(true);
    levelGroup->addAction(levels_[i]);
    connect(levels_[i], &QAction::triggered, this,
            [this, i] { choose(kind_, static_cast<Difficulty>(i)); });
  }
  showChoice();

  connect(finder_, &DealFinder::found, this, &DealChooser::found);
  connect(window, &TForm1::tableBusy, this, [this] { finder_->setPaused(true); });
  connect(window, &TForm1::commandStarted, this, [this] {
    if (!dealing_) stopWaiting();
  });
  // The entry is set before the pause ends, so the finder's thread wakes to the right one.
  connect(window, &TForm1::tableSettled, this, [this] {
    const Model& m = window_->model();
    // The entry awaited first, else the one on the table.
    finder_->setEntry(waiting() ? waitingEntry_ : EntryIndex(m.GameKind, m.GameVariant));
    finder_->setPaused(false);
  });
}

void DealChooser::useVet(const VetNumber& vet) {
  finder_->setVet(vet);
  verdicts_->setVet(vet);
}

void DealChooser::useSettings() {
  const QString kind = ReadChoice(kKindKey, kKindWords, "any");
  const QString difficulty = ReadChoice(kDifficultyKey, kDifficultyWords, "any");
  choose(static_cast<DealKind>(kKindWords.indexOf(kind)),
         static_cast<Difficulty>(kDifficultyWords.indexOf(difficulty)));
  useSettings_ = true;  // stored from the next choice on; reading alone writes nothing
}

// Changing to Any gives up an awaited deal. A change of difficulty alone keeps the wait, and found
// then asks for the new difficulty.
void DealChooser::choose(DealKind kind, Difficulty difficulty) {
  kind_ = kind;
  difficulty_ = difficulty;
  showChoice();
  finder_->setWanted(kind_ == DealKind::Winnable, difficulty_);
  if (kind_ == DealKind::Any) stopWaiting();
  if (useSettings_) {
    WriteSetting(kKindKey, kKindWords[static_cast<int>(kind_)]);
    WriteSetting(kDifficultyKey, kDifficultyWords[static_cast<int>(difficulty_)]);
  }
}

void DealChooser::showChoice() {
  (kind_ == DealKind::Any ? anyDeal_ : winnableOnly_)->setChecked(true);
  levels_[static_cast<int>(difficulty_)]->setChecked(true);
}

void DealChooser::deal(const GameEntry& entry) {
  const int index = EntryIndex(entry.Kind, entry.Variant);
  if (kind_ == DealKind::Any || index < 0) {
    window_->play([&entry](Model& m, Screen& screen) { ChooseGame(m, screen, entry); },
                  Command::NewDeal);
    return;
  }
  stopWaiting();
  const Model& m = window_->model();
  // For another entry 0 is passed as the number to avoid, which excludes none the finder draws,
  // since those start at 1.
  const bool sameEntry = m.GameKind == entry.Kind && m.GameVariant == entry.Variant;
  // Never the number on the table again.
  const std::optional<int32_t> number =
      finder_->take(index, difficulty_, sameEntry ? m.GameNumber : 0);
  if (number) {
    dealNumber(entry, *number);
    return;
  }
  // Recorded before the finder hears of it, because found ignores numbers of an entry that is not
  // awaited.
  waitingEntry_ = index;
  finder_->setEntry(index);
  window_->statusBar()->showMessage(tr("Finding a winnable deal…"));
}

void DealChooser::dealNumber(const GameEntry& entry, int32_t number) {
  // Sent before the play call, so receivers know the entry and number before the deal is made.
  emit dealingWinnable(EntryIndex(entry.Kind, entry.Variant), number);
  dealing_ = true;
  window_->play(
      [&entry, number](Model& m, Screen& screen) { ChooseGameNumber(m, screen, entry, number); },
      Command::NewDeal);
  dealing_ = false;
}

// Once a wait has ended waitingEntry_ is -1 and matches no entry, so a late signal does nothing. A
// number proven at a level not asked for leaves take empty, and the wait goes on.
void DealChooser::found(int entry) {
  if (entry != waitingEntry_ || kind_ != DealKind::Winnable) return;
  const GameEntry& game = kGameEntries[static_cast<size_t>(entry)];
  const Model& m = window_->model();
  const bool sameEntry = m.GameKind == game.Kind && m.GameVariant == game.Variant;
  const std::optional<int32_t> number =
      finder_->take(entry, difficulty_, sameEntry ? m.GameNumber : 0);
  if (!number) return;
  // Ended here because the commandStarted handler leaves the wait alone while dealing_ is set.
  stopWaiting();
  dealNumber(game, *number);
}

void DealChooser::stopWaiting() {
  // Without a wait the message in the status bar belongs to something else and must stay.
  if (waitingEntry_ < 0) return;
  waitingEntry_ = -1;
  window_->statusBar()->clearMessage();
}
