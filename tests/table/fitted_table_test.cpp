// The table fitted to the window: every game whole on the screen sizes players have, a game played
// at a large scale saving what the same gestures save at the game's own size, repaints that leave
// nothing stale, and the View choice kept in the settings file.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <string>

#include "engine/table_extent.h"
#include "games/menu.h"
#include "pictures/pictures.h"
#include "state/state_file.h"
#include "table/platform/settings.h"
#include "table_window_fixture.h"

namespace {

// Where a layout point of the model shows in a window's view.
QPoint InView(TForm1& form, QPoint layout) {
  return form.view().transform().toView(QPointF(layout)).toPoint();
}

QPoint OnCardIn(TForm1& form, int card) {
  const Sprite& s = form.model().Sprites[card < 0 ? -card : card];
  return InView(form, ViewRect(s).topLeft() + QPoint(30, 8));
}

class FittedTable : public TableWindow {
 protected:
  void SetUp() override {
    TableWindow::SetUp();
    action("FitToWindow1")->trigger();
  }

  // Resizes the window so the view is `width` x `height`.
  void sizeView(int width, int height) {
    const QSize chrome = form_.size() - view().size();
    form_.resize(chrome + QSize(width, height));
    QCoreApplication::processEvents();
    ASSERT_EQ(view().size(), QSize(width, height));
  }

  QRectF shown(const QRect& layout) { return view().transform().viewRect(layout); }
};

TEST_F(FittedTable, EveryEntryIsWholeAndFillsTheWindowAtEveryScreenSize) {
  for (const QSize screen : {QSize(1920, 1080), QSize(1366, 768), QSize(800, 600)}) {
    form_.resize(screen);
    QCoreApplication::processEvents();
    ASSERT_EQ(form_.size(), screen);
    const QRectF table(view().rect());
    view().setUpdatesEnabled(false);  // the fit is checked, not painted: the test stays quick
    for (const GameEntry& entry : kGameEntries) {
      SCOPED_TRACE(testing::Message()
                   << entry.Name << " at " << screen.width() << " x " << screen.height());
      action(entry.Name)->trigger();
      for (int k = 1; k <= m().CardCount; ++k) {
        const Sprite& s = m().Sprites[k];
        if (!OnTable(s)) continue;
        EXPECT_TRUE(table.contains(shown(ViewRect(s)))) << "card " << k;
      }
      for (const Placeholder& p : m().Placeholders) {
        if (!p.Visible) continue;
        EXPECT_TRUE(table.contains(shown(ViewRect(p))));
      }
      // The room each column may need is in sight too, and the layout reaches the margin across
      // or down: the table fills the window.
      const TableArea area = LayoutArea(m());
      const QRectF room = shown(QRect(area.Left, area.Top - kToolBarHeight, area.Right - area.Left,
                                      area.Bottom - area.Top));
      EXPECT_TRUE(table.contains(room));
      const double spare = std::min(room.left() - table.left(), table.bottom() - room.bottom());
      EXPECT_LT(spare, kFitMargin + 2);
    }
  }
}

// Each card nothing covers is drawn whole from its own picture at the fitted size.
TEST_F(FittedTable, UncoveredCardsShowTheirPicturesAtTheFittedSize) {
  sizeView(1013, 737);
  deal("Sol11", 7);
  const ViewTransform& t = view().transform();
  ASSERT_NE(t.scale(), 1.0);
  CardPictures pictures(1.0, t.scale());
  const QImage table = view().grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int p = 7; p <= 13; ++p) {
    const Sprite& s = m().Sprites[std::abs(TopCard(m(), p))];
    const QImage card =
        pictures.face(FaceIndexOf(m(), s.FaceCard)).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect at = t.deviceRect(ViewRect(s));
    ASSERT_EQ(at.size(), card.size());
    const QRect inside = card.rect().adjusted(8, 8, -8, -8);
    EXPECT_EQ(table.copy(inside.translated(at.topLeft())), card.copy(inside)) << "pile " << p;
  }
}

