/*
 * Turns the statistics into text and back, and loads and saves them as one small file. Encoding
 * writes a header line and one line per entry, for one set in the first version and two in the
 * second. Decoding consumes its input: TakeLine and TakeWord cut pieces off the front of a
 * string_view, and text left over at the end refuses the file. The decoders fill a local copy and
 * assign the caller's only when the whole text is sound. Both loaders go through
 * LoadDealStatistics, which sets a refused file aside.
 */
#include "state/statistics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "state/state_directory.h"

namespace {

// Thirty-five lines of five numbers are a few kilobytes.
constexpr size_t kMaxStatisticsFileSize = 8192;
// Nine digits always fit an int32_t; nobody plays a billion games.
constexpr size_t kMaxDigits = 9;
constexpr int kFields = 5;

// The next line of text without its newline; every line must end with one.
std::optional<std::string_view> TakeLine(std::string_view& text) {
  const size_t end = text.find('\n');
  // Text that stops without a newline, such as a file cut short, yields nothing and stays as it
  // was.
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

// The next word up to a single space or the end; empty when there is none.
std::string_view TakeWord(std::string_view& line) {
  // From "Sol1 12 5" this takes "Sol1" and leaves "12 5". Two spaces in a row give an empty word,
  // which Number refuses.
  const size_t end = line.find(' ');
  const std::string_view word = line.substr(0, end);
  line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
  return word;
}

std::optional<int32_t> Number(std::string_view word) {
  // The length is checked before any arithmetic, so value cannot overflow: the largest result is
  // 999999999. A minus sign is refused as a non-digit, so no figure is negative; FitsTogether
  // relies on that and tests no lower bound.
  if (word.empty() || word.size() > kMaxDigits) return std::nullopt;
  int32_t value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

int EntryNamed(std::string_view name) {
  for (size_t i = 0; i < kGameEntries.size(); ++i) {
    if (name == kGameEntries[i].Name) return static_cast<int>(i);
  }
  return -1;
}

// 12 played, 5 won, best streak 3 and current streak 2 pass; a best streak of 6 with 5 wins does
// not.
bool FitsTogether(const EntryStatistics& e) {
  return e.CurrentStreak <= e.BestStreak && e.BestStreak <= e.Won && e.Won <= e.Played &&
         (e.Won > 0 || e.FewestMoves == 0);
}

// One line per entry, each starting with `prefix` (none in the first version), in any order.
bool DecodeEntryLines(std::string_view& text, std::string_view prefix, Statistics& s) {
  Statistics read{};
  std::array<bool, std::tuple_size_v<Statistics>> seen{};
  // Exactly as many lines as entries are read and seen refuses a repeated name, so an accepted
  // text has each entry once.
  for (size_t n = 0; n < read.size(); ++n) {
    std::optional<std::string_view> line = TakeLine(text);
    // TakeWord swallows the space after a word, so without this test a trailing space would leave
    // the line empty and pass unnoticed.
    if (!line || line->empty() || line->back() == ' ') return false;
    if (!prefix.empty() && TakeWord(*line) != prefix) return false;
    const int i = EntryNamed(TakeWord(*line));
    if (i < 0 || seen[i]) return false;
    seen[i] = true;
    std::array<int32_t, kFields> v{};
    for (int32_t& field : v) {
      const std::optional<int32_t> number = Number(TakeWord(*line));
      if (!number) return false;
      field = *number;
    }
    if (!line->empty()) return false;
    read[i] = EntryStatistics{v[0], v[1], v[2], v[3], v[4]};
    if (!FitsTogether(read[i])) return false;
  }
  s = read;
  return true;
}

void EncodeEntryLines(std::string& text, const char* prefix, const Statistics& s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const EntryStatistics& e = s[i];
    if (*prefix != 0) {
      text += prefix;
      text += ' ';
    }
    text += kGameEntries[i].Name;
    for (int32_t v : {e.Played, e.Won, e.CurrentStreak, e.BestStreak, e.FewestMoves}) {
      text += ' ';
      text += std::to_string(v);
    }
    text += '\n';
  }
}

}  // namespace

std::string EncodeStatistics(const Statistics& s) {
  std::string text = kStatisticsHeader;
  text += '\n';
  EncodeEntryLines(text, "", s);
  return text;
}

bool DecodeStatistics(std::string_view text, Statistics& s) {
  // An empty optional differs from any string, so a missing first line is refused by the same
  // comparison.
  if (TakeLine(text) != std::string_view(kStatisticsHeader)) return false;
  Statistics read{};
  if (!DecodeEntryLines(text, {}, read) || !text.empty()) return false;
  s = read;
  return true;
}

std::string EncodeDealStatistics(const DealStatistics& s) {
  std::string text = kDealStatisticsHeader;
  text += '\n';
  EncodeEntryLines(text, "any", s.AnyDeal);
  EncodeEntryLines(text, "winnable", s.Winnable);
  // Without a valid entry and a positive number the line is left out, since DecodeDealStatistics
  // would refuse the whole file over it.
  if (s.WinnableEntry >= 0 && s.WinnableEntry < static_cast<int>(kGameEntries.size()) &&
      s.WinnableNumber > 0) {
    text += "dealt-winnable ";
    text += kGameEntries[static_cast<size_t>(s.WinnableEntry)].Name;
    text += ' ';
    text += std::to_string(s.WinnableNumber);
    text += '\n';
  }
  return text;
}

bool DecodeDealStatistics(std::string_view text, DealStatistics& s) {
  DealStatistics read;
  // DecodeStatistics takes its view by value, so after a failed try text is still whole for the
  // second version.
  if (DecodeStatistics(text, read.AnyDeal)) {
    s = read;  // the first version: every game counted as any deal
    return true;
  }
  if (TakeLine(text) != std::string_view(kDealStatisticsHeader)) return false;
  if (!DecodeEntryLines(text, "any", read.AnyDeal) ||
      !DecodeEntryLines(text, "winnable", read.Winnable)) {
    return false;
  }
  if (!text.empty()) {
    std::optional<std::string_view> line = TakeLine(text);
    if (!line || TakeWord(*line) != "dealt-winnable") return false;
    read.WinnableEntry = EntryNamed(TakeWord(*line));
    const std::optional<int32_t> number = Number(TakeWord(*line));
    if (read.WinnableEntry < 0 || !number || *number < 1 || !line->empty() || !text.empty()) {
      return false;
    }
    read.WinnableNumber = *number;
  }
  s = read;
  return true;
}

StatisticsLoad LoadDealStatistics(const std::filesystem::path& path, DealStatistics& s) {
  // Cleared first, so that a missing or refused file leaves zeros; the decoder touches s only on
  // success.
  s = DealStatistics{};
  // Non-blocking, so that a pipe planted under the name cannot stall the start.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return StatisticsLoad::Missing;
  std::string bytes;
  bool sound = false;
  if (fd >= 0) {
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
      // One byte beyond the limit tells a full file from an oversized one: after 8192 bytes a
      // further read returns 0 and sets complete, while 8193 bytes fill the buffer and end the
      // loop with complete still false. A read error leaves it false too, so a partly read file is
      // not decoded.
      char buffer[kMaxStatisticsFileSize + 1];
      size_t used = 0;
      bool complete = false;
      while (used < sizeof buffer) {
        const ssize_t got = read(fd, buffer + used, sizeof buffer - used);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
          complete = got == 0;
          break;
        }
        used += static_cast<size_t>(got);
      }
      sound = complete && used <= kMaxStatisticsFileSize &&
              DecodeDealStatistics(std::string_view(buffer, used), s);
    }
    close(fd);
  }
  if (sound) return StatisticsLoad::Read;
  // Kept for the player to look at; the next save writes a fresh file under the name.
  std::rename(path.c_str(), (path.parent_path() / kDamagedStatisticsFileName).c_str());
  return StatisticsLoad::KeptAside;
}

StatisticsLoad LoadStatistics(const std::filesystem::path& path, Statistics& s) {
  DealStatistics both;
  const StatisticsLoad load = LoadDealStatistics(path, both);
  s = both.AnyDeal;
  return load;
}

// Stores one set in the first version's format, which has no place for the winnable games or the
// last winnable deal; SaveDealStatistics keeps those.
std::string SaveStatistics(const Statistics& s, const std::filesystem::path& path) {
  return SaveInStateDirectory(path, EncodeStatistics(s));
}

std::string SaveDealStatistics(const DealStatistics& s, const std::filesystem::path& path) {
  return SaveInStateDirectory(path, EncodeDealStatistics(s));
}

std::filesystem::path StatisticsFilePath() {
  const std::filesystem::path dir = StateDirectory();
  return dir.empty() ? dir : dir / kStatisticsFileName;
}
