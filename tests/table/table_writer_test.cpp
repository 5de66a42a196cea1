// The writer thread behind saving as you play, with a file system the test controls.
#include "table/platform/table_writer.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A disk the test holds: each write waits until the test lets it through, and fails while
// the disk is set to fail.
class HeldDisk {
 public:
  TableWriter::WriteFile writer() {
    return [this](const std::filesystem::path&, std::string_view bytes) -> std::string {
      std::unique_lock lock(mutex_);
      started_.emplace_back(bytes);
      changed_.notify_all();
      changed_.wait(lock, [this] { return allowed_ >= started_.size(); });
      if (failing_) return "Cannot write the table: No space left on device";
      written_.emplace_back(bytes);
      return "";
    };
  }
  void allow(size_t writes) {
    std::lock_guard lock(mutex_);
    allowed_ = writes;
    changed_.notify_all();
  }
  void setFailing(bool failing) {
    std::lock_guard lock(mutex_);
    failing_ = failing;
  }
  // Waits (briefly, as a thread hand-over, not an animation) until n writes have started.
  bool waitForStarted(size_t n) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(5), [&] { return started_.size() >= n; });
  }
  std::vector<std::string> started() {
    std::lock_guard lock(mutex_);
    return started_;
  }
  std::vector<std::string> written() {
    std::lock_guard lock(mutex_);
    return written_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> started_;
  std::vector<std::string> written_;
  size_t allowed_ = 0;
  bool failing_ = false;
};

TEST(TableWriter, ASlowDiskNeverHoldsThePlayerAndTheNewestTableWins) {
  HeldDisk disk;
  TableWriter writer("/nowhere/DAXLOSOLITAIRE.INI", disk.writer());
  writer.save("A");
  ASSERT_TRUE(disk.waitForStarted(1));
  // A is stuck on the disk: the gestures that follow return at once.
  writer.save("B");
  writer.save("C");
  disk.allow(2);
  writer.settle();
  EXPECT_EQ(disk.written(), (std::vector<std::string>{"A", "C"})) << "B was overtaken while queued";
}

TEST(TableWriter, ATableEqualToTheLastWrittenIsNotWrittenAgain) {
  HeldDisk disk;
  disk.allow(100);
  TableWriter writer("/nowhere/DAXLOSOLITAIRE.INI", disk.writer());
  writer.save("A");
  ASSERT_TRUE(QTest::qWaitFor([&] { return disk.written().size() == 1; }));
  writer.save("A");  // a peek: pressed and released, nothing changed
  writer.save("B");
  writer.settle();
  EXPECT_EQ(disk.started(), (std::vector<std::string>{"A", "B"}));
}

TEST(TableWriter, FailingWritesAreReportedOnceAndRetriedAtTheNextTable) {
  HeldDisk disk;
  disk.allow(100);
  disk.setFailing(true);
  TableWriter writer("/nowhere/DAXLOSOLITAIRE.INI", disk.writer());
  QSignalSpy failing(&writer, &TableWriter::failing);
  QSignalSpy recovered(&writer, &TableWriter::recovered);
  for (size_t move = 1; move <= 3; ++move) {
    writer.save("move " + std::to_string(move));
    writer.settle();
  }
  writer.save("move 3");  // the same table again: still not on disk, so it is tried again
  writer.settle();
  EXPECT_EQ(disk.started().size(), 4u);
  EXPECT_TRUE(QTest::qWaitFor([&] { return failing.count() == 1; }));
  EXPECT_EQ(failing.at(0).at(0).toString(), "Cannot write the table: No space left on device");

  disk.setFailing(false);
  writer.save("move 3");
  writer.settle();
  EXPECT_TRUE(QTest::qWaitFor([&] { return recovered.count() == 1; }));
  EXPECT_EQ(failing.count(), 1) << "one report for the whole failing stretch";
  EXPECT_EQ(disk.written(), std::vector<std::string>{"move 3"});
}

TEST(TableWriter, SettleReturnsOnceTheQueuedAndTheWriteInFlightAreDown) {
  HeldDisk disk;
  TableWriter writer("/nowhere/DAXLOSOLITAIRE.INI", disk.writer());
  writer.save("A");
  ASSERT_TRUE(disk.waitForStarted(1));
  writer.save("B");
  std::thread release([&disk] { disk.allow(100); });
  writer.settle();  // the close's own save comes after both
  release.join();
  EXPECT_EQ(disk.written(), (std::vector<std::string>{"A", "B"}));
  writer.save("C");
  writer.settle();
  EXPECT_EQ(disk.written(), (std::vector<std::string>{"A", "B", "C"}));
}

}  // namespace
