#include "table/about_page.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Unscramble, IsItsOwnInverse) {
  EXPECT_EQ(Unscramble("", 7), "");
  EXPECT_EQ(Unscramble("\x43", 1), "A");                                        // 'C' ^ (1 + 1)
  EXPECT_EQ(Unscramble("A", 255), std::string(1, static_cast<char>('A' ^ 0)));  // 256 keeps 0
  for (int key : {0, 17, 200, 254}) {
    const std::string text = "mailto:ziduzezov@example.org \xD2";
    EXPECT_NE(Unscramble(text, key), text);
    EXPECT_EQ(Unscramble(Unscramble(text, key), key), text);
  }
}

TEST(AboutPageText, HoldsThePartsInOrderWithTheirColoursAndSizes) {
  const std::string page = AboutPageText();
  const std::vector<std::string> parts = {
      "<body><font color=\"#004080\" size=\"4\"><p align=\"center\"></p>",
      "<center><pre><u><b><font size=\"6\" color=\"#FF0080\">Ziduzezov</font></b></u></pre>",
      "<blockquote><p align=\"center\"><b><font size=\"5\" color=\"#400040\">&nbsp;</font>",
      "<center><pre><font size=\"5\" color=\"#400040\"><b>Every deal a number",
      "<big><font color=\"#800080\"><font color=\"#FF8000\"><p align=\"center\">( Patience",
      "<font color=\"#004080\" size=\"4\">Seventeen games of patience",
      "<big>Web: <a href=\"https://www.example.org/ziduzezov/\">www.example.org/ziduzezov</a>",
      "<big>Mail: <a href=\"mailto:ziduzezov@example.org\">ziduzezov@example.org</a></big>"
      "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</p>",
      "</body></html>",
  };
  size_t at = 0;
  for (const std::string& part : parts) {
    const size_t found = page.find(part, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << part << "\n" << page;
    at = found + part.size();
  }
  EXPECT_EQ(at, page.size()) << page;
  EXPECT_EQ(page.find_first_of("\r\n"), std::string::npos);
  for (char c : page) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "not plain single-byte text";
}

// Points the state directory at a fresh folder and records what would be opened.
class AboutPageTest : public ::testing::Test {
 protected:
  AboutPageTest() {
    std::string pattern = (fs::temp_directory_path() / "zdz-about-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    if (const char* old = std::getenv("XDG_STATE_HOME")) old_state_home_ = old;
    setenv("XDG_STATE_HOME", root_.c_str(), 1);
    previous_open_ = SetOpenWithDefaultProgram([this](const fs::path& p) { opened_.push_back(p); });
  }
  ~AboutPageTest() override {
    SetOpenWithDefaultProgram(previous_open_);
    old_state_home_.empty() ? unsetenv("XDG_STATE_HOME")
                            : setenv("XDG_STATE_HOME", old_state_home_.c_str(), 1);
    fs::remove_all(root_);
  }

  fs::path root_;
  std::string old_state_home_;
  OpenWithDefaultProgram previous_open_;
  std::vector<fs::path> opened_;
};

TEST_F(AboutPageTest, WritesThePageEndingInCrLfAndOpensIt) {
  const fs::path page = root_ / "ziduzezov" / kAboutPageName;
  ShowAboutPage(nullptr);
  ASSERT_EQ(opened_, std::vector<fs::path>{page});
  EXPECT_EQ(Contents(page), AboutPageText() + "\r\n");

  std::ofstream(page, std::ios::binary) << "stale";
  ShowAboutPage(nullptr);  // a second About overwrites the same file and opens it again
  EXPECT_EQ(opened_, (std::vector<fs::path>{page, page}));
  EXPECT_EQ(Contents(page), AboutPageText() + "\r\n");
}

TEST_F(AboutPageTest, AFailedWriteShowsTheErrorAndOpensNothing) {
  std::ofstream(root_ / "ziduzezov") << "a file where the directory belongs";
  QString shown;
  QTimer::singleShot(0, [&shown] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->close();
    }
  });
  ShowAboutPage(nullptr);
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(shown.contains(QString::fromStdString((root_ / "ziduzezov").string())))
      << shown.toStdString();
}

}  // namespace
