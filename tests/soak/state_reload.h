// Saving the table and starting again from the saved bytes, as an exit and a restart do.
#pragma once

#include "model/model.h"

// Encodes m as the state file holds it and replaces m with what the start-up sequence makes of
// those bytes: the decoded table, or a new game when the reader refuses them.
void ReloadThroughStateFile(Model& m);
