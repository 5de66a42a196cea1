// The rank marks A, 2..10, J, Q, K as stroked vector skeletons: no font is needed, so the
// corner indices read the same on every system.
#pragma once

#include <QColor>
#include <QPainter>

// Strokes the mark of `rank` (1 Ace .. 13 King) centred on `centre`; `height` includes the
// stroke, so marks of one height line up whatever the pen.
void DrawRank(QPainter& p, int rank, QPointF centre, qreal height, qreal stroke,
              const QColor& colour, bool upsideDown = false);
