// "About": a small page about the program, written into the state directory and opened with
// the desktop's default program for it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

constexpr const char* kAboutPageName = "DAXLOFREEWARE.HTM";

// Combines character j (counting from 1) with key + j by exclusive-or, keeping eight bits.
// The same call scrambles a plain text.
std::string Unscramble(std::string_view stored, int key);

// The page as one line of HTML in single-byte characters: headline, slogan, the line in
// parentheses, the description, and the web and mail links.
std::string AboutPageText();

// Writes the page and a CR LF into dir/DAXLOFREEWARE.HTM, creating dir with mode 0700 when
// missing. Returns "" on success, else a text naming the file and the system's reason.
std::string WriteAboutPage(const std::filesystem::path& dir);

// Hands a file to the program the desktop associates with it.
using OpenWithDefaultProgram = std::function<void(const std::filesystem::path&)>;

// Replaces how the page is opened (QDesktopServices by default), so that tests record the
// request instead of starting a browser. Returns the function it replaces.
OpenWithDefaultProgram SetOpenWithDefaultProgram(OpenWithDefaultProgram open);

// "About": writes the page into the state directory and opens it. A failed write shows the
// error box over parent and opens nothing.
void ShowAboutPage(QWidget* parent);
