// Names and titles as a screen reader should say them: the table's letter-spaced captions
// ("S o l   3") read letter by letter, so the spacing is taken out ("Sol 3").
#pragma once

#include <string>
#include <string_view>

// Joins the letters of every letter-spaced word ("S o l" becomes "Sol") and shortens each run of
// blanks to one. Words that are not letter-spaced ("FreeCell", "+1 -1") stay as they are.
std::string WithoutLetterSpacing(std::string_view text);
