/*
 * Keeps a bounded stock of game numbers in memory and turns it into text and back. Loading reads a
 * small file whole, then cuts lines and words off the front of string views into those bytes, so
 * the bytes must outlive the decoding. The decoder fills a fresh stock through Add, so the limit
 * per level and the ban on duplicates hold for numbers from a file too. Saving encodes the stock
 * and hands the text to SaveInStateDirectory.
 */
#include "deals/vetted_deals.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "games/generator.h"
#include "state/state_directory.h"

namespace {

// 51 lines of three five-digit numbers are a few kilobytes.
constexpr size_t kMaxFileSize = 8192;

// A last line without its newline counts as no line and stays in text, so the decoder refuses a
// file cut off in the middle of a line.
std::optional<std::string_view> TakeLine(std::string_view& text) {
  const size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

// Without a space the whole rest is the word and line ends up empty, which is what stops the
// decoder's loop. Two spaces in a row yield an empty word, which GameNumber refuses.
std::string_view TakeWord(std::string_view& line) {
  const size_t end = line.find(' ');
  const std::string_view word = line.substr(0, end);
  line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
  return word;
}

std::optional<int32_t> GameNumber(std::string_view word) {
  // Five digits cannot overflow the int32_t below. Refusing a leading zero rules out 0 itself and
  // a second spelling such as "0123" for 123.
  if (word.empty() || word.size() > 5 || word.front() == '0') return std::nullopt;
  int32_t value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > kGameNumberLimit) return std::nullopt;
  return value;
}

int EntryNamed(std::string_view name) {
  for (int i = 0; i < kGameEntryCount; ++i) {
    if (name == kGameEntries[i].Name) return i;
  }
  return -1;
}

int LevelNamed(std::string_view word) {
  for (int i = 0; i < kDealLevels; ++i) {
    if (word == kDealLevelWords[i]) return i;
  }
  return -1;
}

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path) {
  // Non-blocking, so that a pipe planted under the name cannot stall the finder.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  bool complete = false;
  struct stat info {};
  // Asked of the open descriptor, not the path, so the answer is about the very file that is read.
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    // The spare byte tells a full file from one too long: after 8192 bytes another read can still
    // report the end, while 8193 fill the buffer and leave complete false.
    char buffer[kMaxFileSize + 1];
    size_t used = 0;
    while (used < sizeof buffer) {
      const ssize_t got = read(fd, buffer + used, sizeof buffer - used);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        complete = got == 0;
        break;
      }
      used += static_cast<size_t>(got);
    }
    complete = complete && used <= kMaxFileSize;
    if (complete) bytes.assign(buffer, used);
  }
  close(fd);
  if (!complete) return std::nullopt;
  return bytes;
}

}  // namespace

int VettedDeals::Ready(int entry, std::optional<DealLevel> level) const {
  if (entry < 0 || entry >= kGameEntryCount) return 0;
  if (level) return static_cast<int>(numbers[entry][static_cast<int>(*level)].size());
  int ready = 0;
  for (const std::vector<int32_t>& kept : numbers[entry]) ready += static_cast<int>(kept.size());
  return ready;
}

bool VettedDeals::Full(int entry, std::optional<DealLevel> level) const {
  return Ready(entry, level) >= kVettedPerLevel;
}

bool VettedDeals::Add(int entry, DealLevel level, int32_t number) {
  if (entry < 0 || entry >= kGameEntryCount || Full(entry, level)) return false;
  // Every level is searched, not just the one asked for, so an entry holds a number under one
  // level at most.
  for (const std::vector<int32_t>& kept : numbers[entry]) {
    if (std::find(kept.begin(), kept.end(), number) != kept.end()) return false;
  }
  numbers[entry][static_cast<int>(level)].push_back(number);
  return true;
}

std::optional<int32_t> VettedDeals::Take(int entry, std::optional<DealLevel> level,
                                         int32_t except) {
  if (entry < 0 || entry >= kGameEntryCount) return std::nullopt;
  std::array<int, kDealLevels> order{0, 1, 2};
  if (level) {
    order = {static_cast<int>(*level), -1, -1};
  } else {
    // The fullest level first, so that "any" leaves each level some numbers.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      // Ties keep the order easy, medium, hard, as the sort is stable: sizes 1, 3, 3 are tried as
      // medium, hard, easy.
      return numbers[entry][a].size() > numbers[entry][b].size();
    });
  }
  for (int l : order) {
    if (l < 0) continue;
    std::vector<int32_t>& kept = numbers[entry][l];
    const auto it =
        std::find_if(kept.begin(), kept.end(), [except](int32_t n) { return n != except; });
    // A level that is empty or holds only `except` passes the turn to the next in order.
    if (it == kept.end()) continue;
    const int32_t number = *it;
    kept.erase(it);
    return number;
  }
  return std::nullopt;
}

std::string EncodeVettedDeals(const VettedDeals& v) {
  std::string text = kVettedDealsHeader;
  text += '\n';
  for (int entry = 0; entry < kGameEntryCount; ++entry) {
    for (int level = 0; level < kDealLevels; ++level) {
      const std::vector<int32_t>& kept = v.numbers[entry][level];
      // The decoder refuses a line without numbers, so an empty level must not be written.
      if (kept.empty()) continue;
      text += kGameEntries[entry].Name;
      text += ' ';
      text += kDealLevelWords[level];
      for (int32_t number : kept) {
        text += ' ';
        text += std::to_string(number);
      }
      text += '\n';
    }
  }
  return text;
}

bool DecodeVettedDeals(std::string_view text, VettedDeals& v) {
  if (TakeLine(text) != std::string_view(kVettedDealsHeader)) return false;
  VettedDeals read;
  std::array<std::array<bool, kDealLevels>, kGameEntryCount> seen{};
  while (!text.empty()) {
    std::optional<std::string_view> line = TakeLine(text);
    if (!line) return false;
    const int entry = EntryNamed(TakeWord(*line));
    const int level = LevelNamed(TakeWord(*line));
    // The order matters: both indexes are known to be valid before seen is read with them.
    if (entry < 0 || level < 0 || seen[entry][level] || line->empty()) return false;
    seen[entry][level] = true;
    while (!line->empty()) {
      const std::optional<int32_t> number = GameNumber(TakeWord(*line));
      // Add refuses a number beyond kVettedPerLevel or one the entry already holds, and either
      // fails the whole text.
      if (!number || !read.Add(entry, static_cast<DealLevel>(level), *number)) return false;
    }
  }
  // Assigned only once all lines have passed, so a failure halfway leaves no partial stock in v.
  v = read;
  return true;
}

VettedDeals LoadVettedDeals(const std::filesystem::path& path) {
  VettedDeals v;
  const std::optional<std::string> bytes = ReadSmallFile(path);
  // The result can be dropped, since a failed decoding leaves v empty.
  if (bytes) DecodeVettedDeals(*bytes, v);
  return v;
}

std::string SaveVettedDeals(const VettedDeals& v, const std::filesystem::path& path) {
  return SaveInStateDirectory(path, EncodeVettedDeals(v));
}
