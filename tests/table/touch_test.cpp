// Touch on the real window: a tap, a drag and a double tap reach the table as the mouse they
// stand for, and a long press as the right-press peek.
#include <QGuiApplication>
#include <QStyleHints>
#include <functional>
#include <utility>

#include "engine/piles.h"
#include "table/view/touch_input.h"
#include "table_window_fixture.h"

namespace {

// The mouse events the view is given, in order: type and button.
class MouseSpy : public QObject {
 public:
  using Seen = std::vector<std::pair<QEvent::Type, Qt::MouseButton>>;
  Seen seen;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        seen.emplace_back(e->type(), static_cast<QMouseEvent*>(e)->button());
        break;
      default:
        break;
    }
    return false;
  }
};

class TouchTable : public TableWindow {
 protected:
  void SetUp() override {
    TableWindow::SetUp();
    // No test waits on the clock: a long press is told by holdElapsed, and a slow machine
    // neither turns a drag into a long press nor splits a double tap.
    QStyleHints* hints = QGuiApplication::styleHints();
    hold_ = hints->mousePressAndHoldInterval();
    doubleClick_ = hints->mouseDoubleClickInterval();
    hints->setMousePressAndHoldInterval(600000);
    hints->setMouseDoubleClickInterval(600000);
    touch_ = view().findChild<TouchInput*>();
    ASSERT_NE(touch_, nullptr);
  }
  void TearDown() override {
    QStyleHints* hints = QGuiApplication::styleHints();
    hints->setMousePressAndHoldInterval(hold_);
    hints->setMouseDoubleClickInterval(doubleClick_);
  }

  // Touch events go to the window; the points are the view's.
  void down(QPoint at, int finger = 0) {
    QTest::touchEvent(&form_, touchScreen()).press(finger, at, &view());
  }
  void slide(QPoint at, int finger = 0) {
    QTest::touchEvent(&form_, touchScreen()).move(finger, at, &view());
  }
  void up(QPoint at, int finger = 0) {
    QTest::touchEvent(&form_, touchScreen()).release(finger, at, &view());
  }
  void tapAt(QPoint at) {
    down(at);
    up(at);
  }

  // Made once the application exists, and kept for the program's life as Qt keeps devices.
  static QPointingDevice* touchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
  }
  TouchInput* touch_ = nullptr;
  int hold_ = 0, doubleClick_ = 0;
};

TEST_F(TouchTable, GesturesReachTheViewAsTheMouseEventsTheyStandFor) {
  deal("Sol11", 1);
  const QPoint felt(1100, 700);
  using E = QEvent;
  const struct {
    const char* gesture;
    std::function<void()> play;
    MouseSpy::Seen mouse;
  } cases[] = {
      {"tap",
       [&] { tapAt(felt); },
       {{E::MouseButtonPress, Qt::LeftButton}, {E::MouseButtonRelease, Qt::LeftButton}}},
      {"double tap",
       [&] { tapAt(felt), tapAt(felt + QPoint(2, 2)); },
       {{E::MouseButtonPress, Qt::LeftButton},
        {E::MouseButtonRelease, Qt::LeftButton},
        {E::MouseButtonPress, Qt::LeftButton},
        {E::MouseButtonDblClick, Qt::LeftButton},
        {E::MouseButtonRelease, Qt::LeftButton}}},
      {"drag",
       [&] {
         down(felt);
         slide(felt + QPoint(40, 0));
         slide(felt + QPoint(80, 0));
         up(felt + QPoint(80, 0));
       },
       {{E::MouseButtonPress, Qt::LeftButton},
        {E::MouseMove, Qt::NoButton},
        {E::MouseMove, Qt::NoButton},
        {E::MouseButtonRelease, Qt::LeftButton}}},
      {"long press",
       [&] {
         down(felt);
         touch_->holdElapsed();
         up(felt);
       },
       {{E::MouseButtonPress, Qt::RightButton}, {E::MouseButtonRelease, Qt::RightButton}}},
      {"a second finger while one drags",
       [&] {
         down(felt);
         QTest::touchEvent(&form_, touchScreen())
             .stationary(0)
             .press(1, felt + QPoint(0, 90), &view());
         QTest::touchEvent(&form_, touchScreen())
             .stationary(0)
             .release(1, felt + QPoint(0, 90), &view());
         up(felt);
       },
       {{E::MouseButtonPress, Qt::LeftButton}, {E::MouseButtonRelease, Qt::LeftButton}}},
  };
  for (const auto& c : cases) {
    MouseSpy spy;
    view().installEventFilter(&spy);
    c.play();
    view().removeEventFilter(&spy);
    EXPECT_EQ(spy.seen, c.mouse) << c.gesture;
    EXPECT_FALSE(touch_->undecided()) << c.gesture;
    // Far apart in time from the next case's first tap.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    tapAt(QPoint(10, 10));
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(600000);
  }
}

TEST_F(TouchTable, ADragMovesACardAsTheMouseWould) {
  std::optional<ColumnMove> move;
  for (int number = 1; number < 200 && !move; ++number) {
    deal("Sol11", number);
    move = SolColumnMove(m());
  }
  ASSERT_TRUE(move.has_value());
  const int card = TopCard(m(), move->from);
  const QPoint to = onCard(TopCard(m(), move->to));
  down(onCard(card));
  EXPECT_EQ(m().DragCard, 0) << "a finger just down lifts nothing yet";
  slide(onCard(card) + QPoint(20, 20));
  EXPECT_EQ(m().DragCard, card);
  slide(to);
  up(to);
  EXPECT_EQ(TopCard(m(), move->to), card);
  EXPECT_EQ(m().MoveCount, 1);
  EXPECT_EQ(m().DragCard, 0);
}

TEST_F(TouchTable, ATapDealsFromTheStock) {
  deal("Sol1", 1);
  const int stock = 5, waste = 6;
  const int before = m().Piles[stock].Count;
  ASSERT_GT(before, 3);
  tapAt(onCard(TopCard(m(), stock)));
  EXPECT_EQ(m().Piles[stock].Count, before - 3);
  EXPECT_EQ(m().Piles[waste].Count, 3);
}

TEST_F(TouchTable, ALongPressPeeksAtACoveredCardUntilTheFingerLifts) {
  deal("Sol11", 1);
  const int column = 13;
  const int covered = CardIdOf(m().Piles[column].Slot[3]);
  const Model before = m();
  const QPoint at = onCard(covered);
  down(at);
  ASSERT_TRUE(touch_->undecided());
  touch_->holdElapsed();
  const Sprite& peek = m().Sprites[DragSprite];
  EXPECT_TRUE(peek.Visible);
  EXPECT_EQ(peek.Top, m().Sprites[covered].Top);
  EXPECT_EQ(m().DragCard, 0) << "nothing is lifted";
  slide(at + QPoint(1, 1));  // a tremor of the finger keeps the peek
  EXPECT_TRUE(m().Sprites[DragSprite].Visible);
  up(at);
  EXPECT_FALSE(m().Sprites[DragSprite].Visible);
  EXPECT_EQ(Layout(m()), Layout(before));
  EXPECT_EQ(m().MoveCount, before.MoveCount);
}

}  // namespace
