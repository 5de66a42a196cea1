// The mouse on the cards: press, drag, release, and the right-button peek. The view finds
// what lies under the pointer and passes model coordinates.
#pragma once

#include "model/model.h"
#include "model/screen.h"

// A press on card sprite `card` (0: no card under the pointer); inSprite is the press point
// within that sprite, pointer the press point on the table.
void CardMouseDown(Model& m, Screen& screen, int card, bool rightButton, Point inSprite,
                   Point pointer);

// A mouse move: drags the lifted run while the left button is held, kept within the client
// area (clientWidth x clientHeight).
void CardMouseMove(Model& m, Screen& screen, bool leftHeld, Point pointer, int clientWidth,
                   int clientHeight);

// The pile a release now would drop the held run on: the first pile, in pile order, among those
// the run's picture touches that takes it (and the game agrees); 0 when the run would go back or
// nothing is held. Only asks; a release makes the same choice.
int HeldRunTarget(const Model& m);

// The same for a run let go over pile `pile` alone (DropOnPile): `pile` when it takes the held
// run, else 0.
int HeldRunTargetOn(const Model& m, int pile);

// A release of any button: ends a peek, deals from a pressed stock, or drops the dragged
// run where it lies (or sends it back).
void CardMouseUp(Model& m, Screen& screen);

// The lifted run let go over pile `pile` alone: dropped there when the pile takes it (the same
// test and record as a release over it), else sent back. Click to move and the keyboard drop so.
void DropOnPile(Model& m, Screen& screen, int pile);

// The lifted run goes back to its place, nothing recorded (Escape, a click on bare felt).
void PutBackRun(Model& m);

// Ends whatever press is under way, as letting go of the mouse would: a lifted run is released
// where it lies (dropped on a pile that takes it, or sent back), a pending press on a face-down
// card is forgotten without dealing, and a peek ends. With no press under way nothing changes.
void EndPress(Model& m, Screen& screen);
