/*
 * Builds the about page, writes it to disk and hands it to the desktop. AboutPageText unscrambles
 * the stored texts and sets them between fixed HTML; WriteAboutPage puts the result into a
 * directory, and ShowAboutPage does so in the state directory before it calls the opener. The
 * opener is one replaceable function shared by ShowAboutPage and SetOpenWithDefaultProgram. The
 * page is written anew on each showing, so a changed or deleted copy is replaced before it is
 * opened.
 */
#include "table/about_page.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>
#include <array>
#include <utility>

#include "state/replace_file.h"
#include "state/state_directory.h"

namespace {

using namespace std::string_view_literals;

struct ScrambledText {
  std::string_view Stored;  // may hold a zero byte, so never a C string
  int Key;
};

// Headline, line in parentheses, description, web address, web text, mail address, mail text.
const std::array<ScrambledText, 7> kAboutTexts{{
    {"\x48\x7A\x70\x60\x6C\x72\x62\x76\x6C"sv, 17},
    {"\x4E\x7E\x54\x48\x47\x4D\x47\x40\x06\x41\x47\x5B\x0A\x5F\x44\x48"
     "\x0E\x63\x59\x5F\x47\x4B\x14\x51\x53\x44\x53\x4D\x55\x4B"sv,
     29},
    {"\x79\x4E\x5A\x48\x40\x5B\x55\x54\x5C\x13\x53\x54\x5B\x52\x4B\x19"
     "\x55\x5D\x1C\x4D\x5F\x4B\x29\x24\x2C\x20\x21\x65\x29\x29\x68\x26"
     "\x24\x2E\x6C\x39\x2F\x2D\x3C\x34\x68\x73\x07\x3A\x3A\x7B\x78\x1F"
     "\x28\x3E\x39\x1E\x3B\x33\x0C\x4D\x42\x2D\x05\x15\x09\x0B\x0D\x06"
     "\x04\x47\x4C\x2B\x01\x1A\x02\x5D\x52\x20\x04\x1C\x12\x12\x0A\x55"
     "\x5A\x3E\x1D\x0E\x0A\x17\xE1\xF7\xE7\xED\xA8\xA5\xC1\xF5\xE9\xF9"
     "\xEF\xAB\xED\xE3\xEA\xAF\xE4\xF9\xF7\xB3\xC4\xEC\xE4\xF6\xF5\xF0"
     "\xFE\xE8\xB2"sv,
     41},
    {"\x5E\x43\x4C\x49\x49\x01\x13\x12\x49\x48\x37\x6F\x27\x3B\x25\x28"
     "\x36\x2B\x2D\x67\x25\x39\x2B\x62\x34\x26\x34\x24\x28\x36\x2E\x3A"
     "\x20\x78"sv,
     53},
    {"\x33\x32\x31\x69\x2D\x31\x2B\x26\x3C\x21\x2B\x61\x3F\x23\x35\x7C"
     "\x2E\x3C\x32\x22\x22\x3C\x20\x34\x2A"sv,
     67},
    {"\x2A\x38\x36\x26\x2E\x30\x2C\x38\x2E\x19\x3F\x23\x3D\x30\x2E\x33"
     "\x05\x4F\x0D\x11\x03"sv,
     79},
    {"\x18\x0A\x00\x10\x1C\x02\x12\x06\x1C\x2B\x09\x15\x0F\x02\x00\x1D"
     "\x17\x5D\x1B\x07\x11"sv,
     97},
}};

constexpr const char* kSlogan = "Every deal a number, every number a deal";

// The function-local static is made on the first call and returned by reference, so a replacement
// set through SetOpenWithDefaultProgram stays in force for later calls.
OpenWithDefaultProgram& Opener() {
  static OpenWithDefaultProgram open = [](const std::filesystem::path& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  };
  return open;
}

}  // namespace

std::string Unscramble(std::string_view stored, int key) {
  std::string text(stored);
  for (size_t j = 1; j <= text.size(); ++j) {
    // With key 17 the first character meets 18, the second 19. The mask wraps the sum: key 250 and
    // the sixth character give 256, kept as 0, which leaves that character as it is. Exclusive-or
    // with the same number twice restores the start, which is why one function serves both
    // directions.
    text[j - 1] = static_cast<char>(static_cast<unsigned char>(text[j - 1]) ^
                                    ((key + static_cast<int>(j)) & 0xFF));
  }
  return text;
}

// The texts go in unescaped, so an ampersand or a less-than sign in one would be read as markup.
// Their order in kAboutTexts fixes their place: t[3] and t[5] become link targets, t[4] and t[6]
// the words shown for them.
std::string AboutPageText() {
  std::array<std::string, 7> t;
  for (size_t i = 0; i < t.size(); ++i)
    t[i] = Unscramble(kAboutTexts[i].Stored, kAboutTexts[i].Key);
  // HTML folds a run of plain spaces into one; non-breaking spaces keep all nine.
  std::string nine_spaces;
  for (int i = 0; i < 9; ++i) nine_spaces += "&nbsp;";
  return "<html><body><font color=\"#004080\" size=\"4\"><p align=\"center\"></p>"
         "<center><pre><u><b><font size=\"6\" color=\"#FF0080\">" +
         t[0] +
         "</font></b></u></pre></center>"
         "<blockquote><p align=\"center\"><b><font size=\"5\" color=\"#400040\">&nbsp;</font>"
         "</b></p></blockquote>"
         "<center><pre><font size=\"5\" color=\"#400040\"><b>" +
         kSlogan +
         "</b></font></pre></center>"
         "<big><font color=\"#800080\"><font color=\"#FF8000\"><p align=\"center\">( " +
         t[1] +
         " )</p></font></font></big>"
         "<p align=\"center\"></p><p align=\"center\"><font color=\"#004080\" size=\"4\">" +
         t[2] +
         "</font></p>"
         "<p align=\"center\"></p><p align=\"center\"><big>Web: <a href=\"" +
         t[3] + "\">" + t[4] +
         "</a></big></p>"
         "<p align=\"center\"><big>Mail: <a href=\"mailto:" +
         t[5] + "\">" + t[6] + "</a></big>" + nine_spaces +
         "</p>"
         "</font></body></html>";
}

std::string WriteAboutPage(const std::filesystem::path& dir) {
  if (std::string error = CreateStateDirectory(dir); !error.empty()) return error;
  return ReplaceFile(dir / kAboutPageName, AboutPageText() + "\r\n");
}

// The function must not be empty: ShowAboutPage calls it without a test, and an empty
// std::function throws std::bad_function_call. Keep the returned one to put it back later.
OpenWithDefaultProgram SetOpenWithDefaultProgram(OpenWithDefaultProgram open) {
  return std::exchange(Opener(), std::move(open));
}

void ShowAboutPage(QWidget* parent) {
  const std::filesystem::path dir = StateDirectory();
  if (const std::string error = WriteAboutPage(dir); !error.empty()) {
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(),
                          QString::fromStdString(error));
    return;
  }
  Opener()(dir / kAboutPageName);
}
