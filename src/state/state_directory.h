// Where the saved table and the about page live: a directory of this user only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// $XDG_STATE_HOME/ziduzezov when XDG_STATE_HOME is an absolute path, else
// ~/.local/state/ziduzezov. Empty when no home directory is known: never a shared folder.
std::filesystem::path StateDirectory();

// Creates dir and its missing parents with mode 0700. Returns "" when dir is a directory
// afterwards, else a text naming the directory and the system's reason.
std::string CreateStateDirectory(const std::filesystem::path& dir);

// Writes bytes to file through the crash-safe replace (ReplaceFile), creating file's directory
// first as CreateStateDirectory does: how every file the game keeps is written.
std::string SaveInStateDirectory(const std::filesystem::path& file, std::string_view bytes);
