/*
 * Plays one finger's touch on a widget as mouse events. An event filter takes the widget's touch
 * events, and a state machine follows the first finger down: a short touch becomes a left click,
 * movement past the drag distance a left drag, and holding still a right press that lasts until
 * the finger lifts. No mouse event is sent while the gesture is undecided, and a touch cancelled
 * by then sends none at all.
 */
#include "table/view/touch_input.h"

#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWidget>

// The view is the parent as well as the target, so this object is destroyed with it and needs no
// other owner.
TouchInput::TouchInput(QWidget* view) : QObject(view), view_(view) {
  setObjectName("touchInput");
  view->setAttribute(Qt::WA_AcceptTouchEvents);
  view->installEventFilter(this);
  hold_.setSingleShot(true);
  clock_.start();
  connect(&hold_, &QTimer::timeout, this, &TouchInput::holdElapsed);
}

bool TouchInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched != view_) return false;
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      // Taking the events here keeps Qt from making mouse events of its own from them, which would
      // play the gesture twice.
      touched(static_cast<QTouchEvent*>(event));
      event->accept();
      return true;
    default:
      return false;
  }
}

void TouchInput::send(QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
  QMouseEvent mouse(type, at, view_->mapToGlobal(at), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(view_, &mouse);
}

void TouchInput::tap(QPointF at) {
  const QStyleHints* hints = QGuiApplication::styleHints();
  // Both times are those of the finger going down. With an interval of 400 ms, touches at 1000 and
  // 1300 pair up if they also lie close enough; -1 means no earlier tap counts.
  const bool second = lastTapAt_ >= 0 &&
                      downAt_ - lastTapAt_ <= hints->mouseDoubleClickInterval() &&
                      QLineF(at, lastTap_).length() <= hints->touchDoubleTapDistance();
  send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  if (second) send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  // A third tap starts a new pair, as a third click does.
  lastTapAt_ = second ? -1 : downAt_;
  lastTap_ = at;
}

void TouchInput::holdElapsed() {
  if (state_ != State::Undecided) return;
  hold_.stop();
  state_ = State::Peeking;
  // Keeps a tap before the hold from pairing with one after it.
  lastTapAt_ = -1;
  send(QEvent::MouseButtonPress, down_, Qt::RightButton, Qt::RightButton);
}

void TouchInput::touched(QTouchEvent* event) {
  const QEventPoint* point = nullptr;
  for (const QEventPoint& p : event->points()) {
    if (event->type() == QEvent::TouchBegin && finger_ < 0) finger_ = p.id();
    if (p.id() == finger_) point = &p;
  }
  const bool cancelled = event->type() == QEvent::TouchCancel;
  // Another finger, or ours held still while another moved.
  if (!cancelled && (point == nullptr || point->state() == QEventPoint::Stationary)) return;
  // A cancel may carry no point for our finger, so the last known position stands in.
  const QPointF at = point != nullptr ? point->position() : last_;
  const bool lifted = cancelled || point->state() == QEventPoint::Released;

  switch (state_) {
    case State::Idle:
      if (point == nullptr || point->state() != QEventPoint::Pressed) break;
      state_ = State::Undecided;
      down_ = at;
      downAt_ = clock_.elapsed();
      hold_.start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
      break;
    case State::Undecided:
      if (lifted) {
        hold_.stop();
        state_ = State::Idle;
        if (!cancelled) tap(at);
      } else if (QLineF(at, down_).length() > QGuiApplication::styleHints()->startDragDistance()) {
        hold_.stop();
        state_ = State::Dragging;
        lastTapAt_ = -1;
        // Pressing where the finger landed grabs what was first touched; the move then catches up
        // with the finger.
        send(QEvent::MouseButtonPress, down_, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
      }
      break;
    case State::Dragging:
      // A cancelled touch lets the run go where it lies, as a release outside the window would.
      if (lifted) {
        state_ = State::Idle;
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
      } else {
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
      }
      break;
    case State::Peeking:
      if (lifted) {
        state_ = State::Idle;
        send(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
      } else if (QLineF(at, down_).length() > QGuiApplication::styleHints()->startDragDistance()) {
        // The finger moved on: the peek ends, as a mouse move ends it.
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::RightButton);
      }
      break;
  }
  last_ = at;
  // The finger is let go only at rest, so another one can't take over a gesture midway.
  if (state_ == State::Idle) finger_ = -1;
}
