/*
 * Follows a game from its deal and collects what goes wrong as lines of text. Observe takes the
 * table after an action and, unless a press is still held, compares it with the last settled
 * table, works out where a complete undo would now lead, and only then makes it the settled table.
 * CheckHistory tests that expectation on a copy by undoing and redoing the recorded moves. These
 * steps share the pile origins, the settled table and the starting table, so actions must be
 * observed in the order they were played.
 */
#include "soak/table_watch.h"

#include "engine/history.h"
#include "engine/piles.h"
#include "engine/stock.h"
#include "model/screen.h"

namespace {

// Cards in piles 1..PileCount and in the Reserve: fewer only when Spider took a suit off.
int CardsInPlay(const Model& m) {
  // FollowBaseline compares this sum before and after an action: a Spider table of 104 cards drops
  // to 91 when a suit of 13 leaves.
  int n = CountOf(m, kReservePile);
  for (int p = 1; p <= GamePiles(m); ++p) n += CountOf(m, p);
  return n;
}

// The Reserve count belongs here because the Deal command clears the history: a deal from an empty
// history can leave HistoryTop and HistoryEnd at 0 both times.
bool SameAccount(const Model& a, const Model& b) {
  return a.MoveCount == b.MoveCount && a.HistoryTop == b.HistoryTop &&
         a.HistoryEnd == b.HistoryEnd && CountOf(a, kReservePile) == CountOf(b, kReservePile) &&
         a.History == b.History;
}

std::string FirstFault(const Model& m, const PileOrigins& origins) {
  const std::vector<std::string> faults = CheckTable(m, origins);
  return faults.empty() ? "" : faults.front();
}

std::string Field(const std::string& name, int64_t saved, int64_t loaded) {
  return name + " saved " + std::to_string(saved) + ", loaded " + std::to_string(loaded);
}

}  // namespace

TableWatch::TableWatch(const Model& dealt)
    : origins_(RecordPileOrigins(dealt)), settled_(dealt), baseline_(dealt) {
  for (const std::string& fault : CheckTable(dealt, origins_)) Fault("the deal: " + fault);
}

// After 20 entries further ones are dropped, which keeps the report short; Sound() stays false,
// since nothing is ever taken out.
void TableWatch::Fault(const std::string& what) {
  if (faults_.size() < 20) faults_.push_back(what);
}

void TableWatch::Observe(const Model& m, const Action& a) {
  // Counted before the early return, so a press still held has a number too and a reported number
  // is the action's place in the observed sequence, from 1.
  ++actions_;
  // A run lifted or a face-down press pending: the table is between a press and its release.
  if (m.DragCard != 0) return;
  // Both calls need settled_ to be the table before this action; stored any earlier, m would be
  // compared with itself.
  CheckSettled(m, a);
  FollowBaseline(m, a);
  settled_ = m;
}

void TableWatch::CheckSettled(const Model& m, const Action& a) {
  const std::string at = "action " + std::to_string(actions_) + " (" + FormatAction(a) + "): ";
  for (const std::string& fault : CheckTable(m, origins_)) Fault(at + fault);
  if (a.kind != Action::Kind::Down && m.Sprites[DragSprite].Visible) {
    Fault(at + "the peek still shows");
  }
  std::string difference;
  if (a.kind == Action::Kind::Reload) {
    const std::string differs = SavedFieldsDiffer(settled_, m);
    if (!differs.empty()) Fault(at + "the reloaded table differs: " + differs);
  }
  if (a.kind == Action::Kind::Hint && !SameAccount(settled_, m)) {
    Fault(at + "the hint counted or recorded something");
  }
  // Holds for any kind of action, for instance an undo with nothing to undo.
  if (SameAccount(settled_, m) && !SameTable(settled_, m, &difference)) {
    Fault(at + "the table changed though nothing was counted or recorded: " + difference);
  }
}

// When no branch applies the baseline stays: a recorded move only adds a step on the way back to
// it. Once reset, it is known again when the history is empty or a row is dealt.
void TableWatch::FollowBaseline(const Model& m, const Action& a) {
  if (a.kind == Action::Kind::Restart) origins_ = RecordPileOrigins(m);
  if (m.HistoryEnd == 0) {
    // Nothing to undo: undoing everything leaves the table as it is.
    baseline_ = m;
  } else if (a.kind == Action::Kind::Deal &&
             CountOf(m, kReservePile) != CountOf(settled_, kReservePile)) {
    // The Deal command clears the history before autoplay runs: undoing everything leads to
    // the row as it was dealt.
    Model dealt = settled_;
    // Autoplay's moves after the deal are records in m and get undone, so the baseline must not
    // contain them.
    dealt.AutoplayOn = false;
    SilentScreen screen;
    DealFromReserve(dealt, screen);
    baseline_ = dealt;
  } else if (CardsInPlay(m) != CardsInPlay(settled_) || m.HistoryEnd >= kHistorySize) {
    // A suit left with records after it, or the history dropped its oldest records.
    baseline_.reset();
  }
}

