#include "engine/send_home.h"

#include "engine/mouse.h"
#include "engine/piles.h"
#include "engine/relations.h"

namespace {

// Whether the selected run may be dropped on pile p alone.
bool Takes(const Model& m, int p) { return DropTarget(m, {p}) == p; }

// The first foundation that takes the selected run, else its own pile when its card leaves the
// table by itself there; 0 when neither does.
int HomeOfSelection(const Model& m) {
  if (!SelectionIsCurrent(m)) return 0;
  for (int p = 1; p <= GamePiles(m); ++p) {
    if (IsFoundation(m, p) && Takes(m, p)) return p;
  }
  const RunSelection& sel = m.Selection;
  if (LeavesTheTable(m, SlotOf(m, sel.SelPile, sel.SelFrom)) && Takes(m, sel.SelPile)) {
    return sel.SelPile;
  }
  return 0;
}

}  // namespace

bool SendHome(Model& m, Screen& screen, int card) {
  if (m.DragCard != 0) return false;
  const CardPlace at = FindCard(m, card);
  if (at.Pile == 0 || at.Slot != CountOf(m, at.Pile) || SlotOf(m, at.Pile, at.Slot) <= 0) {
    return false;
  }
  // Asked on the run a press would select; the table is left as it was when it goes nowhere.
  const RunSelection before = m.Selection;
  m.Selection = RunUnder(m, card, before);
  const int home = CheckPickUp(m, m.Selection) == PickUp::Run ? HomeOfSelection(m) : 0;
  m.Selection = before;
  if (home == 0) return false;
  const Sprite& s = m.Sprites[CardIdOf(card)];
  CardMouseDown(m, screen, CardIdOf(card), false, Point{}, Point{s.Left, s.Top});
  DropOnPile(m, screen, home);
  return true;
}

int BestPlace(const Model& m) {
  if (m.DragCard <= 0 || !SelectionIsCurrent(m)) return 0;
  if (const int home = HomeOfSelection(m); home != 0) return home;
  const int from = m.Selection.SelPile;
  for (const bool withCards : {true, false}) {
    for (int p = 1; p <= GamePiles(m); ++p) {
      if (p != from && (CountOf(m, p) > 0) == withCards && Takes(m, p)) return p;
    }
  }
  return 0;
}

void SendToBestPlace(Model& m, Screen& screen) {
  const int place = BestPlace(m);
  if (place != 0) {
    DropOnPile(m, screen, place);
  } else {
    PutBackRun(m);
  }
}
