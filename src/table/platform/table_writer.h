// Saving as you play: the window encodes the table after each settled gesture and hands the
// bytes over; one thread of this object's own writes them, so a drag never waits on the disk.
#pragma once

#include <QObject>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

class TableWriter : public QObject {
  Q_OBJECT

 public:
  // Writes bytes to a file whole or not at all; "" on success, else the file and the reason.
  using WriteFile = std::function<std::string(const std::filesystem::path&, std::string_view)>;

  // write defaults to the state directory's crash-safe replace (SaveInStateDirectory).
  explicit TableWriter(std::filesystem::path file, WriteFile write = {}, QObject* parent = nullptr);
  ~TableWriter() override;

  // Queues a table. Returns at once: a table still queued is replaced (the newest wins), and a
  // table equal to the last one written is not written again.
  void save(std::string bytes);

  // Waits until the queued table and the one in flight are written (or have failed), so that a
  // save of the caller's own (the close) comes after them. Later save() calls are taken as before.
  void settle();

 signals:
  // Sent once when writes start failing (with the first reason), and once when one succeeds
  // again; delivered on the thread that owns this object.
  void failing(const QString& error);
  void recovered();

 private:
  void run();

  const std::filesystem::path file_;
  const WriteFile write_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string> queued_;
  std::string written_;  // the last table this writer put on disk
  bool writing_ = false;
  bool stopping_ = false;
  bool failed_ = false;
  std::thread thread_;
};
