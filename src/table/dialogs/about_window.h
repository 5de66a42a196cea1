// About: a window of the program itself showing the about page as Qt renders it, so it shows
// whether or not a browser is installed, with a button that opens the page file in the browser.
#pragma once

#include <string>

class QWidget;

// Writes the page into the state directory as always and shows it in the About window (one
// window, raised when already open). A failed write or a failed open is said in the window.
void ShowAboutWindow(QWidget* parent, const std::string& version);
