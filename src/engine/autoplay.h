// Autoplay: fitting top cards go to the foundations by themselves.
#pragma once

#include "model/model.h"
#include "model/screen.h"

// While autoplay is on, moves every fitting top card to the first foundation that takes it,
// one card at a time, scanning again from pile 1 after each move.
void RunAutoplay(Model& m, Screen& screen);

// The switch: off, or on and running autoplay at once.
void Autoplay1Click(Model& m, Screen& screen);
