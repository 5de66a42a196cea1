// libFuzzer target for the state-file reader. Whatever bytes lie in the state file: a refused
// file leaves the table as it was (the autoplay switch aside); an accepted one keeps every promise
// the reader makes, encodes to a file that reads back the same, and plays on through the mouse,
// the stocks, undo, redo and the hint without a card ever lying in two places or vanishing
// (Spider's finished suits aside) and without a read or write out of bounds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/history.h"
#include "engine/piles.h"
#include "games/menu.h"
#include "games/new_game.h"
#include "model/screen.h"
#include "soak/random_player.h"
#include "state/state_file.h"

namespace {

[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "state reader fuzz: %s\n", what.c_str());
  std::abort();
}

const Model& Prepared() {
  static const Model* prepared = [] {
    auto* m = new Model;
    PrepareTable(*m);
    m->GameKind = kSol;
    m->GameVariant = 1;
    return m;
  }();
  return *prepared;
}

// How often each card id lies in piles 1..PileCount and the Reserve.
std::vector<int> CardsLaid(const Model& m) {
  std::vector<int> seen(kMaxCardId + 1, 0);
  for (int p = 0; p < kPileTableSize; ++p) {
    const Pile& pile = m.Piles[p];
    if (pile.Count < 0 || pile.Count > kMaxSlots) Broken("pile " + std::to_string(p) + " count");
    if (pile.Count > 0 && !IsGamePile(m, p) && p != kReservePile) {
      Broken("cards on pile " + std::to_string(p) + ", which is not the game's");
    }
    for (int j = 1; j <= pile.Count; ++j) {
      const int32_t value = pile.Slot[j];
      const int card = value < 0 ? -value : value;
      if (card < 1 || card > m.CardCount) Broken("card id " + std::to_string(value));
      ++seen[card];
    }
  }
  return seen;
}

// What the reader promises of every table it accepts.
void CheckPromises(const Model& m) {
  if (FindGameEntry(m.GameKind, m.GameVariant) == nullptr) Broken("kind and variant");
  if (m.PileCount < 0 || m.PileCount > kMaxGamePiles) Broken("PileCount");
  if (m.CardCount != 52 && m.CardCount != 104) Broken("CardCount");
  if (m.PanelCount < 0 || m.PanelCount > kPlaceholderCount) Broken("PanelCount");
  if (!(0 <= m.HistoryTop && m.HistoryTop <= m.HistoryEnd && m.HistoryEnd <= kHistorySize)) {
    Broken("history counters");
  }
  if (m.MoveCount < 0) Broken("MoveCount");
  for (int k = 1; k <= kMaxCardId; ++k) {
    if (m.Cards[k].Rank < 1 || m.Cards[k].Rank > 13 || m.Cards[k].Suit < 1 || m.Cards[k].Suit > 4) {
      Broken("card table entry " + std::to_string(k));
    }
  }
  for (int card : CardsLaid(m)) {
    if (card > 1) Broken("a card lies in two places");
  }
  for (int p = 0; p < kPileTableSize; ++p) {
    for (int j = 1; j <= m.Piles[p].Count; ++j) {
      const int32_t value = m.Piles[p].Slot[j];
      const Sprite& s = m.Sprites[value < 0 ? -value : value];
      if (s.Shows != (value < 0 ? Picture::Back : Picture::Face)) Broken("a card's picture");
    }
  }
  if (m.DragCard != 0 || m.HintCursor != 0 || m.Selection != RunSelection{}) {
    Broken("a press or a hint carried over");
  }
}

// Cards may only leave in Spider, a whole suit at a time, and never come back or double.
void CheckCardsKept(const Model& m, const std::vector<int>& loaded, const std::vector<Action>& log,
                    const std::string& when) {
  const std::vector<int> now = CardsLaid(m);
  for (int c = 1; c <= kMaxCardId; ++c) {
    if (now[c] > loaded[c] || (now[c] < loaded[c] && m.GameKind != kSpider)) {
      std::string played;
      for (const Action& a : log) played += FormatAction(a) + "\n";
      Broken(played + "card " + std::to_string(c) + " came or went " + when);
    }
  }
}

// Plays on the loaded table through the mouse, the stocks, undo, redo and the hint.
void PlayOn(Model& m, std::string_view bytes) {
  std::vector<int> loaded = CardsLaid(m);
  SilentScreen screen;
  RandomPlayer player(SeedOf(bytes));  // the same bytes, the same game
  std::vector<Action> log;
  for (int g = 0; g < 24; ++g) {
    // Restart Game deals the table's kind and number afresh, every card with it.
    if (player.PlayGesture(m, screen, log) == Gesture::Restart) loaded = CardsLaid(m);
    CheckCardsKept(m, loaded, log, "in play");
  }
  for (int i = 0; i < kHistorySize && m.HistoryTop > 0; ++i) UndoMove(m, screen);
  CheckCardsKept(m, loaded, log, "undoing every record");
  for (int i = 0; i < kHistorySize && m.HistoryTop < m.HistoryEnd; ++i) RedoMove(m, screen);
  CheckCardsKept(m, loaded, log, "redoing every record");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto m = std::make_unique<Model>(Prepared());
  if (!DecodeState(bytes, *m)) {
    auto untouched = std::make_unique<Model>(Prepared());
    untouched->AutoplayOn = m->AutoplayOn;
    if (!(*m == *untouched)) Broken("a refused file changed the table");
    return 0;
  }
  CheckPromises(*m);

  // What the writer makes of an accepted table reads back to the same table.
  const std::string again = EncodeState(*m);
  auto reread = std::make_unique<Model>(Prepared());
  if (!DecodeState(again, *reread)) Broken("the file written from an accepted table is refused");
  if (!(*reread == *m)) Broken("an accepted table does not read back the same");

  PlayOn(*m, bytes);
  return 0;
}
