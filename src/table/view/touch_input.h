// Touch on the table, told to the view as the mouse it stands for: a tap is a click, a drag a
// drag with the left button, a double tap a double-click, and a long press the right-press peek
// (shown until the finger moves or lifts). Only the first finger counts.
//
// A finger that comes down is not yet a press: until it moves past the drag distance, lifts, or
// stays for the press-and-hold time, it may still become any of them. The left press is then
// made at the point where the finger came down, so a drag lifts the run just as the mouse would.
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QTimer>

class QTouchEvent;
class QWidget;

class TouchInput : public QObject {
  Q_OBJECT

 public:
  // Takes the view's touch events (the platform then makes no mouse events of its own from them).
  explicit TouchInput(QWidget* view);

  // A finger is down and not yet told a tap, a drag or a long press.
  bool undecided() const { return state_ == State::Undecided; }

 public slots:
  // The finger stayed down for the press-and-hold time without moving: a long press.
  void holdElapsed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class State { Idle, Undecided, Dragging, Peeking };

  void touched(QTouchEvent* event);
  void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held);
  // A tap: a click, or the second click of a double-click when it follows a tap closely.
  void tap(QPointF at);

  QWidget* view_;
  QTimer hold_;
  State state_ = State::Idle;
  int finger_ = -1;  // the id of the touch point followed
  QPointF down_;     // where the finger came down
  QPointF last_;
  QElapsedTimer clock_;
  qint64 downAt_ = 0;      // when the finger came down, on clock_
  qint64 lastTapAt_ = -1;  // when the finger of the last tap came down; -1: no tap to pair
  QPointF lastTap_;
};
