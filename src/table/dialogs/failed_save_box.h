// The choice offered when the table cannot be saved at close: the player is never trapped in a
// window that will not close, and never loses the game without being asked.
#pragma once

#include <QString>

class QWidget;

enum class AfterFailedSave { TryAgain, QuitWithoutSaving, Cancel };

// Shows the error (the file and the system's reason) with Try Again (the default, Enter),
// Quit Without Saving and Cancel (Escape). Closing the box counts as Cancel.
AfterFailedSave AskAfterFailedSave(QWidget* parent, const QString& error);