void TableWatch::CheckHistory(const Model& m) {
  if (m.DragCard != 0) return;
  const std::string at =
      "undo and redo of the whole history after action " + std::to_string(actions_) + ": ";
  Model t = m;
  SilentScreen screen;
  const int top = t.HistoryTop;
  // Each undo must lower HistoryTop by exactly one: with three records it goes 3, 2, 1, 0.
  for (int i = top; i > 0; --i) {
    UndoMove(t, screen);
    if (t.HistoryTop != i - 1) {
      return Fault(at + "the undo of record " + std::to_string(i) + " was refused");
    }
    const std::string fault = FirstFault(t, origins_);
    if (!fault.empty()) {
      return Fault(at + "after the undo of record " + std::to_string(i) + ": " + fault);
    }
  }
  std::string difference;
  if (baseline_ && !SameTable(t, *baseline_, &difference)) {
    Fault(at + "undoing all " + std::to_string(top) +
          " records does not lead to the table the history started from: " + difference);
  }
  // HistoryEnd can exceed top when moves were undone before. With top 3 and end 5, the table after
  // three redos must equal m, and records 4 and 5 are then redone for the invariants alone. The
  // comparison comes before the return because top and end can be equal.
  for (int redone = 0;; ++redone) {
    if (redone == top && !SameTable(t, m, &difference)) {
      return Fault(at + "redoing " + std::to_string(top) +
                   " records does not lead back to the table: " + difference);
    }
    if (redone == t.HistoryEnd) return;
    RedoMove(t, screen);
    const int i = redone + 1;
    if (t.HistoryTop != i) {
      return Fault(at + "the redo of record " + std::to_string(i) + " was refused");
    }
    const std::string fault = FirstFault(t, origins_);
    if (!fault.empty()) {
      return Fault(at + "after the redo of record " + std::to_string(i) + ": " + fault);
    }
  }
}

std::string SavedFieldsDiffer(const Model& saved, const Model& loaded) {
  const std::pair<const char*, std::pair<int64_t, int64_t>> counters[] = {
      {"AutoplayOn", {saved.AutoplayOn, loaded.AutoplayOn}},
      {"GameKind", {saved.GameKind, loaded.GameKind}},
      {"GameVariant", {saved.GameVariant, loaded.GameVariant}},
      {"HistoryTop", {saved.HistoryTop, loaded.HistoryTop}},
      {"HistoryEnd", {saved.HistoryEnd, loaded.HistoryEnd}},
      {"MoveCount", {saved.MoveCount, loaded.MoveCount}},
      {"FoundationMask", {saved.FoundationMask, loaded.FoundationMask}},
      {"GameNumber", {saved.GameNumber, loaded.GameNumber}},
      {"PileCount", {saved.PileCount, loaded.PileCount}},
      {"CardCount", {saved.CardCount, loaded.CardCount}},
      {"PanelCount", {saved.PanelCount, loaded.PanelCount}},
      {"DealVisible", {saved.DealVisible, loaded.DealVisible}},
  };
  for (const auto& [name, values] : counters) {
    if (values.first != values.second) return Field(name, values.first, values.second);
  }
  if (saved.GameTitle != loaded.GameTitle) return "GameTitle";
  if (saved.TitleText != loaded.TitleText) return "the title text";
  if (saved.DealCaption != loaded.DealCaption) return "the DEAL caption";
  if (saved.PlaceholderFlags != loaded.PlaceholderFlags) return "PlaceholderFlags";
  if (saved.Placeholders != loaded.Placeholders) return "the placeholders";
  // Records past HistoryEnd no longer count and may differ. The second bound keeps the index in
  // range even if HistoryEnd is not.
  for (int i = 1; i <= saved.HistoryEnd && i <= kHistorySize; ++i) {
    if (saved.History[i] != loaded.History[i]) return "history record " + std::to_string(i);
  }
  for (int k = 0; k < kSpriteCount; ++k) {
    const Sprite& s = saved.Sprites[k];
    const Sprite& t = loaded.Sprites[k];
    if (s.Left != t.Left || s.Top != t.Top || s.Visible != t.Visible) {
      return "the place of sprite " + std::to_string(k);
    }
  }
  std::string difference;
  if (!SameTable(saved, loaded, &difference)) return difference;
  return "";
}
