// Reading the saved table at start without ever losing it: a file the reader refuses is set
// aside for a bug report instead of being overwritten by the next save.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "model/model.h"

// How many refused files are kept: file.refused (the newest), file.refused.1, file.refused.2.
constexpr int kRefusedFilesKept = 3;

// Renames file to file.refused, the earlier ones moving one place down and the oldest dropped.
// Returns "" on success, else a text naming the file and the system's reason.
std::string SetRefusedFileAside(const std::filesystem::path& file);

// LoadState, and when a file was there but refused: the reason written to report, and a regular
// file set aside with SetRefusedFileAside. True when the table was restored.
bool RestoreTable(Model& m, const std::filesystem::path& file, std::ostream& report);
