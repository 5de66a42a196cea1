// The saved table: a flat little-endian record of the whole model, written at exit and read
// at start, so the player comes back to the table exactly as it was left.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/model.h"

constexpr int32_t kStateVersion = 11;
constexpr const char* kStateFileName = "DAXLOSOLITAIRE.INI";
// Titles and captions are a few ASCII characters; a longer text marks a damaged file.
constexpr int32_t kMaxStoredText = 255;
// Table coordinates lie far inside this; beyond it a value could overflow in arithmetic.
constexpr int32_t kCoordinateLimit = 1 << 20;
constexpr int32_t kFanStepLimit = 1 << 10;

// The file's bytes for the model: version 11, then the items in their fixed order
// (32-bit little-endian integers, strings as a length and Latin-1 bytes, Top before Left).
std::string EncodeState(const Model& m);

// Reads a file's bytes into m. The autoplay switch (the second integer) is applied as soon as
// it is read, whatever follows. Everything else is decoded into a scratch model, checked, and
// committed with the screen rebuilt from it only when the whole file is sound; then true.
// On false m is unchanged apart from the autoplay switch, and the caller deals a new game;
// refusal, if given, then names the check that fired (for the player's bug report).
bool DecodeState(std::string_view bytes, Model& m, std::string* refusal = nullptr);

// Writes the model to path (creating its directory with mode 0700) without ever leaving a torn
// file. Returns "" on success, else a text naming the file and the system's reason.
std::string SaveState(const Model& m, const std::filesystem::path& path);

// Reads path into m as DecodeState does. False for a missing, unreadable, oversized or unsound
// file (m then keeps everything but possibly the autoplay switch); refusal, if given, is then
// "" when there is no file at all, else why the file was refused.
bool LoadState(Model& m, const std::filesystem::path& path, std::string* refusal = nullptr);

// StateDirectory() / "DAXLOSOLITAIRE.INI".
std::filesystem::path StateFilePath();
