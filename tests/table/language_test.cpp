// The window in the player's language: the language the locale picks, every menu's accelerator
// letters apart in every language, German menus and rules, and the game's own words (titles,
// DEAL, the saved table) the same in all of them.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/stock.h"
#include "games/deal_fixture.h"
#include "games/game_entries.h"
#include "games/rules_text.h"
#include "state/state_file.h"
#include "table/dialogs/rules_window.h"
#include "table/platform/translations.h"
#include "table/window/status_line.h"
#include "table_window_fixture.h"

namespace {

// The catalogues of one language in place of the C locale's for the life of the object.
class InLanguage {
 public:
  // Only translators that are children of the application are found here. removeTranslator returns
  // false for one that was not installed, so the destructor puts back just those that were really
  // in use.
  explicit InLanguage(const QString& language) {
    for (auto* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      if (QCoreApplication::removeTranslator(t)) removed_.push_back(t);
    }
    loaded_ = LoadTranslators(language);
    // Qt searches the translator installed last first, so the order of the loaded list decides
    // which catalogue wins when two hold the same text.
    for (auto& t : loaded_) QCoreApplication::installTranslator(t.get());
  }
  // The loaded translators are taken out while they still exist, since the vector deletes them
  // only after this body. The old ones then go back in the order they were found.
  ~InLanguage() {
    for (auto& t : loaded_) QCoreApplication::removeTranslator(t.get());
    for (QTranslator* t : removed_) QCoreApplication::installTranslator(t);
  }
  size_t catalogues() const { return loaded_.size(); }

 private:
  // Owned here, unlike the pointers in removed_, which belong to the application and are only
  // remembered.
  std::vector<std::unique_ptr<QTranslator>> loaded_;
  std::vector<QTranslator*> removed_;
};

// English is put in by hand because the table names the languages expected to load two catalogues,
// and English loads one.
QStringList AllLanguages() {
  QStringList languages{"en"};
  for (const char* l : kTranslatedLanguages) languages << l;
  return languages;
}

TEST(ChosenLanguage, FollowsTheLocaleToACatalogue) {
  // The region is dropped where one catalogue serves the whole language, so de_AT gives "de". Both
  // kinds of Portuguese meet in pt_BR, and a locale with no catalogue, such as ja_JP, ends at
  // English.
  const std::map<QString, QString> cases = {
      {"de_DE", "de"},    {"de_AT", "de"},    {"fr_CA", "fr"}, {"es_MX", "es"}, {"it_IT", "it"},
      {"pt_BR", "pt_BR"}, {"pt_PT", "pt_BR"}, {"pl_PL", "pl"}, {"ru_RU", "ru"}, {"en_US", "en"},
      {"en_GB", "en"},    {"C", "en"},        {"ja_JP", "en"}, {"nl_NL", "en"},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(ChosenLanguage(QLocale(locale)), language) << locale.toStdString();
  }
}

TEST(Catalogues, EveryLanguageLoadsItsOwnAndQtsCatalogue) {
  EXPECT_EQ(LoadTranslators("en").size(), 1u) << "English: the plural forms only";
  for (const char* language : kTranslatedLanguages) {
    EXPECT_EQ(LoadTranslators(language).size(), 2u)
        << language << ": the program's catalogue and Qt's (qt6-translations-l10n)";
  }
}

// Alt and a letter must reach one item: within the menu bar and within every menu, no letter
// marks two items, in any language.
TEST(Accelerators, NoTwoItemsOfAMenuShareALetterInAnyLanguage) {
  for (const QString& language : AllLanguages()) {
    // Declared before the form, so the form is built with this language in place and destroyed
    // before the old translators return.
    InLanguage speaking(language);
    TForm1 form(Pace::Instant);
    auto check = [&](const QString& where, const QList<QAction*>& actions) {
      // Starts empty for each call, so the same letter may serve in two different menus and only a
      // clash inside one list counts.
      std::map<QChar, QString> taken;
      for (const QAction* a : actions) {
        const QString text = a->text();
        // Stopping one short of the end keeps text[i + 1] in range; an ampersand that ends the
        // text marks nothing.
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
          if (text[i] != '&') continue;
          if (text[i + 1] != '&') {
            // Case is folded because Alt with a letter reaches the item whether the text marks "S"
            // or "s".
            const QChar letter = text[i + 1].toLower();
            EXPECT_FALSE(taken.count(letter))
                << language.toStdString() << ", " << where.toStdString() << ": \""
                << text.toStdString() << "\" and \"" << taken[letter].toStdString() << "\"";
            taken[letter] = text;
          }
          // Steps over the character just looked at. In "A && &B" the pair is a literal ampersand
          // and is passed as a whole, leaving b as the only marked letter; without this step the
          // second ampersand would claim the space after it.
          ++i;
        }
      }
    };
    QMenuBar* bar = form.menuBar();
    check("the menu bar", bar->actions());
    for (const QAction* top : bar->actions()) {
      // The games menu lists the games under their own titles, the same in every language.
      if (top->menu() != nullptr && top->menu()->objectName() != "SOLITAIRE1") {
        check(top->menu()->title(), top->menu()->actions());
      }
    }
  }
}

