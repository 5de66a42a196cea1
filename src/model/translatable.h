// Marks a text a player reads, in code that knows nothing of the window: the translation tools
// collect it under its context, and the window looks its translation up by the same context and
// English text. Here it is the English text itself.
#pragma once

#define TRANSLATABLE(context, text) text
