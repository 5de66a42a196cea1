// The move history: records, undo and redo.
#pragma once

#include <cstdint>

#include "model/model.h"
#include "model/screen.h"

// Writes a record after HistoryTop; it ends the redo range. A full history drops its oldest
// record, so the newest moves stay undoable.
void AppendHistory(Model& m, int32_t from, int32_t to, int32_t count);

// Nothing left to undo or redo.
void ClearHistory(Model& m);

// Takes back the record at HistoryTop. A record that does not continue from the table as it
// is (a pile it names does not exist or holds fewer cards than it names) is left alone.
void UndoMove(Model& m, Screen& screen);

// Replays the record after HistoryTop, under the same condition.
void RedoMove(Model& m, Screen& screen);