// The texts of every menu item and the title button, by object name.
std::map<QString, QString> ShownTexts(TForm1& form) {
  std::map<QString, QString> texts;
  for (QAction* a : form.findChildren<QAction*>()) {
    // Actions without an object name are left out, as they would all fall on the one empty key.
    if (!a->objectName().isEmpty()) texts[a->objectName()] = a->text();
    // A menu's title goes under the name of the menu, not of the action that opens it, which is
    // how "Game1" can be looked up like any item.
    if (a->menu() != nullptr) texts[a->menu()->objectName()] = a->menu()->title();
  }
  texts["TITLOS"] = form.findChild<QToolButton*>("TITLOS")->text();
  return texts;
}

TEST(German, MenusStatusAndHowToPlayInGermanTheGamesOwnWordsUnchanged) {
  std::map<QString, QString> english;
  {
    // Built before the German catalogues go in, and in a scope of its own, so these are the texts
    // of the C locale that main installs.
    TForm1 form(Pace::Instant);
    english = ShownTexts(form);
  }
  InLanguage german("de");
  TForm1 form(Pace::Instant);
  std::map<QString, QString> shown = ShownTexts(form);
  const std::pair<const char*, const char*> translated[] = {{"Game1", "&Spiel"},
                                                            {"View1", "&Ansicht"},
                                                            {"Settings1", "&Einstellungen"},
                                                            {"Help1", "&Hilfe"},
                                                            {"NewGame1", "&Neues Spiel"},
                                                            {"SelectGame1", "Spiel &wählen"},
                                                            {"HowToPlay1", "&Spielanleitung"}};
  for (const auto& [name, text] : translated) EXPECT_EQ(shown[name], QString(text)) << name;

  for (const GameEntry& entry : kGameEntries) {
    EXPECT_EQ(shown[entry.Name], english[entry.Name]) << "the game's own title";
  }
  for (const char* own : {"SOLITAIRE1", "DEAL", "TITLOS"}) {
    EXPECT_EQ(shown[own], english[own]) << own;
  }

  const QString rules = RulesHtml(kSol);
  EXPECT_TRUE(rules.startsWith("<h2>Sol</h2><h3>Ziel</h3><p>Legen Sie alle 52 Karten"))
      << rules.left(120).toStdString();
  // An English word still in the page would mean that part of the rules was shown untranslated.
  EXPECT_FALSE(rules.contains("foundation"));

  // The status bar with German plurals; the entry's name is its own.
  form.play([](Model& m, Screen& screen) {
    ChooseGame(m, screen, EntryNamed("Easthaven1"));
    // A fixed number, set before the restart, makes the number at the end of the win message
    // known.
    m.GameNumber = 4711;
    RestartGame1Click(m, screen);
  });
  EXPECT_EQ(TableCountsText(form.model()), "Reserve 31, noch 5 Austeilungen");
  // No game is won here: the count is written straight into the model, and one move asks for the
  // singular "Zug".
  form.model().MoveCount = 1;
  EXPECT_EQ(WinMessage(form.model()), "Gewonnen mit 1 Zug \u2014 Easthaven # 4711");
}

