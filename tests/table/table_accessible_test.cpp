// The table as a screen reader finds it: a list of the game's places named for their cards, the
// focus on the place the cursor is on, and every lift, put-back and move said as a focus or name
// change.
#include <QAccessible>

#include "engine/piles.h"
#include "engine/place_facts.h"
#include "games/game_entries.h"
#include "table/view/place_names.h"
#include "table/view/table_announcer.h"
#include "table_window_fixture.h"

namespace {

// What the screen reader is told: a focus or a name change, and the name of the place then.
struct Heard {
  QAccessible::Event type;
  QString name;
  bool operator==(const Heard&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Heard& h) {
  return out << (h.type == QAccessible::Focus ? "focus " : "name ") << h.name.toStdString();
}

// Card names told independently of the program's own table.
QString Named(const Model& m, int card) {
  static const char* ranks[] = {"",      "Ace",   "Two",  "Three", "Four", "Five",  "Six",
                                "Seven", "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
  static const char* suits[] = {"", "Spades", "Clubs", "Hearts", "Diamonds"};
  return QString("%1 of %2").arg(ranks[Rank(m, card)], suits[Suit(m, card)]);
}

class ScreenReader : public TableWindow {
 protected:
  void SetUp() override {
    TableWindow::SetUp();
    // What the announcer tells assistive technology (the offscreen platform has no bridge to
    // pass the events on to; the at-spi check hears them from the real program).
    QObject::connect(
        &view().announcer(), &TableAnnouncer::told, &form_,
        [this](int, const QString& name, bool focusMoved) {
          heard_.push_back({focusMoved ? QAccessible::Focus : QAccessible::NameChanged, name});
        });
  }
  QAccessibleInterface* table() { return QAccessible::queryAccessibleInterface(&view()); }
  std::vector<Heard> heard_;
};

TEST_F(ScreenReader, EveryPlaceOfEveryGameHasANameOfItsOwn) {
  for (const GameEntry& e : kGameEntries) {
    deal(e.Name, 1);
    QAccessibleInterface* t = table();
    ASSERT_EQ(t->role(), QAccessible::List);
    QStringList names;
    for (int i = 0; i < t->childCount(); ++i) {
      QAccessibleInterface* item = t->child(i);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->role(), QAccessible::ListItem);
      EXPECT_EQ(item->parent(), t);
      names << item->text(QAccessible::Name);
      EXPECT_FALSE(names.back().isEmpty()) << e.PlainName << " item " << i;
      // The Reserve is dealt from by the menu and lies nowhere on the table.
      if (i < m().PileCount) {
        EXPECT_FALSE(item->rect().isEmpty()) << e.PlainName << " item " << i;
      }
    }
    const int places = m().PileCount + (m().Piles[kReservePile].Count > 0 ? 1 : 0);
    EXPECT_EQ(t->childCount(), places) << e.PlainName;
    EXPECT_EQ(names.removeDuplicates(), 0)
        << e.PlainName << ": " << names.join(" | ").toStdString();
  }
}

TEST_F(ScreenReader, PlacesSayTheirCardAndWhereItLies) {
  deal("Sol1", 1);
  const Model& t = m();
  EXPECT_EQ(PlaceName(t, 1, 0), "empty foundation 1");
  // The plural's English form ("24 cards") comes from the program's catalogue, when loaded.
  EXPECT_TRUE(PlaceName(t, 5, 0).startsWith("stock, 24 card")) << PlaceName(t, 5, 0).toStdString();
  EXPECT_EQ(PlaceName(t, 6, 0), "empty waste");
  EXPECT_EQ(PlaceName(t, 7, 0), Named(t, TopCard(t, 7)) + ", column 1");
  EXPECT_EQ(PlaceName(t, 13, 3), "face-down card, column 7");
  EXPECT_EQ(PlaceName(t, 13, 99), Named(t, TopCard(t, 13)) + ", column 7") << "past the top";

  deal("Freecell1", 1);
  EXPECT_EQ(PlaceName(m(), 13, 0), "empty cell 1");
  deal("Pyramid131", 1);
  EXPECT_EQ(PlaceName(m(), 32, 0), "empty discard pile");
  EXPECT_EQ(PlaceName(m(), 1, 0), Named(m(), TopCard(m(), 1)) + ", pyramid card 1");
  deal("Spider1", 1);
  EXPECT_TRUE(PlaceName(m(), kReservePile, 0).startsWith("reserve, 50 card"));
  EXPECT_EQ(PlaceName(m(), 40, 0), "") << "no such pile";
}

TEST_F(ScreenReader, TheCursorMovingIsAFocusOrANameChange) {
  deal("Sol1", 1);
  view().setFocus();
  heard_.clear();
  QTest::keyClick(&view(), Qt::Key_Right);  // the cursor appears
  const TableCursor first = view().cursor();
  ASSERT_TRUE(first.Shown);
  QTest::keyClick(&view(), Qt::Key_Right);
  const TableCursor second = view().cursor();
  ASSERT_NE(second.Pile, first.Pile);
  EXPECT_EQ(heard_,
            (std::vector<Heard>{{QAccessible::Focus, PlaceName(m(), first.Pile, first.Slot)},
                                {QAccessible::Focus, PlaceName(m(), second.Pile, second.Slot)}}));
  EXPECT_EQ(table()->focusChild()->text(QAccessible::Name),
            PlaceName(m(), second.Pile, second.Slot));
  EXPECT_TRUE(table()->focusChild()->state().focused);

  // Within one pile the place is renamed; the same place again says nothing.
  heard_.clear();
  view().announcer().cursorAt(13, 7);
  view().announcer().cursorAt(13, 3);
  view().announcer().cursorAt(13, 3);
  EXPECT_EQ(heard_,
            (std::vector<Heard>{{QAccessible::Focus, Named(m(), TopCard(m(), 13)) + ", column 7"},
                                {QAccessible::NameChanged, "face-down card, column 7"}}));
}

TEST_F(ScreenReader, ALiftAPutBackAndAMoveAreSaid) {
  std::optional<ColumnMove> move;
  for (int number = 1; number < 200 && !move; ++number) {
    deal("Sol11", number);
    move = SolColumnMove(m());
  }
  ASSERT_TRUE(move.has_value());
  const int card = TopCard(m(), move->from);
  const QString name = Named(m(), card);
  const QString from = QString("column %1").arg(move->from - 6);
  const QString to = QString("column %1").arg(move->to - 6);
  heard_.clear();

  press(onCard(card));
  moveTo(QPoint(1100, 700));
  release(QPoint(1100, 700));
  drag(onCard(card), onCard(TopCard(m(), move->to)));
  ASSERT_EQ(TopCard(m(), move->to), card);
  action("UndoBackspace1")->trigger();

  EXPECT_EQ(heard_, (std::vector<Heard>{
                        {QAccessible::Focus, name + " lifted from " + from},
                        {QAccessible::NameChanged, name + " back on " + from},
                        {QAccessible::NameChanged, name + " lifted from " + from},
                        {QAccessible::Focus, name + " to " + to},
                        {QAccessible::Focus, name + " to " + from},
                    }));

  // The same move by the keyboard: the lift, then the move, said on the cursor's place.
  view().setFocus();
  view().placeCursor(TableCursor{true, move->from, m().Piles[move->from].Count});
  heard_.clear();
  QTest::keyClick(&view(), Qt::Key_Space);
  ASSERT_EQ(m().DragCard, card);
  ASSERT_FALSE(heard_.empty());
  EXPECT_EQ(heard_.back(), (Heard{QAccessible::NameChanged, name + " lifted from " + from}));
  view().placeCursor(TableCursor{true, move->to, m().Piles[move->to].Count});
  QTest::keyClick(&view(), Qt::Key_Space);
  ASSERT_EQ(TopCard(m(), move->to), card);
  EXPECT_EQ(heard_.back().name, name + " to " + to);
  EXPECT_EQ(table()->focusChild()->text(QAccessible::Name), name + " to " + to);
}

}  // namespace
