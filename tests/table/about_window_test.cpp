// About shows a window of the program itself with the about page, whether or not a browser
// can open the page; its button hands the written page to the default program.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <fstream>

#include "state/state_directory.h"
#include "table/dialogs/about_page.h"
#include "table_window_fixture.h"

namespace {

namespace fs = std::filesystem;

// Replaces the hook that opens files, so no real browser starts and a test decides through opens_
// whether opening succeeds. The helpers look widgets up by object name on each call, so they
// follow the window that exists at that moment.
class AboutWindow : public TableWindow {
 protected:
  void SetUp() override {
    // The base set-up comes first, and the hook is replaced before a test can press the button.
    TableWindow::SetUp();
    previous_ = SetOpenWithDefaultProgram([this](const fs::path& p) {
      opened_.push_back(p);
      return opens_;
    });
  }
  void TearDown() override {
    SetOpenWithDefaultProgram(previous_);
    // A test may end without having opened the window, so the lookup can be null here.
    if (QWidget* w = window()) w->close();
  }

  QWidget* window() { return form_.findChild<QWidget*>("AboutWindow"); }
  // Like note() and openInBrowser(), this uses the window without a null check, so About1 must
  // have been triggered first.
  QString shownText() { return window()->findChild<QTextBrowser*>("AboutText")->toPlainText(); }
  QLabel* note() { return window()->findChild<QLabel*>("AboutNote"); }
  void openInBrowser() {
    QTest::mouseClick(window()->findChild<QPushButton*>("OpenAboutPage"), Qt::LeftButton);
  }

  OpenWithDefaultProgram previous_;
  std::vector<fs::path> opened_;
  // Opening fails unless a test says otherwise, which is the case the window exists for.
  bool opens_ = false;
};

TEST_F(AboutWindow, ShowsThePageInTheProgramWhenNoBrowserOpensIt) {
  action("About1")->trigger();
  ASSERT_NE(window(), nullptr);
  EXPECT_TRUE(window()->isVisible());
  const QString text = shownText();
  for (const char* part : {"Ziduzezov", "Every deal a number", "Version 1.1", "Licence: "}) {
    EXPECT_TRUE(text.contains(part)) << part << "\n" << text.toStdString();
  }
  const fs::path dir = StateDirectory();
  EXPECT_TRUE(text.contains(QString::fromStdString((dir / "DAXLOSOLITAIRE.INI").string())));
  EXPECT_FALSE(text.contains("example"));
  EXPECT_TRUE(fs::exists(dir / kAboutPageName)) << "the page is written as before";
  EXPECT_TRUE(opened_.empty()) << "the browser is asked only by the button";
  EXPECT_FALSE(note()->isVisible());

  // The hook records the path but reports failure, so the window stays and its note names the
  // page.
  openInBrowser();
  EXPECT_EQ(opened_, std::vector<fs::path>{dir / kAboutPageName});
  EXPECT_TRUE(window()->isVisible());
  EXPECT_TRUE(note()->isVisible());
  EXPECT_TRUE(note()->text().contains(kAboutPageName)) << note()->text().toStdString();

  // With the hook now succeeding, a second press must also hide the note left by the failure. The
  // list grows to two because both attempts are recorded.
  opens_ = true;
  openInBrowser();
  EXPECT_EQ(opened_.size(), 2u);
  EXPECT_FALSE(note()->isVisible());

  action("About1")->trigger();  // asked again: the same window
  EXPECT_EQ(form_.findChildren<QWidget*>("AboutWindow").size(), 1);
}

TEST_F(AboutWindow, AFailedWriteIsSaidInTheWindowAndOpensNothing) {
  const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
  // This regular file becomes the state home, so no directory can be created below it and writing
  // the page fails.
  const fs::path blocked = fs::path(stateHome.toStdString()) / "blocked";
  std::ofstream(blocked) << "a file where a directory belongs";
  qputenv("XDG_STATE_HOME", QByteArray::fromStdString(blocked.string()));
  action("About1")->trigger();
  openInBrowser();
  // The variable is restored only after both the menu action and the button press, so both run
  // against the blocked path.
  qputenv("XDG_STATE_HOME", stateHome);
  fs::remove(blocked);

  EXPECT_TRUE(window()->isVisible());
  // The text is still shown, so the window does not depend on the page having been written.
  EXPECT_TRUE(shownText().contains("Version 1.1"));
  EXPECT_TRUE(note()->isVisible());
  EXPECT_TRUE(note()->text().contains(QString::fromStdString(blocked.string())))
      << note()->text().toStdString();
  // An empty list means that the hook was never asked: a page that could not be written is not
  // handed on.
  EXPECT_TRUE(opened_.empty());
}

}  // namespace