// Gestures made where the cards are drawn, at a scale near 2.4 and at the game's own size, play
// the same game: the same tables after every gesture and the same saved bytes.
TEST_F(TableWindow, AGamePlayedAtScaleTwoPointFourSavesWhatItSavesAtActualSize) {
  TForm1 big{Pace::Instant};
  big.resize(1700, 1400);
  big.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&big));
  big.findChild<QAction*>("FitToWindow1")->trigger();
  const QSize chrome = big.size() - big.view().size();
  big.resize(chrome + QSize(1600, 531 * 12 / 5 + 2 * kFitMargin));
  QCoreApplication::processEvents();

  for (TForm1* form : {&form_, &big}) {
    form->findChild<QAction*>("Sol11")->trigger();
    form->model().GameNumber = 31;
    form->findChild<QAction*>("RestartGame1")->trigger();
  }
  ASSERT_NEAR(big.view().transform().scale(), 2.4, 0.01);
  ASSERT_EQ(form_.view().transform().scale(), 1.0);

  auto dragIn = [](TForm1& form, QPoint from, QPoint to) {
    QTest::mousePress(&form.view(), Qt::LeftButton, {}, from);
    QTest::mouseMove(&form.view(), from + QPoint(4, 4));
    QTest::mouseMove(&form.view(), to);
    QTest::mouseRelease(&form.view(), Qt::LeftButton, {}, to);
  };
  const QPoint stock = QPoint(82, 34 - kToolBarHeight) + QPoint(30, 8);
  for (int step = 0; step < 30; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    const std::optional<ColumnMove> move = SolColumnMove(form_.model());
    for (TForm1* form : {&form_, &big}) {
      if (step % 9 == 4) {
        // A run lifted and dropped on bare felt, where it goes back to its pile.
        const int card = TopCard(form->model(), 7 + step % 7);
        dragIn(*form, OnCardIn(*form, card), InView(*form, QPoint(20, 700)));
      } else if (step % 9 == 8) {
        QTest::keyClick(form, Qt::Key_Backspace);
      } else if (move) {
        dragIn(*form, OnCardIn(*form, TopCard(form->model(), move->from)),
               OnCardIn(*form, TopCard(form->model(), move->to)));
      } else {
        QTest::mouseClick(&form->view(), Qt::LeftButton, {}, InView(*form, stock));
      }
    }
    ASSERT_EQ(Layout(big.model()), Layout(form_.model()));
  }
  EXPECT_GT(form_.model().MoveCount, 10);
  EXPECT_EQ(EncodeState(big.model()), EncodeState(form_.model()));
  big.close();
}

// A run dragged about at a scale between whole numbers, then dropped: what the window shows after
// its repaints of changed rectangles is what a repaint of the whole view draws.
TEST_F(FittedTable, RepaintsOfChangedRectanglesLeaveNothingStale) {
  sizeView(1111, 777);
  deal("Sol11", 3);
  ASSERT_NE(view().transform().scale(), std::round(view().transform().scale()));
  auto onScreen = [&] {
    return QGuiApplication::primaryScreen()
        ->grabWindow(form_.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32)
        .copy(QRect(view().mapTo(&form_, QPoint(0, 0)), view().size()));
  };
  const int card = std::abs(m().Piles[13].Slot[m().Piles[13].Count]);
  const QPoint from = OnCardIn(form_, card);
  press(from);
  for (int i = 1; i <= 12; ++i) moveTo(from + QPoint(i * 37 % 301 - 150, i * 23 % 97 - 40));
  const QImage dragging = onScreen();
  view().repaint();
  EXPECT_EQ(dragging, onScreen()) << "while the card is held";
  release(from + QPoint(-150, 40));
  const QImage dropped = onScreen();
  view().repaint();
  EXPECT_EQ(dropped, onScreen()) << "after the drop";
}

TEST_F(FittedTable, TheScaleWaitsForTheEndOfAGestureAndStepsDownForAColumnPastTheBottom) {
  deal("Sol11", 3);
  const double fitted = view().transform().scale();
  const QPoint at = OnCardIn(form_, TopCard(m(), 13));
  press(at);
  moveTo(at + QPoint(5, 5));
  ASSERT_NE(m().DragCard, 0);
  form_.resize(form_.size() - QSize(200, 200));
  QCoreApplication::processEvents();
  EXPECT_EQ(view().transform().scale(), fitted) << "a card is held";
  release(at + QPoint(5, 5));
  EXPECT_LT(view().transform().scale(), fitted);

  // A column longer than any the rules can build: the next settle makes room for it.
  const double before = view().transform().scale();
  for (int i = 0; i < 30; ++i) {
    const int c = 53 + i % 50;
    m().Sprites[c].Visible = true;
    m().Sprites[c].Left = m().PileRules[13].Left;
    m().Sprites[c].Top = m().PileRules[13].Top + 18 * (i + 1);
  }
  action("Autoplay1")->trigger();  // any command settles the table
  action("Autoplay1")->trigger();
  EXPECT_LT(view().transform().scale(), before);
  const QRectF table(view().rect());
  for (int k = 1; k <= kMaxCardId; ++k) {
    const Sprite& s = m().Sprites[k];
    if (!OnTable(s)) continue;
    EXPECT_TRUE(table.contains(shown(ViewRect(s)))) << k;
  }
}

