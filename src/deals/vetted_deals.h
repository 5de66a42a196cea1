// The stock of game numbers proven winnable, per menu entry and level, kept between runs in a
// small text file of the state directory:
//
//   ziduzezov vetted deals 1
//   Sol1 easy 4711 90210
//   Spider1 hard 123
//   ... one line per entry and level that holds numbers, in any order
//
// The file is only a cache: a damaged one, or one of another version, is ignored and the stock
// found again.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deals/deal_level.h"
#include "games/game_entries.h"

constexpr int kGameEntryCount = static_cast<int>(std::tuple_size_v<decltype(kGameEntries)>);

// How many numbers are kept ready per entry and level: a few New Games in a row never wait.
constexpr int kVettedPerLevel = 3;

constexpr const char* kVettedDealsFileName = "vetted-deals";
constexpr const char* kVettedDealsHeader = "ziduzezov vetted deals 1";

struct VettedDeals {
  // Indexed by the entry's place in kGameEntries and the level; the oldest number first.
  std::array<std::array<std::vector<int32_t>, kDealLevels>, kGameEntryCount> numbers{};
  bool operator==(const VettedDeals&) const = default;

  // The numbers ready for entry at level, or at every level when level is none.
  int Ready(int entry, std::optional<DealLevel> level) const;
  // Whether the entry has all it should keep at level (as many at all levels together for
  // none).
  bool Full(int entry, std::optional<DealLevel> level) const;
  // Keeps a proven number unless it is kept already or its level is full; whether it was kept.
  bool Add(int entry, DealLevel level, int32_t number);
  // Takes the oldest number of entry at level (at any level for none, the fullest first) that
  // is not `except`, and removes it from the stock.
  std::optional<int32_t> Take(int entry, std::optional<DealLevel> level, int32_t except);
};

std::string EncodeVettedDeals(const VettedDeals& v);

// False, v untouched, unless text is exactly the version line and lines of an entry's name, a
// level word and 1..kVettedPerLevel game numbers (1..99999), no entry and level twice.
bool DecodeVettedDeals(std::string_view text, VettedDeals& v);

// The stock kept at path; empty when the file is missing, damaged or of another version.
VettedDeals LoadVettedDeals(const std::filesystem::path& path);

// Writes the stock through the crash-safe replace; "" on success, else the reason.
std::string SaveVettedDeals(const VettedDeals& v, const std::filesystem::path& path);
