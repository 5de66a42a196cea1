#include "table/dialogs/about_page.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <array>
#include <utility>

#include "state/replace_file.h"
#include "state/state_directory.h"
#include "state/state_file.h"

namespace {

using namespace std::string_view_literals;

struct ScrambledText {
  std::string_view Stored;  // may hold a zero byte, so never a C string
  int Key;
};

// Headline, line in parentheses, description.
const std::array<ScrambledText, 3> kAboutTexts{{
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
}};

constexpr const char* kSlogan =
    QT_TRANSLATE_NOOP("AboutPage", "Every deal a number, every number a deal");

// The line in parentheses and the description as the translation tools read them; the page is
// built from the stored texts above and looks their translations up by what they say.
[[maybe_unused]] constexpr const char* kStoredTextsToTranslate[] = {
    QT_TRANSLATE_NOOP("AboutPage", "Patience for the Linux desktop"),
    QT_TRANSLATE_NOOP("AboutPage",
                      "Seventeen games of patience on one table: Sol, FreeCell, Napoleon, Four, "
                      "Spider, Easthaven, Grape and the Pyramids."),
};

OpenWithDefaultProgram& Opener() {
  static OpenWithDefaultProgram open = [](const std::filesystem::path& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
  };
  return open;
}

}  // namespace

std::string Unscramble(std::string_view stored, int key) {
  std::string text(stored);
  for (size_t j = 1; j <= text.size(); ++j) {
    text[j - 1] = static_cast<char>(static_cast<unsigned char>(text[j - 1]) ^
                                    ((key + static_cast<int>(j)) & 0xFF));
  }
  return text;
}

namespace {

// Text from outside the program (a path) as HTML that is plain ASCII: markup characters and
// everything beyond ASCII become character references.
std::string HtmlText(const QString& text) {
  std::string html;
  for (const char32_t c : text.toUcs4()) {
    if (c >= 0x20 && c < 0x7F && c != '<' && c != '>' && c != '&' && c != '"') {
      html += static_cast<char>(c);
    } else {
      html += "&#" + std::to_string(static_cast<uint32_t>(c)) + ";";
    }
  }
  return html;
}

// A text of the page in the player's language, as HTML that is plain ASCII.
std::string Translated(const std::string& english) {
  return HtmlText(QCoreApplication::translate("AboutPage", english.c_str()));
}

}  // namespace

std::string AboutPageText(std::string_view version, const std::filesystem::path& tableFile) {
  std::array<std::string, 3> t;
  for (size_t i = 0; i < t.size(); ++i)
    t[i] = Unscramble(kAboutTexts[i].Stored, kAboutTexts[i].Key);
  // The headline is the program's name; the other two are said in the player's language.
  t[1] = Translated(t[1]);
  t[2] = Translated(t[2]);
  std::string nine_spaces;
  for (int i = 0; i < 9; ++i) nine_spaces += "&nbsp;";
  return "<html><body><font color=\"#004080\" size=\"4\"><p align=\"center\"></p>"
         "<center><pre><u><b><font size=\"6\" color=\"#FF0080\">" +
         t[0] +
         "</font></b></u></pre></center>"
         "<blockquote><p align=\"center\"><b><font size=\"5\" color=\"#400040\">&nbsp;</font>"
         "</b></p></blockquote>"
         "<center><pre><font size=\"5\" color=\"#400040\"><b>" +
         Translated(kSlogan) +
         "</b></font></pre></center>"
         "<big><font color=\"#800080\"><font color=\"#FF8000\"><p align=\"center\">( " +
         t[1] +
         " )</p></font></font></big>"
         "<p align=\"center\"></p><p align=\"center\"><font color=\"#004080\" size=\"4\">" +
         t[2] +
         "</font></p>"
         "<p align=\"center\"></p><p align=\"center\"><big>" +
         HtmlText(
             QCoreApplication::translate("AboutPage", "Version %1")
                 .arg(QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size())))) +
         "</big></p>"
         "<p align=\"center\"><big>" +
         HtmlText(QCoreApplication::translate("AboutPage", "Licence: %1")
                      .arg(QCoreApplication::translate("AboutPage", kLicenceText))) +
         "</big></p>"
         "<p align=\"center\"><big>" +
         HtmlText(QCoreApplication::translate("AboutPage", "Your table is kept in %1")
                      .arg(QString::fromStdString(tableFile.string()))) +
         "</big>" + nine_spaces +
         "</p>"
         "</font></body></html>";
}

std::string WriteAboutPage(const std::filesystem::path& dir, std::string_view version) {
  if (std::string error = CreateStateDirectory(dir); !error.empty()) return error;
  return ReplaceFile(dir / kAboutPageName, AboutPageText(version, dir / kStateFileName) + "\r\n");
}

OpenWithDefaultProgram SetOpenWithDefaultProgram(OpenWithDefaultProgram open) {
  return std::exchange(Opener(), std::move(open));
}

bool OpenWithTheDefaultProgram(const std::filesystem::path& file) { return Opener()(file); }
