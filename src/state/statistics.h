// The player's statistics per menu entry, and the small text file that keeps them:
//
//   ziduzezov statistics 2
//   any Sol1 PLAYED WON CURRENT_STREAK BEST_STREAK FEWEST_MOVES
//   ... one line per entry, named by its menu item (Sol1, Sol21, ..., Pyramid111)
//   winnable Sol1 PLAYED WON CURRENT_STREAK BEST_STREAK FEWEST_MOVES
//   ... the games dealt as proven winnable, one line per entry
//   dealt-winnable ENTRY NUMBER     (the last deal made as winnable, when there is one)
//
// FEWEST_MOVES is 0 while the entry has no win. A file of the first version ("ziduzezov
// statistics 1", the entry lines without the word in front) is still read: its games count as
// any deal.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "games/game_entries.h"

struct EntryStatistics {
  int32_t Played = 0;
  int32_t Won = 0;
  int32_t CurrentStreak = 0;  // wins since the last lost game
  int32_t BestStreak = 0;
  int32_t FewestMoves = 0;  // the fewest moves of a win; 0 before the first
  bool operator==(const EntryStatistics&) const = default;
};

// Indexed as kGameEntries.
using Statistics = std::array<EntryStatistics, std::tuple_size_v<decltype(kGameEntries)>>;

// The largest figure the file keeps (nine digits); the counting stops there.
constexpr int32_t kMaxStatistic = 999'999'999;

constexpr const char* kStatisticsFileName = "statistics";
constexpr const char* kStatisticsHeader = "ziduzezov statistics 1";
// A damaged file is renamed to this beside it, so the player can look at what was lost.
constexpr const char* kDamagedStatisticsFileName = "statistics.damaged";

// How a load went.
enum class StatisticsLoad { Missing, Read, KeptAside };

// Games dealt as proven winnable are counted apart: their win rate means something else.
struct DealStatistics {
  Statistics AnyDeal{};
  Statistics Winnable{};
  // The last deal made as winnable (index in kGameEntries, game number): its games, restarts
  // included, count as winnable; also after a restart of the program.
  int WinnableEntry = -1;
  int32_t WinnableNumber = 0;
  bool operator==(const DealStatistics&) const = default;
};

constexpr const char* kDealStatisticsHeader = "ziduzezov statistics 2";

std::string EncodeDealStatistics(const DealStatistics& s);

// Reads a file of either version; false, s untouched, unless it is sound as DecodeStatistics
// says, for each of the two sets of lines, and the last line, when there is one, names an entry
// and a number.
bool DecodeDealStatistics(std::string_view text, DealStatistics& s);

// As LoadStatistics, both sets.
StatisticsLoad LoadDealStatistics(const std::filesystem::path& path, DealStatistics& s);

std::string SaveDealStatistics(const DealStatistics& s, const std::filesystem::path& path);

// The first version's text: the version line, then the entries in menu order.
std::string EncodeStatistics(const Statistics& s);

// Reads the file's text. False, with s untouched, unless it is exactly the version line and one
// line for each of the seventeen entries (in any order, none twice) with five plain decimal
// numbers that fit together: current streak <= best streak <= won <= played, and no fewest
// moves before a win.
bool DecodeStatistics(std::string_view text, Statistics& s);

// Reads path into s (of a second-version file, the games of any deal). A missing file leaves s
// zero. A file that cannot be read as sound (damaged, oversized, not a plain file) is renamed to
// statistics.damaged beside it and s is zero: counting starts over.
StatisticsLoad LoadStatistics(const std::filesystem::path& path, Statistics& s);

// Writes s to path through the same crash-safe replace as the saved table, creating the
// directory with mode 0700. "" on success, else a text naming the file and the reason.
std::string SaveStatistics(const Statistics& s, const std::filesystem::path& path);

// StateDirectory() / "statistics"; empty when no home directory is known.
std::filesystem::path StatisticsFilePath();
