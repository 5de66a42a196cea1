// The table view's keyboard: the cursor over the piles, its outline, and the keys that lift,
// drop and send cards home. The engine decides what each key does to the table.
#include <QKeyEvent>
#include <QPainter>

#include "engine/mouse.h"
#include "engine/table_cursor.h"
#include "table/view/cursor_outline.h"
#include "table/view/table_view.h"

bool TableView::runHeld() const { return m_.DragCard > 0 && !buttonDown_; }

QRegion TableView::cursorOutline() const {
  return OutlineCover(transform_, CursorBox(m_, cursor_));
}

QRegion TableView::heldOutline() const {
  if (!runHeld()) return QRegion();
  const Sprite& s = m_.Sprites[m_.DragCard];
  return OutlineCover(transform_, TableBox{s.Left, s.Top, s.Width, s.Height});
}

void TableView::paintOutlines(QPainter& painter, const QRegion& region) {
  if (runHeld() && region.intersects(heldOutline())) {
    const Sprite& s = m_.Sprites[m_.DragCard];
    PaintOutline(painter, transform_, TableBox{s.Left, s.Top, s.Width, s.Height},
                 OutlineKind::HeldRun);
  }
  if (cursor_.Shown && region.intersects(cursorOutline())) {
    PaintOutline(painter, transform_, CursorBox(m_, cursor_), OutlineKind::Cursor);
  }
}

QRegion TableView::followCursor() {
  if (m_.DragCard <= 0) picked_ = false;
  const GameId game{m_.GameKind, m_.GameVariant, m_.GameNumber};
  // A new deal starts without a cursor, as the table did at first.
  if (!(game == cursorGame_)) cursor_ = TableCursor{};
  cursor_ = SettleCursor(m_, cursor_);
  QRegion changed;
  const QRegion cursorNow = cursorOutline();
  if (cursorNow != cursorDrawn_) {
    changed += cursorDrawn_;
    changed += cursorNow;
    cursorDrawn_ = cursorNow;
  }
  const QRegion heldNow = heldOutline();
  if (heldNow != heldDrawn_) {
    changed += heldDrawn_;
    changed += heldNow;
    heldDrawn_ = heldNow;
  }
  const bool held = runHeld();
  if (!(cursor_ == told_) || held != heldSeen_) {
    told_ = cursor_;
    heldSeen_ = held;
    emit cursorChanged();
  }
  return changed;
}

void TableView::placeCursor(const TableCursor& to) {
  cursor_ = to;
  cursorGame_ = GameId{m_.GameKind, m_.GameVariant, m_.GameNumber};
  repaintChanges();  // the outlines, and the drop mark, which follows the cursor
}

void TableView::keyPressEvent(QKeyEvent* event) {
  // Keys with Ctrl, Alt or Meta belong to the menus; Backspace and the letters of the commands
  // go on to the window.
  const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
  if (held != Qt::NoModifier && held != Qt::ShiftModifier) {
    QWidget::keyPressEvent(event);
    return;
  }
  auto step = [this](CursorStep way) {
    placeCursor(cursor_.Shown ? StepCursor(m_, cursor_, way) : FirstCursor(m_));
  };
  auto act = [this](void (*action)(Model&, Screen&, const TableCursor&)) {
    if (buttonDown_) return;  // the mouse holds the table until its button comes up
    if (!cursor_.Shown) placeCursor(FirstCursor(m_));
    action(m_, screen_, cursor_);
    repaintChanges();
    emit tableChanged();
  };
  switch (event->key()) {
    case Qt::Key_Left:
      step(CursorStep::Left);
      return;
    case Qt::Key_Right:
      step(CursorStep::Right);
      return;
    case Qt::Key_Up:
      step(CursorStep::Up);
      return;
    case Qt::Key_Down:
      step(CursorStep::Down);
      return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      act(ActivateCursor);
      return;
    case Qt::Key_F:
      act(SendCursorHome);
      return;
    case Qt::Key_Escape:
      if (runHeld()) {
        act([](Model& m, Screen&, const TableCursor&) { PutBackRun(m); });
        return;
      }
      break;
    default:
      break;
  }
  QWidget::keyPressEvent(event);
}
