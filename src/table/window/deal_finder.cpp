/*
 * Runs one thread that draws random deal numbers, has the vet function judge them and adds the
 * proven ones to a stock per entry and level, from which take removes them. The shared state is
 * guarded by mutex_, which is released during vetting and saving so that callers need not wait for
 * a search. The setters wake the thread and, where the search under way is no longer wanted, raise
 * stop_, which the vet function receives.
 */
#include "table/window/deal_finder.h"

#include <QMetaObject>
#include <algorithm>
#include <chrono>

#include "games/generator.h"
#include "table/platform/idle_priority.h"

DealFinder::DealFinder(std::optional<std::filesystem::path> file, VetNumber vet, QObject* parent)
    : QObject(parent),
      file_(std::move(file)),
      vet_(std::move(vet)),
      draw_(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {
  if (file_) stock_ = LoadVettedDeals(*file_);
  // Started last, when the stock is loaded and the other members are ready for run to use.
  thread_ = std::thread([this] { run(); });
}

DealFinder::~DealFinder() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  // Raised after ending_: run clears stop_ only under the lock and after checking ending_, so
  // nothing can clear it again now.
  stop_ = true;
  wake_.notify_all();
  thread_.join();
}

void DealFinder::setVet(VetNumber vet) {
  std::lock_guard lock(mutex_);
  vet_ = std::move(vet);
}

void DealFinder::setWanted(bool active, Difficulty difficulty) {
  std::lock_guard lock(mutex_);
  if (active_ == active && difficulty_ == difficulty) return;
  active_ = active;
  difficulty_ = difficulty;
  // A change of difficulty alone lets the search finish, as its number is kept at whatever level
  // it proves to have.
  if (!active) stop_ = true;
  wake_.notify_all();
}

void DealFinder::setEntry(int entry) {
  std::lock_guard lock(mutex_);
  if (entry_ == entry) return;
  entry_ = entry;
  // Stopping pays only if the new entry has room; with its stock full, nextEntry would turn to
  // other entries anyway.
  if (searching_ >= 0 && searching_ != entry && entry >= 0 && entry < kGameEntryCount &&
      !stock_.Full(entry, LevelOf(difficulty_))) {
    stop_ = true;
  }
  wake_.notify_all();
}

void DealFinder::setPaused(bool paused) {
  std::lock_guard lock(mutex_);
  if (paused_ == paused) return;
  paused_ = paused;
  if (paused) stop_ = true;
  wake_.notify_all();
}

std::optional<int32_t> DealFinder::take(int entry, Difficulty difficulty, int32_t except) {
  std::optional<int32_t> number;
  VettedDeals copy;
  {
    std::lock_guard lock(mutex_);
    number = stock_.Take(entry, LevelOf(difficulty), except);
    if (!number) return number;
    copy = stock_;
    wake_.notify_all();  // the stock is no longer full
  }
  save(copy);
  return number;
}

std::optional<DealLevel> DealFinder::levelOf(int entry, int32_t number) const {
  std::lock_guard lock(mutex_);
  if (entry < 0 || entry >= kGameEntryCount) return std::nullopt;
  for (int level = 0; level < kDealLevels; ++level) {
    const std::vector<int32_t>& kept = stock_.numbers[entry][level];
    if (std::find(kept.begin(), kept.end(), number) != kept.end()) {
      return static_cast<DealLevel>(level);
    }
  }
  return std::nullopt;
}

int DealFinder::ready(int entry, Difficulty difficulty) const {
  std::lock_guard lock(mutex_);
  return stock_.Ready(entry, LevelOf(difficulty));
}

// Reads shared state without locking, so the caller must hold mutex_.
int DealFinder::nextEntry() const {
  if (!active_ || paused_) return -1;
  const std::optional<DealLevel> level = LevelOf(difficulty_);
  if (entry_ >= 0 && entry_ < kGameEntryCount && !stock_.Full(entry_, level)) return entry_;
  for (int entry = 0; entry < kGameEntryCount; ++entry) {
    if (!stock_.Full(entry, level)) return entry;
  }
  return -1;
}

int32_t DealFinder::candidate(int entry) {
  // 0 stands for no retry, since drawn numbers start at 1. A retry for another entry stays put
  // until that entry is searched again.
  if (retry_ != 0 && retryEntry_ == entry) return std::exchange(retry_, 0);
  std::uniform_int_distribution<int32_t> numbers(1, kGameNumberLimit - 1);
  return numbers(draw_);
}

void DealFinder::save(const VettedDeals& stock) {
  if (file_) SaveVettedDeals(stock, *file_);
}

void DealFinder::run() {
  RunAtIdlePriority();
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return ending_ || nextEntry() >= 0; });
    if (ending_) return;
    const int entry = nextEntry();
    const int32_t number = candidate(entry);
    stop_ = false;
    searching_ = entry;
    // Copied under the lock, because setVet may replace vet_ while the search runs without it.
    const VetNumber vet = vet_;
    lock.unlock();
    const DealVerdict verdict = vet(entry, number, stop_);
    lock.lock();
    searching_ = -1;
    if (ending_) return;
    // A number that got its level just as stop_ was raised is still kept. Without a level the stop
    // may have cut the search short, so that proves nothing.
    if (verdict.verdict == SolverVerdict::Cancelled || (stop_ && !verdict.level)) {
      retry_ = number;  // stopped by a pause, not decided: tried again first
      retryEntry_ = entry;
      continue;
    }
    if (!verdict.level || !stock_.Add(entry, *verdict.level, number)) continue;
    const VettedDeals copy = stock_;
    lock.unlock();
    save(copy);
    // Queued, so found is emitted on the thread the finder lives in, and dropped if the finder is
    // destroyed first.
    QMetaObject::invokeMethod(
        this, [this, entry] { emit found(entry); }, Qt::QueuedConnection);
    lock.lock();
  }
}
