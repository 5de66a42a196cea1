/*
 * Decides what a screen reader is told and which pile counts as focused. cursorAt() follows the
 * keyboard cursor, and tableChanged() compares the model with what was remembered from the last
 * call and words the difference; both end in notify(), which emits told() and raises the
 * accessibility event. An announcement serves as the focused pile's name until the cursor moves,
 * so tableChanged() has to be called after the model has changed.
 */
#include "table/view/table_announcer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>

#include "engine/piles.h"
#include "table/view/place_names.h"
#include "table/view/table_accessible.h"

// Starts from the piles as they lie, so cards already on the table do not count as arrived.
TableAnnouncer::TableAnnouncer(QWidget& view, const Model& m)
    : QObject(&view), view_(view), m_(m), before_(m.Piles) {}

QString TableAnnouncer::nameOf(int pile) const {
  if (pile == focusPile_ && !said_.isEmpty()) return said_;
  return PlaceName(m_, pile, pile == cursorPile_ ? cursorSlot_ : 0);
}

void TableAnnouncer::cursorAt(int pile, int slot) {
  const bool moved = pile != cursorPile_ || slot != cursorSlot_;
  cursorPile_ = pile;
  cursorSlot_ = slot;
  // A repeated call for the same place stops here and leaves the last announcement standing.
  if (pile == 0 || !moved) return;
  // Compared with the focus and not with the old cursor, since say() may have taken the focus to
  // another pile.
  const bool focusMoved = pile != focusPile_;
  focusPile_ = pile;
  said_.clear();
  notify(pile, focusMoved);
}

void TableAnnouncer::say(int pile, const QString& text) {
  if (pile == 0 || text.isEmpty()) return;
  const bool focusMoved = pile != focusPile_;
  focusPile_ = pile;
  said_ = text;
  notify(pile, focusMoved);
}

void TableAnnouncer::notify(int pile, bool focusMoved) {
  emit told(pile, nameOf(pile), focusMoved);
  auto* table = dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(&view_));
  QAccessibleInterface* item = table != nullptr ? table->placeItem(pile) : nullptr;
  if (item == nullptr) return;
  // The same pile with new words is a change of name; a focus event is for a change of pile.
  QAccessibleEvent event(item, focusMoved ? QAccessible::Focus : QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void TableAnnouncer::tableChanged() {
  const GameId game{m_.GameKind, m_.GameVariant, m_.GameNumber};
  // The move count going down within one game is taken as a new deal as well, so its arrivals are
  // not read out as moves.
  const bool newDeal = !(game == game_) || m_.MoveCount < moveCount_;
  const std::vector<CardsArrived> arrived = CardsArrivedSince(before_, m_);
  const bool heldNow = m_.DragCard > 0;
  game_ = game;
  moveCount_ = m_.MoveCount;

  if (heldNow && !held_) {
    // Lifted: "Seven of Hearts lifted from column 4", a run told by its first card.
    heldRun_ = m_.Selection;
    const QString card = CardName(m_, SlotOf(m_, heldRun_.SelPile, heldRun_.SelFrom));
    const QString from = PileName(m_, heldRun_.SelPile);
    const int more = heldRun_.SelCount - 1;
    say(heldRun_.SelPile,
        more > 0 ? QCoreApplication::translate("PlaceNames", "%1 and %n more lifted from %2",
                                               nullptr, more)
                       .arg(card, from)
                 : QCoreApplication::translate("PlaceNames", "%1 lifted from %2").arg(card, from));
  } else if (!heldNow && !newDeal && !arrived.empty()) {
    // Tested before the case below, so a run that landed is told as a move and not as put back.
    say(cursorPile_ != 0 ? cursorPile_ : arrived.back().Pile, MovesName(m_, arrived));
  } else if (!heldNow && held_) {
    // Let go where no pile took it.
    const int32_t first = SlotOf(m_, heldRun_.SelPile, heldRun_.SelFrom);
    say(heldRun_.SelPile, QCoreApplication::translate("PlaceNames", "%1 back on %2")
                              .arg(CardName(m_, first), PileName(m_, heldRun_.SelPile)));
  }
  held_ = heldNow;
  // Left alone while a run is held, so the drop is compared with the piles from before the lift.
  if (!heldNow) before_ = m_.Piles;
}
