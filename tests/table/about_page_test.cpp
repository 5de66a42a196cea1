/*
 * Checks the about page from its text to the file on disk. The text tests take the page as one
 * string and check its parts, their order and how a path is escaped, without touching a file. The
 * file tests run in a temporary state directory, write the page there and compare the bytes with
 * that same text plus a closing CR LF. Their fixture also replaces the program-wide hook that
 * opens files and the XDG_STATE_HOME variable, and must put both back before the next test.
 */
#include "table/dialogs/about_page.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as written, so the CR LF check sees both characters. A file that
// cannot be opened reads as an empty string.
std::string Contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Unscramble, IsItsOwnInverse) {
  EXPECT_EQ(Unscramble("", 7), "");
  EXPECT_EQ(Unscramble("\x43", 1), "A");                                        // 'C' ^ (1 + 1)
  EXPECT_EQ(Unscramble("A", 255), std::string(1, static_cast<char>('A' ^ 0)));  // 256 keeps 0
  // Applying the same key twice must give the text back. The text ends in a byte above 0x7F, which
  // is negative where char is signed, so sign extension would show up here.
  for (int key : {0, 17, 200, 254}) {
    const std::string text = "mailto:ziduzezov@example.org \xD2";
    EXPECT_NE(Unscramble(text, key), text);
    EXPECT_EQ(Unscramble(Unscramble(text, key), key), text);
  }
}

TEST(AboutPageText, HoldsThePartsInOrderWithTheirColoursAndSizes) {
  const std::string page =
      AboutPageText("1.1", "/home/ann/.local/state/ziduzezov/DAXLOSOLITAIRE.INI");
  const std::vector<std::string> parts = {
      "<body><font color=\"#004080\" size=\"4\"><p align=\"center\"></p>",
      "<center><pre><u><b><font size=\"6\" color=\"#FF0080\">Ziduzezov</font></b></u></pre>",
      "<blockquote><p align=\"center\"><b><font size=\"5\" color=\"#400040\">&nbsp;</font>",
      "<center><pre><font size=\"5\" color=\"#400040\"><b>Every deal a number",
      "<big><font color=\"#800080\"><font color=\"#FF8000\"><p align=\"center\">( Patience",
      "<font color=\"#004080\" size=\"4\">Seventeen games of patience",
      "<big>Version 1.1</big>",
      std::string("<big>Licence: ") + kLicenceText + "</big>",
      "<big>Your table is kept in /home/ann/.local/state/ziduzezov/DAXLOSOLITAIRE.INI</big>"
      "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</p>",
      "</body></html>",
  };
  // Each search starts where the previous part ended, so a part that is present but too early
  // counts as missing. Text between two parts is allowed.
  size_t at = 0;
  for (const std::string& part : parts) {
    const size_t found = page.find(part, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << part << "\n" << page;
    at = found + part.size();
  }
  // After the loop, at is the end of the closing tags; equal to the page size, it proves that
  // nothing follows them.
  EXPECT_EQ(at, page.size()) << page;
  // The text is a single line without a line end; WriteAboutPage adds the only one.
  EXPECT_EQ(page.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(page.find("example"), std::string::npos) << "no placeholder address";
  for (char c : page) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "not plain single-byte text";
}

// A home directory may hold markup characters and letters beyond ASCII: the page shows them as
// text and stays plain ASCII.
TEST(AboutPageText, WritesThePathAsText) {
  // The expected references are decimal character codes: the accented letter is 233, the angle
  // brackets are 60 and 62, the ampersand is 38 and the quote is 34. The letter must become one
  // reference, not one for each of its UTF-8 bytes. Slashes stay as they are.
  const std::string page = AboutPageText("1.1", "/home/Ren\u00e9e/<b>&x\"/t.INI");
  EXPECT_NE(page.find("kept in /home/Ren&#233;e/&#60;b&#62;&#38;x&#34;/t.INI</big>"),
            std::string::npos)
      << page;
  for (char c : page) EXPECT_TRUE(c >= 0x20 && c < 0x7F);
}

// Points the state directory at a fresh folder and records what would be opened.
class AboutPageTest : public ::testing::Test {
 protected:
  AboutPageTest() {
    std::string pattern = (fs::temp_directory_path() / "zdz-about-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    if (const char* old = std::getenv("XDG_STATE_HOME")) old_state_home_ = old;
    setenv("XDG_STATE_HOME", root_.c_str(), 1);
    // The hook captures this fixture, so it must not outlive it; the destructor puts the previous
    // one back first. It records the path and answers with opens_ instead of starting a program.
    previous_open_ = SetOpenWithDefaultProgram([this](const fs::path& p) {
      opened_.push_back(p);
      return opens_;
    });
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
  bool opens_ = true;
};

TEST_F(AboutPageTest, WritesThePageEndingInCrLfOverAnOldOne) {
  const fs::path dir = root_ / "ziduzezov";
  const fs::path page = dir / kAboutPageName;
  ASSERT_EQ(WriteAboutPage(dir, "1.1"), "");
  EXPECT_EQ(Contents(page), AboutPageText("1.1", dir / "DAXLOSOLITAIRE.INI") + "\r\n");
  // The stream closes at the end of this statement, so the old content is in place before the
  // second write. Comparing the whole file afterwards shows that it was replaced, not appended to.
  std::ofstream(page, std::ios::binary) << "stale";
  ASSERT_EQ(WriteAboutPage(dir, "1.1"), "");
  EXPECT_EQ(Contents(page), AboutPageText("1.1", dir / "DAXLOSOLITAIRE.INI") + "\r\n");
}

TEST_F(AboutPageTest, AFailedWriteNamesTheDirectory) {
  // A regular file under the directory's name makes the write fail for every user, whereas removed
  // permissions would not stop root.
  std::ofstream(root_ / "ziduzezov") << "a file where the directory belongs";
  const std::string error = WriteAboutPage(root_ / "ziduzezov", "1.1");
  EXPECT_NE(error.find((root_ / "ziduzezov").string()), std::string::npos) << error;
}

}  // namespace
