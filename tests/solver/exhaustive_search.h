// The slow, plain answer the solver is checked against on small tables: every gesture the
// engine takes (every press on every card dropped on every pile, every stock and placeholder
// press, the Deal command), played on copies of the whole model, until a won table turns up or
// no new table is left.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/moves.h"
#include "engine/piles.h"
#include "engine/relations.h"
#include "engine/stock.h"
#include "games/won.h"
#include "model/model.h"

namespace exhaustive {

inline std::string PilesKey(const Model& m) {
  std::string key;
  for (int p = 1; p <= m.PileCount; ++p) {
    for (int j = 1; j <= m.Piles[p].Count; ++j) key += std::to_string(m.Piles[p].Slot[j]) + ',';
    key += '|';
  }
  for (int j = 1; j <= m.Piles[kReservePile].Count; ++j) {
    key += std::to_string(m.Piles[kReservePile].Slot[j]) + ',';
  }
  return key;
}

// Every table one gesture leads to.
inline std::vector<Model> NextTables(const Model& m) {
  std::vector<Model> next;
  SilentScreen screen;
  const std::string before = PilesKey(m);
  const auto keep = [&](const Model& d) {
    if (PilesKey(d) != before) next.push_back(d);
  };
  // Only the selection changes while a press is tried, so one copy serves every press.
  Model probe = m;
  for (int p = 1; p <= m.PileCount; ++p) {
    for (int j = 1; j <= m.Piles[p].Count; ++j) {
      const int card = CardIdOf(m.Piles[p].Slot[j]);
      const PickUp pick = SelectRun(probe, card);
      if (pick == PickUp::Run) {
        for (int b = 1; b <= m.PileCount; ++b) {
          if (DropTarget(probe, {b}) != b) continue;
          Model d = probe;
          CarryOutDrop(d, screen, b);
          keep(d);
        }
      } else if (pick == PickUp::FaceDown) {
        Model d = probe;
        d.DragCard = -card;
        DealFromStock(d, screen);
        keep(d);
      }
    }
  }
  for (int i = 0; i < m.PanelCount && i < kPlaceholderCount; ++i) {
    if (!m.Placeholders[i].StockClick) continue;
    Model d = m;
    EmptyStockMouseDown(d, screen, i);
    keep(d);
  }
  if (m.Piles[kReservePile].Count > 0) {
    Model dealt = m;
    DealFromReserve(dealt, screen);
    keep(dealt);
  }
  return next;
}

// True when some line wins, false when none does; nothing when more than `most` tables would
// have to be looked at (the table is not small enough for this search).
inline std::optional<bool> CanBeWon(const Model& table, std::size_t most = 1500) {
  std::set<std::string> seen{PilesKey(table)};
  std::vector<Model> open{table};
  while (!open.empty()) {
    const Model m = open.back();
    open.pop_back();
    if (GameIsWon(m)) return true;
    for (Model& d : NextTables(m)) {
      if (!seen.insert(PilesKey(d)).second) continue;
      if (seen.size() > most) return std::nullopt;
      open.push_back(std::move(d));
    }
  }
  return false;
}

}  // namespace exhaustive
