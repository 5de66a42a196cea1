// The kind of deal New Game and the game entries deal (Settings: "Any deal", "Winnable deals
// only", and a difficulty), remembered as Deals/Kind and Deals/Difficulty. With winnable deals
// only, numbers come from the background finder; when none is ready yet the status bar says a
// winnable deal is being found, the table stays playable, and the deal comes once a number is
// proven, unless another command came first.
#pragma once

#include <QObject>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "deals/deal_level.h"
#include "table/dialogs/deal_verdicts.h"
#include "table/window/deal_finder.h"

class QAction;
class QMenu;
class TForm1;
struct GameEntry;

class DealChooser : public QObject {
  Q_OBJECT

 public:
  // Adds the items to the Settings menu; the finder keeps its stock in `file` (none: in memory).
  DealChooser(TForm1* window, QMenu* settings, std::optional<std::filesystem::path> file,
              VetNumber vet = VetInBackground);

  // Vets numbers (for New Game and for Select Game's verdicts) with `vet` from now on: a test's
  // own.
  void useVet(const VetNumber& vet);

  // Reads the stored choice (a damaged or missing one means "Any deal") and stores each later
  // choice. Without this call nothing is read or stored.
  void useSettings();

  void choose(DealKind kind, Difficulty difficulty);
  DealKind kind() const { return kind_; }
  Difficulty difficulty() const { return difficulty_; }

  // New Game (entry: the game on the table) and the game entries: a fresh deal of the kind
  // chosen.
  void deal(const GameEntry& entry);
  // Whether a deal is awaited from the finder.
  bool waiting() const { return waitingEntry_ >= 0; }

  DealFinder& finder() { return *finder_; }
  // The verdicts Select Game shows.
  DealVerdicts& verdicts() { return *verdicts_; }

 signals:
  // A proven winnable number is about to be dealt (the statistics count its games apart).
  void dealingWinnable(int entry, int32_t number);

 private:
  void dealNumber(const GameEntry& entry, int32_t number);
  void found(int entry);
  void stopWaiting();
  void showChoice();

  TForm1* window_;
  DealFinder* finder_;
  DealVerdicts* verdicts_;
  DealKind kind_ = DealKind::Any;
  Difficulty difficulty_ = Difficulty::Any;
  bool useSettings_ = false;
  int waitingEntry_ = -1;
  bool dealing_ = false;  // our own deal is under way: it does not cancel the wait
  QAction* anyDeal_ = nullptr;
  QAction* winnableOnly_ = nullptr;
  QAction* levels_[4] = {};
};
