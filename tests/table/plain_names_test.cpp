// What assistive technology finds on the window: a plain name on every tool button, the
// autoplay switch with its state, the title button and the table described in words.
#include <QAccessible>

#include "table_window_fixture.h"

namespace {

// Reads the window the way a screen reader does: each test asks Qt for a widget's accessible
// interface and compares its name, description or state with literal text. Input comes by mouse
// click, menu action or the accessible interface's own action. An interface is fetched once and
// read again after the table changes, so its answers must follow the model.
TEST_F(TableWindow, EveryToolButtonHasAPlainNameAndTooltip) {
  const struct {
    const char* button;
    const char* name;
  } names[] = {
      {"ENDPROGR", "Exit"}, {"NEWGAME", "New game"}, {"FANARI_AUTOPLAY", "Autoplay"},
      {"REDOBUT", "Redo"},  {"UNDOBUT", "Undo"},     {"NEXTMOVE", "Next move"},
  };
  for (const auto& n : names) {
    QToolButton* b = button(n.button);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
    ASSERT_NE(a, nullptr) << n.button;
    EXPECT_EQ(a->text(QAccessible::Name), n.name) << n.button;
    // Only the start must match, so a tooltip may go on after the name.
    EXPECT_TRUE(b->toolTip().startsWith(n.name)) << n.button;
  }
  QAccessibleInterface* title = QAccessible::queryAccessibleInterface(button("TITLOS"));
  EXPECT_TRUE(title->text(QAccessible::Name).startsWith("Undo"));
}

// Switches autoplay by three routes in turn, button click (on), menu entry (off) and accessible
// toggle (on), and expects the checked state to follow each one.
TEST_F(TableWindow, TheAutoplaySwitchShowsItsStateToAssistiveTechnology) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button("FANARI_AUTOPLAY"));
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->state().checkable);
  EXPECT_FALSE(a->state().checked);
  QTest::mouseClick(button("FANARI_AUTOPLAY"), Qt::LeftButton);
  EXPECT_TRUE(m().AutoplayOn);
  EXPECT_TRUE(a->state().checked);
  action("Autoplay1")->trigger();
  EXPECT_FALSE(a->state().checked);
  ASSERT_TRUE(a->actionInterface() != nullptr);
  a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(m().AutoplayOn) << "assistive technology can switch it too";
  EXPECT_TRUE(a->state().checked);
}

TEST_F(TableWindow, TitleAndTableAreDescribedWithoutLetterSpacing) {
  deal("Sol21", 4711);
  QAccessibleInterface* title = QAccessible::queryAccessibleInterface(button("TITLOS"));
  EXPECT_EQ(title->text(QAccessible::Description), "Sol 2 \u00D2 # 4711 \u00D2 Moves = 0");
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&view());
  EXPECT_EQ(table->text(QAccessible::Name), "Card table");
  EXPECT_EQ(table->text(QAccessible::Description), "Sol 2, game 4711");

  // One stock deal counts as one move, so the same title interface goes from Moves = 0 to Moves =
  // 1.
  QTest::mouseClick(&view(), Qt::LeftButton, {}, onCard(TopCard(m(), 5)));  // a stock deal
  EXPECT_EQ(title->text(QAccessible::Description), "Sol 2 \u00D2 # 4711 \u00D2 Moves = 1");
  deal("Pyramid111", 99);
  EXPECT_EQ(table->text(QAccessible::Description), "Pyramid +1 -1, game 99");
}

}  // namespace
