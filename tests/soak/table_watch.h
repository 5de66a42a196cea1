// Watching a game action by action: the table invariants after every action, nothing changed by
// an action that counted and recorded nothing, the hint leaving no trace, a reloaded table equal
// to the saved one, and undo and redo of the whole history, which must lead back to the table
// the history started from wherever that table is known.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "soak/random_player.h"
#include "soak/table_invariants.h"

class TableWatch {
 public:
  explicit TableWatch(const Model& dealt);

  // Checks the table as action `a` left it (a press still held is checked at its release).
  void Observe(const Model& m, const Action& a);

  // Undoes every record on a copy of m, then redoes every record, checking each step.
  void CheckHistory(const Model& m);

  bool Sound() const { return faults_.empty(); }
  const std::vector<std::string>& Faults() const { return faults_; }

 private:
  void Fault(const std::string& what);
  void CheckSettled(const Model& m, const Action& a);
  void FollowBaseline(const Model& m, const Action& a);

  PileOrigins origins_;
  Model settled_;                  // the table at the last action that left no press held
  std::optional<Model> baseline_;  // where undoing every record leads; nullopt: not known
  std::vector<std::string> faults_;
  int actions_ = 0;
};

// The fields of the model the state file keeps, compared: empty when they are equal, else what
// differs first.
std::string SavedFieldsDiffer(const Model& saved, const Model& loaded);
