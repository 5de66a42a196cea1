// The statistics file: what it says, and what a damaged one does (it is kept aside and counting
// starts over; never a crash, never a wrong figure).
#include "state/statistics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh directory of its own. SetUp only names the subdirectory that holds file_
// and does not create it, so a test begins with neither file nor folder, and saving has to make
// both.
class StatisticsDir : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zdz-stats-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs the writable buffer of pattern rather
    // than a literal. dir_ copies the resulting name before pattern goes out of scope.
    dir_ = mkdtemp(pattern.data());
    file_ = dir_ / "ziduzezov" / kStatisticsFileName;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  void Write(const std::string& text) {
    fs::create_directories(file_.parent_path());
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file when
    // Write returns.
    std::ofstream(file_, std::ios::binary) << text;
  }
  std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_;
  fs::path file_;
};

// The five figures are games played, games won, current streak, best streak and fewest moves. They
// must keep streak <= best <= won <= played, as 2 <= 3 <= 5 <= 12 does here. The last sample was
// played but never won, so its fewest moves stay 0.
Statistics Sample() {
  Statistics s{};
  s[0] = {12, 5, 2, 3, 87};
  s[4] = {3, 3, 3, 3, 101};
  s[16] = {1, 0, 0, 0, 0};
  return s;
}

TEST(StatisticsText, AVersionLineAndOneLinePerEntry) {
  const std::string text = EncodeStatistics(Sample());
  EXPECT_EQ(text.substr(0, text.find('\n')), "ziduzezov statistics 1");
  EXPECT_NE(text.find("\nSol1 12 5 2 3 87\n"), std::string::npos);
  EXPECT_NE(text.find("\nFreecell1 3 3 3 3 101\n"), std::string::npos);
  EXPECT_NE(text.find("\nPyramid111 1 0 0 0 0\n"), std::string::npos);
  // 18 line ends are the version line plus 17 entries, indexes 0 to 16, so entries that were never
  // played are written too.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 18);
  Statistics read{};
  ASSERT_TRUE(DecodeStatistics(text, read));
  EXPECT_EQ(read, Sample());
}

TEST(StatisticsText, LinesInAnyOrder) {
  std::string text = EncodeStatistics(Sample());
  // The first entry line is cut out together with its newline and appended at the end, so each
  // line stays whole and only the order changes.
  const size_t first = text.find('\n') + 1;
  const size_t second = text.find('\n', first) + 1;
  const std::string sol3 = text.substr(first, second - first);
  text.erase(first, sol3.size());
  text += sol3;
  Statistics read{};
  ASSERT_TRUE(DecodeStatistics(text, read));
  EXPECT_EQ(read, Sample());
}

TEST(StatisticsText, DamagedTextIsRefusedWhole) {
  const std::string good = EncodeStatistics(Sample());
  // Works on a copy and changes the first match only. The searched text must occur in the good
  // text, because replace throws when find returns npos; changing Sample therefore means changing
  // sol3 and the cases too.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::string sol3 = "Sol1 12 5 2 3 87\n";
  // Most cases spoil one thing in an otherwise good text, so a refusal points at one rule. The
  // last one needs its explicit length: 22 characters, the zero byte and the newline make 24,
  // whereas a plain C string would end at the zero.
  const std::string cases[] = {
      "",
      "ziduzezov statistics 1\n",
      replaced("statistics 1", "statistics 2"),
      good.substr(0, good.size() - 1),  // the last line cut short of its newline
      good.substr(0, good.size() / 2),  // torn
      good + "Sol1 0 0 0 0 0\n",        // an entry twice
      good + "\n",                      // more after the last entry
      replaced(sol3, ""),               // an entry missing
      replaced(sol3, "Sol9 12 5 2 3 87\n"),
      replaced(sol3, "Sol1 12 5 2 3\n"),
      replaced(sol3, "Sol1 12 5 2 3 87 1\n"),
      replaced(sol3, "Sol1 12 5 2 3 87 \n"),
      replaced(sol3, "Sol1  12 5 2 3 87\n"),
      replaced(sol3, "Sol1 12 5 2 3 87\r\n"),
      replaced(sol3, "Sol1 -12 5 2 3 87\n"),
      replaced(sol3, "Sol1 +12 5 2 3 87\n"),
      replaced(sol3, "Sol1 12 5 2 3 8x\n"),
      replaced(sol3, "Sol1 9999999999 5 2 3 87\n"),  // beyond what the file keeps
      replaced(sol3, "Sol1 4 5 2 3 87\n"),           // more won than played
      replaced(sol3, "Sol1 12 5 4 3 87\n"),          // the streak beyond the best
      replaced(sol3, "Sol1 12 5 2 6 87\n"),          // the best beyond the wins
      replaced(sol3, "Sol1 12 0 0 0 87\n"),          // fewest moves without a win
      std::string("ziduzezov statistics 1\0\n", 24),
  };
  for (const std::string& text : cases) {
    // Starting from the sample figures rather than zeros makes a decoder that clears its output
    // before refusing the text fail the comparison below.
    Statistics read = Sample();
    EXPECT_FALSE(DecodeStatistics(text, read)) << text;
    EXPECT_EQ(read, Sample()) << "a refused text changed the figures";
  }
}

