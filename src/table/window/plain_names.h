// Plain names for assistive technology and tooltips: the tool buttons say what they do in words
// ("New game", not a picture or "   R e d o"), the autoplay light reports its on/off state, the
// title button says that it undoes and reads the title without letter-spacing, and the table
// names the game and its number.
#pragma once

class TForm1;

// Names the window's controls and keeps the changing ones (the autoplay state, the title, the
// game on the table) up to date after every settled change. Call once the tool bar exists.
void GivePlainNames(TForm1& form);
