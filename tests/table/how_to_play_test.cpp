// How to Play: a window beside the table with the rules of the game being played, which follows
// the table to another game and lets the player read any other game's rules.
#include <QApplication>
#include <QListWidget>
#include <QTextBrowser>

#include "games/plain_name.h"
#include "games/rules_text.h"
#include "table/dialogs/rules_window.h"
#include "table_window_fixture.h"

namespace {

class HowToPlay : public TableWindow {
 protected:
  void TearDown() override {
    if (RulesWindow* w = rules()) w->close();
  }
  RulesWindow* rules() { return form_.findChild<RulesWindow*>("HowToPlay"); }
  QString shownText() { return rules()->findChild<QTextBrowser*>("RulesText")->toPlainText(); }
  static QString nameOf(int32_t kind) { return QString::fromUtf8(RulesForKind(kind)->Name); }
};

TEST_F(HowToPlay, ShowsTheGameOnTheTableAndFollowsIt) {
  action("FreeCell31")->trigger();
  action("HowToPlay1")->trigger();
  ASSERT_NE(rules(), nullptr);
  EXPECT_TRUE(rules()->isVisible());
  EXPECT_FALSE(rules()->isModal());
  EXPECT_TRUE(rules()->isWindow());
  EXPECT_EQ(rules()->shownKind(), kFreeCell);
  EXPECT_TRUE(shownText().startsWith(nameOf(kFreeCell)));
  EXPECT_TRUE(shownText().contains(QString::fromUtf8(RulesForKind(kFreeCell)->Moves)));

  // The table stays in play while the rules are open, and the rules follow a change of game.
  action("Spider11")->trigger();
  EXPECT_EQ(rules()->shownKind(), kSpider);
  EXPECT_TRUE(shownText().startsWith(nameOf(kSpider)));
  EXPECT_TRUE(shownText().contains("Deal"));
  action("Spider21")->trigger();  // another variant of the same kind: the same rules
  EXPECT_EQ(rules()->shownKind(), kSpider);
}

TEST_F(HowToPlay, OtherGamesAreAClickAwayUntilTheTableChangesGame) {
  action("Sol21")->trigger();
  action("HowToPlay1")->trigger();
  auto* list = rules()->findChild<QListWidget*>("RulesGames");
  ASSERT_EQ(list->count(), 10);
  for (int row = 0; row < list->count(); ++row) {
    const int32_t kind = list->item(row)->data(Qt::UserRole).toInt();
    list->setCurrentRow(row);
    EXPECT_EQ(rules()->shownKind(), kind);
    EXPECT_TRUE(shownText().startsWith(nameOf(kind))) << kind;
  }
  list->setCurrentRow(3);
  const int32_t reading = rules()->shownKind();
  ASSERT_NE(reading, kSol);

  action("NewGame1")->trigger();  // a new deal of the same game keeps what the player reads
  EXPECT_EQ(rules()->shownKind(), reading);
  action("Pyramid131")->trigger();
  EXPECT_EQ(rules()->shownKind(), kPyramid13);
  EXPECT_EQ(list->currentItem()->text(), nameOf(kPyramid13));

  list->setCurrentRow(0);
  action("HowToPlay1")->trigger();  // asked again, it shows the game on the table
  EXPECT_EQ(rules()->shownKind(), kPyramid13);
}

TEST(RulesHtml, HoldsEverySectionOfTheKind) {
  for (const KindRules& kind : kKindRules) {
    const QString html = RulesHtml(kind.Kind);
    for (const char* part : {kind.Aim, kind.Layout, kind.Moves, kind.EmptyPiles, kind.Stock,
                             kind.Deal, kind.Variants, kind.Tips}) {
      EXPECT_TRUE(html.contains(QString::fromUtf8(part).toHtmlEscaped())) << kind.Name;
    }
  }
  EXPECT_TRUE(RulesHtml(0).isEmpty());
}

}  // namespace
