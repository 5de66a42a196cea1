// Work the player never waits for runs at the idle priority.
#pragma once

// Lowers the calling thread to the idle class: it gets the CPU only when nothing else wants it.
void RunAtIdlePriority();
