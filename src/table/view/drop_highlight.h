// The mark on the pile that would take the held run if it were let go now. It follows the
// engine's own choice (HeldRunTarget), so what is marked is where a release puts the run, and
// nothing is marked where the release would send it back.
#pragma once

#include <QColor>
#include <QRect>
#include <QRegion>

#include "model/model.h"

class QPainter;
class ViewTransform;

// Where the mark for pile p lies, in view layout coordinates (model y less the tool bar): the
// place of its top card, or for an empty pile the place its first card would take, with room
// for the frame around it. Empty for a pile number the game has not.
QRect DropMarkRect(const Model& m, int pile);

// The colour of the mark.
QColor DropMarkColour();

class DropHighlight {
 public:
  // Marks `pile` (0: none) as the table now lies; answers the layout region whose pixels
  // changed (the old and the new mark), empty when the mark stayed where it was.
  QRegion mark(const Model& m, int pile);

  int pile() const { return pile_; }
  bool shown() const { return pile_ != 0; }

  // Draws the frame on the device grid, clear at any scale.
  void paint(QPainter& painter, const ViewTransform& t) const;

 private:
  int pile_ = 0;
  QRect rect_;
};
