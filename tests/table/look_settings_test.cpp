// Settings > Cards, Animations and Felt on the real window: each stored choice is shown at the
// start, each new one stored; a desktop deck that cannot be shown falls back to ours with a line
// on the status bar, never a box.
#include "table/window/look_settings.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>

#include "table/cards/deck_loader.h"
#include "table/platform/settings.h"
#include "table_window_fixture.h"

namespace {

// The player's folders in temporary ones: settings, cache, and data holding the test decks.
class LookWindow : public TableWindow {
 protected:
  void SetUp() override {
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
      saved_.emplace_back(name, qgetenv(name));
    }
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toUtf8());
    qputenv("XDG_CACHE_HOME", (home_.path() + "/cache").toUtf8());
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toUtf8());
    qputenv("XDG_DATA_DIRS", ZDZ_TEST_DECKS);
    TableWindow::SetUp();
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) qputenv(name, value);
  }

  LookSettings& look() { return *form_.findChild<LookSettings*>(); }
  // Starts as the program does, with the settings file in use, and lets a deck finish drawing.
  void start() {
    form_.useViewSettings();
    if (DeckLoader* loader = look().deckLoader()) {
      view().grab();  // the first frame asks for the cards
      loader->settle();
    }
  }
  QRgb shownAt(QPoint at) { return view().grab().toImage().pixel(at); }
  QString status() { return form_.statusBar()->currentMessage(); }

  QTemporaryDir home_;
  std::vector<std::pair<const char*, QByteArray>> saved_;
};

TEST_F(LookWindow, TheDefaultsAreTheGameAsItWasAndNothingIsStored) {
  start();
  const QImage shown = view().grab().toImage();
  EXPECT_EQ(look().deckId(), "ziduzezov");
  EXPECT_EQ(view().screen().speed(), AnimationSpeed::Classic);
  EXPECT_TRUE(action("DeckZiduzezov1")->isChecked());
  EXPECT_TRUE(action("Classic1")->isChecked());
  EXPECT_TRUE(action("Feltgreen")->isChecked());
  view().setCardLook(CardLook{});
  EXPECT_EQ(view().grab().toImage(), shown) << "the look of the game as it always was";
  EXPECT_FALSE(QFile::exists(SettingsFilePath())) << "reading alone writes nothing";
}

TEST_F(LookWindow, StoredChoicesAreShownAndNewOnesStored) {
  WriteSetting("Animations/Speed", "off");
  WriteSetting("Cards/LargeIndices", "true");
  WriteSetting("Table/Felt", "blue");
  start();
  EXPECT_EQ(view().screen().speed(), AnimationSpeed::Off);
  EXPECT_TRUE(action("AnimationsOff1")->isChecked());
  EXPECT_TRUE(action("LargeIndices1")->isChecked());
  EXPECT_FALSE(action("FourColours1")->isChecked());
  EXPECT_TRUE(action("Feltblue")->isChecked());
  const QRgb felt = shownAt(QPoint(view().width() - 3, view().height() - 3));
  EXPECT_GT(qBlue(felt), qGreen(felt)) << "a blue felt";

  action("Fast1")->trigger();
  action("FourColours1")->trigger();
  action("Feltgrey")->trigger();
  EXPECT_EQ(view().screen().speed(), AnimationSpeed::Fast);
  EXPECT_EQ(ReadSetting("Animations/Speed", "").toString(), "fast");
  EXPECT_EQ(ReadSetting("Cards/FourColours", "").toString(), "true");
  EXPECT_EQ(ReadSetting("Cards/LargeIndices", "").toString(), "true");
  EXPECT_EQ(ReadSetting("Table/Felt", "").toString(), "grey");
}

TEST_F(LookWindow, ADamagedChoiceMeansTheDefault) {
  WriteSetting("Animations/Speed", "warp");
  WriteSetting("Table/Felt", "plaid");
  start();
  EXPECT_EQ(view().screen().speed(), AnimationSpeed::Classic);
  EXPECT_TRUE(action("Feltgreen")->isChecked());
}

// Where the window shows the top card of the last Sol column, and the test deck's colour for it.
std::pair<QPoint, QRgb> LastColumnTop(TForm1& form) {
  const Model& m = form.model();
  const Sprite& s = m.Sprites[TopCard(m, 13)];
  const int face = FaceIndexOf(m, s.FaceCard);
  const int rank = face / 4 + 1;
  return {form.view().transform().cover(ViewRect(s)).center(),
          qRgb(rank * 19, (face % 4 + 1) * 60, 200 - rank * 10)};
}

TEST_F(LookWindow, AChosenDesktopDeckIsShownAtItsFirstFrameOnceKept) {
  WriteSetting("Cards/Deck", "test-squares");
  start();
  EXPECT_EQ(look().deckId(), "test-squares");
  EXPECT_TRUE(status().isEmpty());
  const auto [at, want] = LastColumnTop(form_);
  EXPECT_EQ(shownAt(at), want);
  // The next start finds the cards on disk: no drawing, the deck at the first frame.
  TForm1 next(Pace::Instant);
  next.resize(form_.size());
  next.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
  next.useViewSettings();
  const auto [nextAt, nextWant] = LastColumnTop(next);
  EXPECT_EQ(next.view().grab().toImage().pixel(nextAt), nextWant);
}

TEST_F(LookWindow, ADeckThatCannotBeShownFallsBackToOursWithALine) {
  struct Case {
    const char* id;
    const char* said;
  };
  const Case cases[] = {
      {"short-deck.svg", "has no card \"7_heart\""},
      {"test-unreadable", "cannot be read"},
      {"svg-not-installed", "is not installed"},
      {"../carddecks/test-squares", "is not installed"},
  };
  start();
  const QImage ours = view().grab().toImage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    WriteSetting("Cards/Deck", c.id);
    start();
    EXPECT_EQ(look().deckId(), "ziduzezov");
    EXPECT_TRUE(action("DeckZiduzezov1")->isChecked());
    EXPECT_TRUE(status().contains(c.said)) << status().toStdString();
    EXPECT_EQ(view().grab().toImage(), ours);
    EXPECT_EQ(form_.findChild<QDialog*>(), nullptr) << "no box";
    form_.statusBar()->clearMessage();
  }
}

TEST_F(LookWindow, TheCardsMenuListsOursAndTheDesktopsDecks) {
  start();
  auto* cards = form_.findChild<QMenu*>("Cards1");
  ASSERT_NE(cards, nullptr);
  emit cards->aboutToShow();
  QStringList names;
  for (QAction* item : cards->actions()) {
    if (!item->isSeparator()) names << item->text();
  }
  EXPECT_EQ(names.join(", "),
            "Ziduzezov, Sheet Squares, Short Deck, Squares, Unreadable, &Large Indices, "
            "&Four Colours");
  EXPECT_FALSE(cards->actions().first()->icon().isNull()) << "a preview of our deck";
  for (QAction* item : cards->actions()) {
    if (item->text() == "Squares") item->trigger();
  }
  EXPECT_EQ(look().deckId(), "test-squares");
  EXPECT_EQ(ReadSetting("Cards/Deck", "").toString(), "test-squares");
}

}  // namespace
