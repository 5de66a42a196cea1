// The verdicts of game numbers asked about in Select Game: each is found off the window's thread
// at the idle priority (a newer question stops the older search) and remembered for the run.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "deals/deal_rating.h"

class DealVerdicts : public QObject {
  Q_OBJECT

 public:
  explicit DealVerdicts(VetNumber vet, QObject* parent = nullptr);
  ~DealVerdicts() override;

  void setVet(VetNumber vet) { vet_ = std::move(vet); }

  // Finds the verdict of number in the entry at `entry` of kGameEntries; one known already is
  // sent at once (through the event loop, as every verdict is).
  void ask(int entry, int32_t number);

 signals:
  void known(int entry, int32_t number, DealVerdict verdict);

 private:
  struct Search {
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    std::thread thread;
  };
  void joinEnded();

  VetNumber vet_;
  std::map<std::pair<int, int32_t>, DealVerdict> decided_;
  std::vector<std::unique_ptr<Search>> searches_;  // the newest last; older ones stopped
};
