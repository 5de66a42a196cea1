// "Select Game": asks for a game number in a small modal dialog and deals that game.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "model/screen.h"

class DealVerdicts;
class QWidget;

// The numbers typed in the dialog during this run, oldest first; never saved.
struct GameNumberHistory {
  std::vector<std::string> Entries;
};

// Later entries are not remembered once the history holds this many.
constexpr size_t kGameNumberHistorySize = 2000;

// Adds text unless it is already an entry (exact comparison) or the history is full.
void RememberGameNumber(GameNumberHistory& history, const std::string& text);

// The integer conversion of the dialog: skips leading blanks, reads an optional sign, then
// decimal digits, or hexadecimal ones after "$" or "0x", and stops at the first character
// that does not belong to the number. No digits give 0; a digit that would overflow ends
// the number.
int32_t TextToInteger(std::string_view text);

// The game number a text selects: at most five characters and a value from 1 to 99999.
std::optional<int32_t> AcceptedGameNumber(std::string_view utf8_text);

constexpr const char* kGameNumberRangeMessage =
    QT_TRANSLATE_NOOP("GameNumberDialog", "Game number - From 1 to 99999");

// Where the dialog finds the verdicts of the numbers typed, for the entry at `entry`.
struct VerdictSource {
  DealVerdicts* verdicts = nullptr;
  int entry = -1;
};

// Shows the dialog over parent with the history in its list and initial_text in its box.
// Returns the box's text after OK, remembered in the history; nothing after Cancel. With a
// verdict source, the verdict of the number typed shows under the box as soon as it is known
// (typing and OK never wait for it).
std::optional<QString> AskGameNumber(QWidget* parent, const QString& caption,
                                     const QString& initial_text, GameNumberHistory& history,
                                     VerdictSource source = {});

// Asks until the text is a game number or the player cancels; then deals that game of the
// current kind and variant. A rejected text brings the range message and the dialog again.
// Returns whether a game was dealt.
bool SelectGame(QWidget* parent, Model& m, Screen& screen, GameNumberHistory& history,
                DealVerdicts* verdicts = nullptr);
