// Click to move and the double-click on the real window: a click picks a run up and the next
// one puts it down; a double-click sends a card home. Dragging stays as it was.
#include <QDir>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "engine/relations.h"
#include "engine/send_home.h"
#include "table/platform/settings.h"
#include "table_window_fixture.h"

namespace {

class ClickToMove : public TableWindow {
 protected:
  // Sol 1 with the first game number that offers a column-to-column move.
  void SetUp() override {
    TableWindow::SetUp();
    std::optional<ColumnMove> move;
    for (int number = 1; number < 200 && !move; ++number) {
      deal("Sol11", number);
      move = SolColumnMove(m());
    }
    ASSERT_TRUE(move.has_value());
    from_ = move->from;
    to_ = move->to;
    card_ = TopCard(m(), from_);
    target_ = TopCard(m(), to_);
    action("ClickToMove1")->trigger();
    ASSERT_TRUE(view().clickToMove());
  }

  void click(QPoint at) {
    press(at);
    release(at);
  }

  // A column other than the two of the move whose top card refuses the card.
  int refusingColumn() {
    for (int p = 7; p <= 13; ++p) {
      const int top = TopCard(m(), p);
      if (p != from_ && p != to_ && top > 0 && Rank(m(), top) != Rank(m(), card_) + 1) return p;
    }
    return 0;
  }

  int from_ = 0, to_ = 0, card_ = 0, target_ = 0;
};

TEST_F(ClickToMove, AClickPicksTheRunUpAndAClickOnAPileDropsItThere) {
  const Sprite before = m().Sprites[card_];
  QSignalSpy told(&view(), &TableView::cursorChanged);
  click(onCard(card_));
  EXPECT_EQ(m().DragCard, card_);
  EXPECT_TRUE(view().runHeld());
  EXPECT_GE(told.count(), 1);
  EXPECT_EQ(m().Sprites[card_].Left, before.Left + 5) << "drawn raised";
  moveTo(QPoint(900, 600));
  EXPECT_EQ(m().Sprites[card_].Left, before.Left + 5) << "it does not follow the pointer";

  click(onCard(target_));
  EXPECT_EQ(TopCard(m(), to_), card_);
  EXPECT_EQ(m().MoveCount, 1);
  EXPECT_EQ(m().History[m().HistoryTop].From, from_);
  EXPECT_EQ(m().DragCard, 0);
  EXPECT_FALSE(view().runHeld());
}

TEST_F(ClickToMove, ARefusedDropEscapeAndBareFeltPutTheRunBack) {
  const int refusing = refusingColumn();
  ASSERT_NE(refusing, 0);
  const Model before = m();
  const std::function<void()> putBacks[] = {
      [&] { click(onCard(TopCard(m(), refusing))); },
      [&] { QTest::keyClick(&view(), Qt::Key_Escape); },
      [&] { click(QPoint(1100, 850)); },
  };
  for (const auto& putBack : putBacks) {
    click(onCard(card_));
    ASSERT_EQ(m().DragCard, card_);
    putBack();
    EXPECT_EQ(m().DragCard, 0);
    EXPECT_EQ(Layout(m()), Layout(before));
    EXPECT_EQ(m().MoveCount, 0);
    EXPECT_EQ(m().Sprites[card_].Left, before.Sprites[card_].Left);
    EXPECT_EQ(m().Sprites[card_].Top, before.Sprites[card_].Top);
  }
}

TEST_F(ClickToMove, TheSameCardAgainGoesToItsBestPlace) {
  click(onCard(card_));
  const int best = BestPlace(m());
  ASSERT_NE(best, 0);
  click(onCard(card_));
  EXPECT_EQ(m().DragCard, 0);
  EXPECT_EQ(FindCard(m(), card_).Pile, best);
  EXPECT_EQ(m().MoveCount, 1);
}

TEST_F(ClickToMove, StockPressesAndTheOptionOffActAsBefore) {
  const int stock = 5;
  const int cards = m().Piles[stock].Count;
  click(onCard(TopCard(m(), stock)));
  EXPECT_EQ(m().Piles[stock].Count, cards - 1) << "the stock deals at once";
  EXPECT_EQ(m().DragCard, 0);

  action("ClickToMove1")->trigger();
  EXPECT_FALSE(view().clickToMove());
  const Model before = m();
  click(onCard(card_));  // without the option a click lifts and lets go: nothing moves
  EXPECT_EQ(m().DragCard, 0);
  EXPECT_EQ(Layout(m()), Layout(before));
  drag(onCard(card_), onCard(target_));
  EXPECT_EQ(TopCard(m(), to_), card_);
}

TEST(ClickToMoveSetting, OffByDefaultAndRemembered) {
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
  {
    TForm1 form(Pace::Instant);
    form.useViewSettings();
    EXPECT_FALSE(form.view().clickToMove());
    form.findChild<QAction*>("ClickToMove1")->trigger();
    EXPECT_TRUE(form.view().clickToMove());
  }
  EXPECT_TRUE(ReadFlag("Input/ClickToMove", false));
  {
    TForm1 form(Pace::Instant);
    form.useViewSettings();
    EXPECT_TRUE(form.view().clickToMove());
    EXPECT_TRUE(form.findChild<QAction*>("ClickToMove1")->isChecked());
  }
  qputenv("XDG_CONFIG_HOME", saved);
}

class DoubleClick : public TableWindow {
 protected:
  // What the platform sends for a double-click: a click, then a double-click event in place of
  // the second press, and its release.
  void doubleClick(QPoint at) {
    press(at);
    release(at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, view().mapToGlobal(at), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view(), &second);
    release(at);
  }

  // Deals Sol 1 from number 1 on until `find` names a card.
  int dealWith(const std::function<int(const Model&)>& find) {
    for (int number = 1; number < 300; ++number) {
      deal("Sol11", number);
      if (const int card = find(m())) return card;
    }
    return 0;
  }
};

TEST_F(DoubleClick, SendsAnAceHomeAsOneMoveAndLeavesOtherCardsAlone) {
  const int ace = dealWith([](const Model& t) {
    for (int p = 7; p <= 13; ++p) {
      if (TopCard(t, p) > 0 && Rank(t, TopCard(t, p)) == 1) return TopCard(t, p);
    }
    return 0;
  });
  ASSERT_NE(ace, 0);
  const int from = FindCard(m(), ace).Pile;
  doubleClick(onCard(ace));
  EXPECT_EQ(TopCard(m(), 1), ace);
  EXPECT_EQ(m().MoveCount, 1);
  EXPECT_EQ(m().HistoryTop, 1);
  EXPECT_EQ(m().History[1].From, from);
  EXPECT_GT(TopCard(m(), from), 0) << "the card under it is turned up";

  // A card no foundation takes: the pair of clicks lifts it and lets it go, nothing moves.
  int other = 0;
  for (int p = 7; p <= 13 && other == 0; ++p) {
    if (TopCard(m(), p) > 0 && Rank(m(), TopCard(m(), p)) > 2) other = TopCard(m(), p);
  }
  ASSERT_NE(other, 0);
  const Model before = m();
  doubleClick(onCard(other));
  EXPECT_EQ(Layout(m()), Layout(before));
  EXPECT_EQ(m().MoveCount, before.MoveCount);
  EXPECT_EQ(m().DragCard, 0);
}

TEST_F(DoubleClick, OnTheStockEachClickStillDeals) {
  deal("Sol11", 1);
  const int cards = m().Piles[5].Count;
  doubleClick(onCard(TopCard(m(), 5)));
  EXPECT_EQ(m().Piles[5].Count, cards - 2);
}

}  // namespace
