// The table view's double-click and click to move: the view finds the card or the pile under
// the pointer, and the engine decides where the card goes.
#include <QMouseEvent>

#include "engine/mouse.h"
#include "engine/relations.h"
#include "engine/send_home.h"
#include "engine/table_cursor.h"
#include "table/view/table_geometry.h"
#include "table/view/table_view.h"

void TableView::setClickToMove(bool on) {
  if (!on && picked_) {
    PutBackRun(m_);
    repaintChanges();
  }
  clickToMove_ = on;
}

bool TableView::putDownPicked(QMouseEvent* event) {
  if (!picked_) return false;
  // The right button's peek waits while a run is picked up, as it does during a drag.
  if (event->button() != Qt::LeftButton) return true;
  picked_ = false;
  const int card = CardDrawnAt(m_, transform_, event->position());
  if (card != 0 && card == m_.DragCard) {
    SendToBestPlace(m_, screen_);
    return true;
  }
  const int pile = PileUnder(m_, card, transform_.modelPoint(event->position()));
  if (pile == 0) {
    PutBackRun(m_);  // bare felt
  } else {
    DropOnPile(m_, screen_, pile);
  }
  return true;
}

void TableView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The first click of the pair has been handled as a click; the second sends the card home,
  // and where it goes nowhere it is a press as it always was. A run click to move picked up is
  // sent by that press to its best place, a foundation first.
  if (event->button() == Qt::LeftButton && !picked_ && m_.DragCard == 0) {
    const int card = CardDrawnAt(m_, transform_, event->position());
    if (card != 0 && SendHome(m_, screen_, card)) {
      buttonDown_ = true;
      repaintChanges();
      emit tableChanged();
      return;
    }
  }
  mousePressEvent(event);
}