TEST_F(StatisticsDir, SavedFiguresAreReadBack) {
  // An empty string means success; otherwise the returned text is printed by the failed assertion.
  ASSERT_EQ(SaveStatistics(Sample(), file_), "");
  Statistics read{};
  EXPECT_EQ(LoadStatistics(file_, read), StatisticsLoad::Read);
  EXPECT_EQ(read, Sample());
  struct stat info {};
  ASSERT_EQ(stat(file_.parent_path().c_str(), &info), 0);
  // The mask drops the file type bits that stat also reports. 0700 leaves the new folder open to
  // its owner only.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // Only the file itself is left: the replace leaves no temporary beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(file_.parent_path()), {}), 1);
}

TEST_F(StatisticsDir, AMissingFileStartsAtZero) {
  // The figures start out filled, so the load itself has to set them to zero.
  Statistics read = Sample();
  EXPECT_EQ(LoadStatistics(file_, read), StatisticsLoad::Missing);
  EXPECT_EQ(read, Statistics{});
}

TEST_F(StatisticsDir, ADamagedFileIsKeptAsideAndCountingStartsOver) {
  // 60 bytes hold the 23-byte version line and 37 bytes of entries, far short of 17 lines, so the
  // start reads well but the whole must be refused.
  const std::string damaged = EncodeStatistics(Sample()).substr(0, 60);
  Write(damaged);
  Statistics read = Sample();
  EXPECT_EQ(LoadStatistics(file_, read), StatisticsLoad::KeptAside);
  EXPECT_EQ(read, Statistics{});
  // The damaged file is moved, not copied: its old name is free again and the kept one has the
  // same bytes.
  EXPECT_FALSE(fs::exists(file_));
  EXPECT_EQ(Read(file_.parent_path() / kDamagedStatisticsFileName), damaged);
  // The next save writes a sound file again.
  ASSERT_EQ(SaveStatistics(read, file_), "");
  EXPECT_EQ(LoadStatistics(file_, read), StatisticsLoad::Read);
}

TEST_F(StatisticsDir, WhatIsNoPlainFileOrTooLargeIsKeptAside) {
  Write(EncodeStatistics(Sample()) + std::string(5000, '\n'));
  Statistics read{};
  EXPECT_EQ(LoadStatistics(file_, read), StatisticsLoad::KeptAside);
  EXPECT_EQ(read, Statistics{});

  // mkfifo fails if the path exists, so this step also relies on the load above having moved the
  // large file away.
  ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0);  // a pipe must not stall the start
  // Opening a pipe for reading normally waits for a writer, and there is none here, so a load that
  // simply opened the path would hang the test.
  EXPECT_EQ(LoadStatistics(file_, read), StatisticsLoad::KeptAside);
  // The pipe now has the name that the first load gave to the large file: a later damaged file
  // replaces the one kept before.
  EXPECT_TRUE(fs::is_fifo(file_.parent_path() / kDamagedStatisticsFileName));
}

TEST_F(StatisticsDir, ThePathFollowsTheStateDirectory) {
  const char* old = std::getenv("XDG_STATE_HOME");
  // The value is copied because setenv may invalidate the pointer from getenv. The pointer is used
  // afterwards only to tell an unset variable from a set one.
  const std::string saved = old ? old : "";
  setenv("XDG_STATE_HOME", dir_.c_str(), 1);
  EXPECT_EQ(StatisticsFilePath(), file_);
  old ? setenv("XDG_STATE_HOME", saved.c_str(), 1) : unsetenv("XDG_STATE_HOME");
}

}  // namespace
