/*
 * Gives each undecided question a thread of its own, whose verdict comes back through a queued
 * call to be stored and emitted in the object's thread. A worker uses its own Search and a copy of
 * vet_, so the map and the list need no lock. A new question stops the earlier searches but does
 * not wait for those still running.
 */
#include "table/dialogs/deal_verdicts.h"

#include <QMetaObject>

#include "table/platform/idle_priority.h"

DealVerdicts::DealVerdicts(VetNumber vet, QObject* parent)
    : QObject(parent), vet_(std::move(vet)) {}

DealVerdicts::~DealVerdicts() {
  // All are told to stop before the first join, so they wind down side by side.
  for (auto& s : searches_) s->stop = true;
  for (auto& s : searches_) s->thread.join();
}

void DealVerdicts::joinEnded() {
  std::erase_if(searches_, [](const std::unique_ptr<Search>& s) {
    if (!s->done) return false;
    s->thread.join();
    return true;
  });
}

void DealVerdicts::ask(int entry, int32_t number) {
  for (auto& s : searches_) s->stop = true;
  joinEnded();
  const auto it = decided_.find({entry, number});
  if (it != decided_.end()) {
    const DealVerdict verdict = it->second;
    QMetaObject::invokeMethod(
        this, [this, entry, number, verdict] { emit known(entry, number, verdict); },
        Qt::QueuedConnection);
    return;
  }
  auto search = std::make_unique<Search>();
  Search* own = search.get();
  own->thread = std::thread([this, own, entry, number, vet = vet_] {
    RunAtIdlePriority();
    const DealVerdict verdict = vet(entry, number, own->stop);
    own->done = true;
    // A cancelled search decided nothing, so it is not stored and the number can be asked again.
    if (verdict.verdict == SolverVerdict::Cancelled) return;
    QMetaObject::invokeMethod(
        this,
        [this, entry, number, verdict] {
          joinEnded();
          decided_[{entry, number}] = verdict;
          emit known(entry, number, verdict);
        },
        Qt::QueuedConnection);
  });
  searches_.push_back(std::move(search));
}
