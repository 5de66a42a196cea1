// The outlines drawn over the table: the keyboard's cursor and a run held by the keyboard or by
// click to move. Each is a ring a few device pixels wide just outside the box it marks, light
// between two dark lines, so it shows over the felt and over any card at any scale.
#pragma once

#include <QColor>
#include <QRegion>

#include "engine/table_cursor.h"

class QPainter;
class ViewTransform;

enum class OutlineKind { Cursor, HeldRun };

// The view pixels the outline of a model box covers: a frame, so that repainting it redraws
// little of the cards inside (empty for an empty box).
QRegion OutlineCover(const ViewTransform& t, const TableBox& box);

void PaintOutline(QPainter& painter, const ViewTransform& t, const TableBox& box, OutlineKind kind);
