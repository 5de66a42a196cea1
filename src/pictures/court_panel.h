// The framed panel in the middle of a Jack, Queen or King: a headpiece of its own per rank,
// the rank's letter large, and the suit sign.
#pragma once

#include <QPainter>

// `ink` is the colour of the suit on this face.
void DrawCourtPanel(QPainter& p, int rank, int suit, const QColor& ink);