TEST_F(TableWindow, ActualSizeIsTheGamesOwnLayoutAndTheViewItemsAreExclusive) {
  QAction* fit = action("FitToWindow1");
  QAction* actual = action("ActualSize1");
  EXPECT_TRUE(actual->isChecked());  // a window without settings starts as the game was made
  EXPECT_TRUE(view().transform().identity());
  fit->trigger();
  EXPECT_TRUE(fit->isChecked());
  EXPECT_FALSE(actual->isChecked());
  EXPECT_GT(view().transform().scale(), 1.0);
  actual->trigger();
  EXPECT_FALSE(fit->isChecked());
  EXPECT_TRUE(view().transform().identity());
  EXPECT_FALSE(fit->shortcut().isEmpty());
  EXPECT_FALSE(actual->shortcut().isEmpty());
  EXPECT_NE(fit->shortcut(), actual->shortcut());
  EXPECT_EQ(form_.findChild<QMenu*>("View1")->actions(),
            QList<QAction*>({fit, actual, action("FullScreen1")}));
}

// The settings file lives in a directory of the test's own.
class ViewSettings : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home_.path().toUtf8());
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", saved_); }

  // A window as the program opens it: sized, shown and following the settings.
  std::unique_ptr<TForm1> open() {
    auto form = std::make_unique<TForm1>(Pace::Instant);
    form->resize(1000, 800);
    form->useViewSettings();
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
  }
  bool fitted(TForm1& form) {
    return form.findChild<QAction*>("FitToWindow1")->isChecked() &&
           form.view().viewSize() == ViewSize::FitToWindow;
  }
  bool noBoxShown() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<QMessageBox*>(w) != nullptr && w->isVisible()) return false;
    }
    return true;
  }

  QTemporaryDir home_;
  QByteArray saved_;
};

TEST_F(ViewSettings, TheChoiceIsRememberedAcrossStarts) {
  EXPECT_EQ(SettingsFilePath(), home_.path() + "/ziduzezov/ziduzezov.conf");
  {
    auto form = open();
    EXPECT_TRUE(fitted(*form));  // the default
    EXPECT_FALSE(QFile::exists(SettingsFilePath())) << "reading the choice writes nothing";
    form->findChild<QAction*>("ActualSize1")->trigger();
  }
  {
    auto form = open();
    EXPECT_FALSE(fitted(*form));
    EXPECT_TRUE(form->view().transform().identity());
    form->findChild<QAction*>("FitToWindow1")->trigger();
  }
  auto form = open();
  EXPECT_TRUE(fitted(*form));
  EXPECT_GT(form->view().transform().scale(), 1.0);
}

TEST_F(ViewSettings, ADamagedOrUnreadableFileMeansTheDefaultsWithoutABox) {
  ASSERT_TRUE(QDir().mkpath(home_.path() + "/ziduzezov"));
  const std::string damaged[] = {
      std::string("[View]\nSize=actual\n\0\xff\xfe[[[=\n", 27),
      "[View]\nSize=sideways\n",
      "\x89PNG\r\n\x1a\n garbage",
  };
  for (const std::string& bytes : damaged) {
    QFile file(SettingsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
    auto form = open();
    EXPECT_TRUE(fitted(*form) || form->view().viewSize() == ViewSize::ActualSize);
    EXPECT_TRUE(noBoxShown());
  }
  // A file that cannot be read at all.
  QFile::remove(SettingsFilePath());
  ASSERT_TRUE(QDir().mkpath(SettingsFilePath()));  // a directory where the file should be
  auto form = open();
  EXPECT_TRUE(fitted(*form));
  EXPECT_TRUE(noBoxShown());
  form->findChild<QAction*>("ActualSize1")->trigger();  // cannot be stored; holds for this run
  EXPECT_FALSE(fitted(*form));
}

}  // namespace

namespace {

// A small screen: the tool bar no longer holds the window wide; its buttons keep their places
// and order, and the title button narrows while its text stays whole for what reads it.
TEST_F(FittedTable, TheWindowGoesDownTo640By480) {
  EXPECT_LE(form_.minimumSizeHint().width(), 640);
  form_.resize(640, 480);
  QCoreApplication::processEvents();
  EXPECT_EQ(form_.size(), QSize(640, 480));
  const char* order[] = {"ENDPROGR", "NEWGAME",  "FANARI_AUTOPLAY", "REDOBUT",
                         "UNDOBUT",  "NEXTMOVE", "TITLOS"};
  int x = -1;
  for (const char* name : order) {
    QToolButton* b = button(name);
    EXPECT_GT(b->x(), x) << name;
    x = b->x();
  }
  QToolButton* title = button("TITLOS");
  EXPECT_LE(title->geometry().right(), form_.width());
  EXPECT_LT(title->width(), 490);
  EXPECT_EQ(title->text(), QString::fromUtf8(m().TitleText));
  const QRectF table(view().rect());
  for (int k = 1; k <= m().CardCount; ++k) {
    const Sprite& s = m().Sprites[k];
    if (!OnTable(s)) continue;
    EXPECT_TRUE(table.contains(shown(ViewRect(s)))) << "card " << k;
  }
}

}  // namespace
