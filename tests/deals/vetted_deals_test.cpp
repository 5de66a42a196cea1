// The stock of proven numbers and its file: written and read back, and a damaged file or one of
// another version ignored (the stock is found again), never half read.
#include "deals/vetted_deals.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Entry 0 gets two numbers at one level, so tests can tell oldest first from newest first. 99999
// is the largest number the text tests see accepted, as 100000 is refused.
VettedDeals Sample() {
  VettedDeals v;
  v.Add(0, DealLevel::Easy, 4711);
  v.Add(0, DealLevel::Easy, 90210);
  v.Add(10, DealLevel::Hard, 123);
  v.Add(16, DealLevel::Medium, 99999);
  return v;
}

TEST(VettedDeals, TakesTheOldestOfTheLevelButNeverTheNumberExcepted) {
  VettedDeals v = Sample();
  EXPECT_EQ(v.Take(0, DealLevel::Easy, 0), 4711);
  // The first Take removed 4711. 90210 is still kept, but as the exception it is not handed out,
  // and the call yields nothing instead of falling back on it.
  EXPECT_EQ(v.Take(0, DealLevel::Easy, 90210), std::nullopt);  // the only one left is excepted
  EXPECT_EQ(v.Take(0, DealLevel::Medium, 0), std::nullopt);
  EXPECT_EQ(v.Take(10, std::nullopt, 0), 123);  // any level
  // Ready is 0 because taking 123 removed it from the stock.
  EXPECT_EQ(v.Ready(10, std::nullopt), 0);
  // Entry indexes run from 0 to kGameEntryCount - 1; one step outside at either end gives an empty
  // result.
  EXPECT_EQ(v.Take(-1, std::nullopt, 0), std::nullopt);
  EXPECT_EQ(v.Take(kGameEntryCount, std::nullopt, 0), std::nullopt);
}

TEST(VettedDeals, KeepsAFewPerLevelAndEachNumberOnce) {
  VettedDeals v;
  EXPECT_TRUE(v.Add(3, DealLevel::Easy, 100));
  EXPECT_FALSE(v.Full(3, std::nullopt));
  EXPECT_FALSE(v.Full(3, DealLevel::Hard));
  for (int32_t n = 1; n <= kVettedPerLevel; ++n) EXPECT_TRUE(v.Add(3, DealLevel::Hard, n));
  EXPECT_TRUE(v.Full(3, DealLevel::Hard));
  // One Easy number and kVettedPerLevel Hard ones are kept, so the total has passed the limit
  // although Easy still has room.
  EXPECT_TRUE(v.Full(3, std::nullopt));  // any level: as many in all
  EXPECT_FALSE(v.Full(3, DealLevel::Easy));
  // 77 is new to this entry, so only the full level can refuse it.
  EXPECT_FALSE(v.Add(3, DealLevel::Hard, 77));
  EXPECT_FALSE(v.Add(3, DealLevel::Easy, 1));  // kept already, at another level
  EXPECT_TRUE(v.Add(4, DealLevel::Easy, 1));   // another entry's deal 1 is another deal
}

TEST(VettedDealsText, RoundTrip) {
  const std::string text = EncodeVettedDeals(Sample());
  // The literal pins the format: a header with the version, then a line per entry and level with
  // its numbers oldest first. A change here makes files already written unreadable unless the
  // version changes too.
  EXPECT_EQ(text,
            "ziduzezov vetted deals 1\n"
            "Sol1 easy 4711 90210\n"
            "Spider1 hard 123\n"
            "Pyramid111 medium 99999\n");
  VettedDeals read;
  ASSERT_TRUE(DecodeVettedDeals(text, read));
  EXPECT_EQ(read, Sample());
  // The target still holds the sample from the decode above, so ending up empty shows that
  // decoding replaces the contents and does not add to them.
  ASSERT_TRUE(DecodeVettedDeals("ziduzezov vetted deals 1\n", read));
  EXPECT_EQ(read, VettedDeals{});
}

TEST(VettedDealsText, RefusesAnythingElseWhole) {
  const std::string header = "ziduzezov vetted deals 1\n";
  const std::string cases[] = {
      "",
      "ziduzezov vetted deals 2\nSol1 easy 4711\n",  // another version
      header + "Sol1 easy 4711",                     // no newline at the end
      header + "Sol9 easy 4711\n",
      header + "Sol1 simple 4711\n",
      header + "Sol1 easy\n",
      header + "Sol1 easy 0\n",
      header + "Sol1 easy 100000\n",
      header + "Sol1 easy 04711\n",
      header + "Sol1 easy -4711\n",
      header + "Sol1 easy 47x1\n",
      header + "Sol1 easy 1 2 3 4\n",  // more than a level keeps
      header + "Sol1 easy 1 1\n",
      header + "Sol1 easy 1\nSol1 easy 2\n",
      header + "Sol1 easy 1\nSol1 hard 1\n",
      header + "Sol1 easy 1\r\n",
  };
  for (const std::string& text : cases) {
    // Starting from a filled stock makes a partial decode visible: a refused text must leave the
    // target exactly as it was.
    VettedDeals read = Sample();
    EXPECT_FALSE(DecodeVettedDeals(text, read)) << text;
    EXPECT_EQ(read, Sample()) << text;
  }
}

class VettedDealsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X in place, so the pattern must be a writable string of its own.
    std::string pattern = (fs::temp_directory_path() / "zdz-vetted-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    // The subdirectory is not created here, so saving has to create it.
    file_ = dir_ / "ziduzezov" / kVettedDealsFileName;
  }
  void TearDown() override {
    // The error_code overload reports failure without throwing, so cleanup cannot throw a
    // filesystem error out of TearDown.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  fs::path dir_;
  fs::path file_;
};

TEST_F(VettedDealsFile, WrittenAndReadBack) {
  EXPECT_EQ(LoadVettedDeals(file_), VettedDeals{});  // missing
  ASSERT_EQ(SaveVettedDeals(Sample(), file_), "");
  // The directory made by saving must be open to its owner only, mode 0700.
  EXPECT_EQ(fs::status(file_.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(LoadVettedDeals(file_), Sample());
}

TEST_F(VettedDealsFile, DamagedOrForeignFilesAreIgnoredAndReplaced) {
  // The header takes 25 characters, so a cut at 40 ends just after "Sol1 easy 4711 ", in the
  // middle of a line.
  const std::string damaged[] = {
      EncodeVettedDeals(Sample()).substr(0, 40), "ziduzezov vetted deals 7\nSol1 easy 4711\n",
      EncodeVettedDeals(Sample()) + std::string(9000, '\n'),  // oversized
  };
  for (const std::string& bytes : damaged) {
    fs::create_directories(file_.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // it is loaded.
    std::ofstream(file_, std::ios::binary) << bytes;
    EXPECT_EQ(LoadVettedDeals(file_), VettedDeals{});
    ASSERT_EQ(SaveVettedDeals(Sample(), file_), "");
    EXPECT_EQ(LoadVettedDeals(file_), Sample());
  }
  // The loop leaves a plain file under this name, which must go before a directory can take its
  // place.
  fs::remove(file_);
  fs::create_directory(file_);  // not a plain file
  EXPECT_EQ(LoadVettedDeals(file_), VettedDeals{});
}

}  // namespace
