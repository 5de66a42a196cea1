// What the desktop knows the game by. The application id names the installed desktop entry,
// icon and metadata; giving it to Qt as the desktop file name lets shells and task bars match
// the window to its entry. The window icon's pictures are rendered from the installed SVG at build
// time and built into the program, so the window shows it also when run from the build folder.
#pragma once

class QIcon;

// "org.ziduzezov.Ziduzezov".
const char* ApplicationId();

// The application icon in the sizes task bars and window switchers take from a window:
// 16, 32, 48 and 64 pixels.
QIcon WindowIcon();

// Sets the running application's desktop file name, version and window icon.
void SetDesktopIdentity();
