// The game menu marks the game on the table: one checked entry, following a chosen game, New,
// Select Game, Restart and a table restored at start.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "games/menu.h"
#include "table_window_fixture.h"

namespace {

// The object names of the checked game entries.
QStringList Checked(const QWidget& form) {
  QStringList checked;
  for (QAction* a : form.findChild<QMenu*>("SOLITAIRE1")->actions()) {
    if (a->isChecked()) checked << a->objectName();
  }
  return checked;
}

TEST_F(TableWindow, TheGameMenuChecksTheGameOnTheTable) {
  EXPECT_EQ(Checked(form_), QStringList{"Sol11"}) << "the first start deals Sol 1";
  for (const GameEntry& entry : kGameEntries) {
    action(entry.Name)->trigger();
    EXPECT_EQ(Checked(form_), QStringList{entry.Name});
    EXPECT_TRUE(action(entry.Name)->isCheckable());
  }
  action("Pyramid111")->trigger();  // choosing the checked game again keeps its check
  EXPECT_EQ(Checked(form_), QStringList{"Pyramid111"});

  action("Four21")->trigger();
  QTest::mouseClick(button("NEWGAME"), Qt::LeftButton);
  EXPECT_EQ(Checked(form_), QStringList{"Four21"});
  action("RestartGame1")->trigger();
  EXPECT_EQ(Checked(form_), QStringList{"Four21"});
  QTimer::singleShot(0, [] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    modal->findChild<QComboBox*>("GameNumberBox")->lineEdit()->setText("321");
    QTest::mouseClick(modal->findChild<QPushButton*>("OK"), Qt::LeftButton);
  });
  action("SelectGame1")->trigger();
  EXPECT_EQ(m().GameNumber, 321);
  EXPECT_EQ(Checked(form_), QStringList{"Four21"});
}

TEST(GameMark, FollowsARestoredTable) {
  QTemporaryDir dir;
  const std::filesystem::path file =
      std::filesystem::path(dir.path().toStdString()) / "DAXLOSOLITAIRE.INI";
  {
    TForm1 form(Pace::Instant, file);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.findChild<QAction*>("NAPOLEON1")->trigger();
    ASSERT_TRUE(form.close());
  }
  TForm1 again(Pace::Instant, file);
  again.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
  ASSERT_EQ(again.model().GameKind, kNapoleon);
  EXPECT_EQ(Checked(again), QStringList{"NAPOLEON1"});
}

}  // namespace
