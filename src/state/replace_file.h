// Writing a whole file so that a crash or a full disk never leaves it torn.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Writes bytes to a new file beside `file` (mode 0600), flushes it to the disk and renames it
// over `file`. Returns "" on success, else a text naming `file` and the system's reason; the
// old file is then untouched and no temporary file is left behind.
std::string ReplaceFile(const std::filesystem::path& file, std::string_view bytes);
