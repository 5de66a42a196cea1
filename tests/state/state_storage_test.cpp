// Where the state lives and how it reaches the disk.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "state/replace_file.h"
#include "state/restore_table.h"
#include "state/state_directory.h"
#include "state/state_file.h"
#include "table_fixture.h"

namespace fs = std::filesystem;

namespace {

// A fresh directory for one test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    // mkdtemp writes the generated name over the X's in place, so it needs a writable string
    // rather than a literal.
    std::string pattern = (fs::temp_directory_path() / "zdz-state-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // The error_code overloads keep the destructor from throwing on file system errors. Owner
    // rights are added back first, because a directory without them could not be emptied.
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Sets or clears an environment variable for the scope, restoring it afterwards.
class ScopedEnv {
 public:
  // A null value unsets the variable. The old value is copied before the change, since setenv may
  // invalidate the pointer getenv returned. The name is kept as a bare pointer and must outlive
  // the scope.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  // Empty means the variable was unset, which is not the same as being set to an empty string; the
  // destructor restores either state.
  std::optional<std::string> old_;
};

mode_t ModeOf(const fs::path& p) {
  struct stat info {};
  stat(p.c_str(), &info);
  // The mask drops the file type bits: a regular file's 0100600 becomes 0600.
  return info.st_mode & 07777;
}

// Reads raw bytes up to the end; a file that cannot be opened gives an empty string.
std::string Contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(StateDirectory, FollowsXdgStateHomeElseHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An empty or relative XDG_STATE_HOME is treated like an unset one and falls back to
  // .local/state under HOME.
  const Case cases[] = {
      {"/data/state", "/home/ann", "/data/state/ziduzezov"},
      {nullptr, "/home/ann", "/home/ann/.local/state/ziduzezov"},
      {"", "/home/ann", "/home/ann/.local/state/ziduzezov"},
      {"relative/state", "/home/ann", "/home/ann/.local/state/ziduzezov"},
  };
  for (const Case& c : cases) {
    // Both guards end with the loop body, so the next case starts from the real environment.
    ScopedEnv xdg("XDG_STATE_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(StateDirectory(), fs::path(c.expected)) << (c.xdg ? c.xdg : "unset");
    EXPECT_EQ(StateFilePath(), fs::path(c.expected) / "DAXLOSOLITAIRE.INI");
  }
}

TEST(CreateStateDirectory, CreatesMissingParentsPrivately) {
  TempDir temp;
  const fs::path dir = temp.path() / "state" / "ziduzezov";
  // An empty string means success; a failure returns its message. The parent "state" is missing
  // too and must get the same 0700 mode.
  EXPECT_EQ(CreateStateDirectory(dir), "");
  EXPECT_EQ(ModeOf(dir), 0700u);
  EXPECT_EQ(ModeOf(dir.parent_path()), 0700u);
  EXPECT_EQ(CreateStateDirectory(dir), "");  // already there

  // A regular file in the middle of the path makes creation fail, and the message must name that
  // file as well as the system's reason.
  std::ofstream(temp.path() / "plain") << "x";
  const std::string error = CreateStateDirectory(temp.path() / "plain" / "ziduzezov");
  EXPECT_NE(error.find((temp.path() / "plain").string()), std::string::npos) << error;
  EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
}

TEST(SaveState, WritesAPrivateFileThatLoadsBack) {
  TempDir temp;
  const fs::path file = temp.path() / "ziduzezov" / kStateFileName;
  const Model saved = MiniSol();
  ASSERT_EQ(SaveState(saved, file), "");
  EXPECT_EQ(ModeOf(file.parent_path()), 0700u);
  EXPECT_EQ(ModeOf(file), 0600u);
  EXPECT_EQ(Contents(file), EncodeState(saved));

  Model later = saved;
  // This takes MoveCount from 3 to 4, which lets the check below tell the second save from the
  // first.
  UpdateTitle(later);
  ASSERT_EQ(SaveState(later, file), "");  // a later close overwrites
  Model m = StartedModel();
  ASSERT_TRUE(LoadState(m, file));
  EXPECT_EQ(m.MoveCount, 4);
  ExpectSameTable(m, later);
  // One entry in the directory means the saves left no temporary file beside the state file.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST(SaveState, ReportsTheFileAndReasonAndLeavesNoTornFile) {
  TempDir temp;
  // The name is taken by a directory: the rename fails after the data is written.
  const fs::path file = temp.path() / kStateFileName;
  // The subdirectory keeps the target from being empty, so a rename cannot replace it, and it must
  // still be there afterwards.
  fs::create_directories(file / "inside");
  const std::string error = SaveState(MiniSol(), file);
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_NE(error.find("directory"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(file / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), {}), 1) << "temporary file left";

  std::ofstream(temp.path() / "plain") << "x";
  EXPECT_NE(SaveState(MiniSol(), temp.path() / "plain" / kStateFileName), "");
}

TEST(ReplaceFile, KeepsTheOldFileWhenTheDiskFillsUp) {
  TempDir temp;
  const fs::path file = temp.path() / "page.htm";
  ASSERT_EQ(ReplaceFile(file, "old"), "");
  // A file size limit fails the write as a full disk would, also for root.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
  // again. The 3 bytes of "old" fit below 16, the 100 new ones do not.
  small.rlim_cur = 16;
  // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG, whose text is
  // checked below.
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const std::string error = ReplaceFile(file, std::string(100, 'n'));
  // The limit covers the whole process, so it is lifted before the checks, which may write output
  // of their own.
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_NE(error.find("File too large"), std::string::npos) << error;
  EXPECT_EQ(Contents(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), {}), 1) << "temporary file left";
}

TEST(LoadState, RefusesWhatIsNotASoundRegularFile) {
  TempDir temp;
  Model m = MiniSol();
  const Model before = m;
  EXPECT_FALSE(LoadState(m, temp.path() / "missing"));
  EXPECT_FALSE(LoadState(m, temp.path()));  // a directory
  const fs::path pipe = temp.path() / "pipe";
  // Opening a pipe for reading normally blocks until a writer appears, so a loader that opened it
  // plainly would hang this test.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(LoadState(m, pipe));  // returns at once rather than waiting for a writer
  const fs::path big = temp.path() / "big";
  // A sound table followed by 128 KiB of zeros: its beginning alone must not be enough for it to
  // load.
  std::ofstream(big, std::ios::binary) << EncodeState(before) << std::string(1 << 17, '\0');
  EXPECT_FALSE(LoadState(m, big));
  EXPECT_TRUE(m == before);
}

}  // namespace

namespace {

TEST(RestoreTable, SetsARefusedFileAsideWithItsReasonKeepingTheNewestFew) {
  TempDir temp;
  const fs::path file = temp.path() / kStateFileName;
  const std::string good = EncodeState(MiniSol());
  // One refusal more than is kept, so the last round must push the oldest file out.
  for (int refusal = 1; refusal <= kRefusedFilesKept + 1; ++refusal) {
    std::string bytes = good;
    // The version is stored little-endian, so byte 0 alone changes it from 11. The rounds use 1 to
    // 4, and the number later tells which file ended up where.
    bytes[0] = static_cast<char>(refusal);  // a file of another version
    std::ofstream(file, std::ios::binary) << bytes;
    Model m = StartedModel();
    std::ostringstream report;
    EXPECT_FALSE(RestoreTable(m, file, report));
    EXPECT_NE(report.str().find("version " + std::to_string(refusal) + ", not 11"),
              std::string::npos)
        << report.str();
    EXPECT_FALSE(fs::exists(file)) << "the next save cannot overwrite it";
  }
  // Newest first: versions 4, 3 and 2 are kept, 1 is dropped.
  EXPECT_EQ(Contents(temp.path() / "DAXLOSOLITAIRE.INI.refused")[0], 4);
  EXPECT_EQ(Contents(temp.path() / "DAXLOSOLITAIRE.INI.refused.1")[0], 3);
  EXPECT_EQ(Contents(temp.path() / "DAXLOSOLITAIRE.INI.refused.2")[0], 2);
  EXPECT_FALSE(fs::exists(temp.path() / "DAXLOSOLITAIRE.INI.refused.3"));
}

TEST(RestoreTable, RestoresASoundFileAndSaysNothingWithoutOne) {
  TempDir temp;
  const fs::path file = temp.path() / kStateFileName;
  Model m = StartedModel();
  std::ostringstream report;
  // A missing file also returns false, but unlike a refused one it leaves the report empty.
  EXPECT_FALSE(RestoreTable(m, file, report));
  EXPECT_EQ(report.str(), "") << "a first start";
  ASSERT_EQ(SaveState(MiniSol(), file), "");
  EXPECT_TRUE(RestoreTable(m, file, report));
  EXPECT_EQ(report.str(), "");
  EXPECT_TRUE(fs::exists(file));
}

TEST(RestoreTable, ReportsButLeavesAloneWhatIsNoRegularFile) {
  TempDir temp;
  const fs::path file = temp.path() / kStateFileName;
  fs::create_directory(file);
  Model m = StartedModel();
  std::ostringstream report;
  EXPECT_FALSE(RestoreTable(m, file, report));
  EXPECT_NE(report.str().find("not a regular file"), std::string::npos) << report.str();
  // Unlike a refused regular file, the directory is not renamed out of the way.
  EXPECT_TRUE(fs::is_directory(file));
}

}  // namespace