TEST(English, PluralsAsTheyWereWordedBefore) {
  TForm1 form(Pace::Instant);
  // A reference to the window's own model, so each deal played below shows in it at once.
  Model& m = form.model();
  form.play([](Model& model, Screen& screen) {
    ChooseGame(model, screen, EntryNamed("Easthaven1"));
    model.GameNumber = 4711;
    RestartGame1Click(model, screen);
  });
  // Each deal takes seven cards while it can: 31, 24, 17, 10, 3. The fifth takes the last three,
  // so 31 cards make five deals. The fifth line holds the singular "deal", and zero takes the
  // plural.
  const char* expected[] = {"Reserve 31, 5 deals left", "Reserve 24, 4 deals left",
                            "Reserve 17, 3 deals left", "Reserve 10, 2 deals left",
                            "Reserve 3, 1 deal left",   "Reserve 0, 0 deals left"};
  for (const char* counts : expected) {
    EXPECT_EQ(TableCountsText(m), counts);
    // Dealing comes after the check, so the last pass calls this once more on an empty reserve.
    // The move count is set by hand afterwards and does not depend on it.
    form.play(DealFromReserve);
  }
  m.MoveCount = 1;
  EXPECT_EQ(WinMessage(m), "Won in 1 move \u2014 Easthaven # 4711");
  m.MoveCount = 87;
  EXPECT_EQ(WinMessage(m), "Won in 87 moves \u2014 Easthaven # 4711");
}

// Binary mode keeps every byte as stored. A file that cannot be opened gives an empty string,
// which the caller refuses before comparing.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The same play from the same saved table saves the same bytes whatever the language.
TEST(SavedTableAcrossLanguages, HoldsTheSameBytesInEveryLanguage) {
  QTemporaryDir dir;
  const std::filesystem::path root(dir.path().toStdString());
  const std::filesystem::path start = root / "start.INI";
  {
    TForm1 form(Pace::Instant, start);  // a first start deals a game of its own choosing
    // The close must succeed, because every language below starts from a copy of the file this
    // window leaves.
    ASSERT_TRUE(form.close());
  }
  std::map<QString, std::string> saved;
  for (const QString& language : AllLanguages()) {
    InLanguage speaking(language);
    // A directory for each language keeps the file name the same, and copy_file, which fails when
    // its target exists, always finds a free place.
    const std::filesystem::path file = root / language.toStdString() / "DAXLOSOLITAIRE.INI";
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(start, file);
    {
      TForm1 form(Pace::Instant, file);
      form.resize(1200, 900);
      form.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
      PlayFirstSolColumnMove(form);
      // Proves that the mouse move was recorded; a missed drag would let the comparison pass
      // without a move played.
      ASSERT_EQ(form.model().HistoryEnd, 1) << language.toStdString();
      form.play([](Model& m, Screen& screen) {
        const GameEntry& spider = EntryNamed("Spider11");  // DEAL shown, its caption saved
        m.GameKind = spider.Kind;
        m.GameVariant = spider.Variant;
        // Kind, variant and number are the same in each language, so that differing bytes point to
        // a text that followed the language.
        m.GameNumber = 90210;
        NewGame(m, screen);
      });
      ASSERT_TRUE(form.close());
    }
    // Read after the inner scope has ended, when the window is closed and destroyed and can write
    // no more.
    saved[language] = Contents(file);
    ASSERT_FALSE(saved[language].empty()) << language.toStdString();
  }
  for (const auto& [language, bytes] : saved) {
    // "en" is one of the languages saved above, so the lookup inserts nothing into the map being
    // walked. Comparing inside EXPECT_TRUE keeps the raw bytes out of the failure message.
    EXPECT_TRUE(bytes == saved["en"]) << language.toStdString() << " saved other bytes";
  }
}

}  // namespace
