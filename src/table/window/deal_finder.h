// The background search for winnable deals: while winnable deals are asked for, one thread at the
// lowest priority keeps a few proven numbers ready per entry and level (the entry being played
// first), in the vetted-deals file of the state directory so that they survive a restart. It
// rests when its stock is full, stops its search while a card is held or an animation runs, and
// ends at once with the window.
#pragma once

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "deals/deal_rating.h"
#include "deals/vetted_deals.h"

class DealFinder : public QObject {
  Q_OBJECT

 public:
  // file: where the stock is kept; none keeps it in memory only.
  DealFinder(std::optional<std::filesystem::path> file, VetNumber vet, QObject* parent = nullptr);
  ~DealFinder() override;

  // Vets the numbers with `vet` from the next one on.
  void setVet(VetNumber vet);
  // Searching for numbers of that difficulty, or not at all.
  void setWanted(bool active, Difficulty difficulty);
  // The entry on the table, or the one a deal is awaited for: its stock is filled first (a
  // search for another entry is stopped and tried again later).
  void setEntry(int entry);
  // While paused no search runs; one under way is stopped and its number tried again later.
  void setPaused(bool paused);

  // A proven number of entry at the difficulty other than `except`, taken from the stock.
  std::optional<int32_t> take(int entry, Difficulty difficulty, int32_t except);
  // What the stock knows of a number: its level when it holds it.
  std::optional<DealLevel> levelOf(int entry, int32_t number) const;
  int ready(int entry, Difficulty difficulty) const;

 signals:
  // A number of entry was proven and kept (sent to the window's thread).
  void found(int entry);

 private:
  void run();
  // The entry whose stock to fill next, or -1 when nothing is to be done.
  int nextEntry() const;
  int32_t candidate(int entry);
  void save(const VettedDeals& stock);

  std::optional<std::filesystem::path> file_;
  VetNumber vet_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  VettedDeals stock_;
  bool active_ = false;
  Difficulty difficulty_ = Difficulty::Any;
  int entry_ = -1;
  int searching_ = -1;  // the entry of the search under way
  bool paused_ = false;
  bool ending_ = false;
  int32_t retry_ = 0;  // a number whose search a pause stopped
  int retryEntry_ = -1;
  std::mt19937 draw_;
  std::atomic<bool> stop_{false};  // stops the search under way
  std::thread thread_;
};
