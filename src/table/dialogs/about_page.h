// The about page: a small HTML page about the program, written into the state directory, shown
// by the About window and opened from there with the desktop's default program for it.
#pragma once

#include <QtGlobal>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

constexpr const char* kAboutPageName = "DAXLOFREEWARE.HTM";

// Combines character j (counting from 1) with key + j by exclusive-or, keeping eight bits.
// The same call scrambles a plain text.
std::string Unscramble(std::string_view stored, int key);

// The licence the program is given under, as the page and the About window state it.
constexpr const char* kLicenceText =
    QT_TRANSLATE_NOOP("AboutPage", "Freeware: free to play, to copy and to pass on");

// The page as one line of HTML in plain ASCII: headline, slogan, the line in parentheses, the
// description, then the version, the licence and the file the table is kept in (its characters
// beyond ASCII written as character references, so the page needs no declared character set).
std::string AboutPageText(std::string_view version, const std::filesystem::path& tableFile);

// Writes the page and a CR LF into dir/DAXLOFREEWARE.HTM, creating dir with mode 0700 when
// missing; the page names dir/DAXLOSOLITAIRE.INI as where the table is kept. Returns "" on
// success, else a text naming the file and the system's reason.
std::string WriteAboutPage(const std::filesystem::path& dir, std::string_view version);

// Hands a file to the program the desktop associates with it; false when none took it.
using OpenWithDefaultProgram = std::function<bool(const std::filesystem::path&)>;

// Replaces how the page is opened (QDesktopServices by default), so that tests record the
// request instead of starting a browser. Returns the function it replaces.
OpenWithDefaultProgram SetOpenWithDefaultProgram(OpenWithDefaultProgram open);

// Opens file with the default program (or what SetOpenWithDefaultProgram put in its place).
bool OpenWithTheDefaultProgram(const std::filesystem::path& file);
