#include "table/platform/table_writer.h"

#include "state/state_directory.h"

TableWriter::TableWriter(std::filesystem::path file, WriteFile write, QObject* parent)
    : QObject(parent),
      file_(std::move(file)),
      write_(write ? std::move(write) : WriteFile(&SaveInStateDirectory)),
      thread_([this] { run(); }) {}

TableWriter::~TableWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queued_.reset();
  }
  changed_.notify_all();
  thread_.join();
}

void TableWriter::save(std::string bytes) {
  {
    std::lock_guard lock(mutex_);
    queued_ = std::move(bytes);
  }
  changed_.notify_all();
}

void TableWriter::settle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !writing_ && !queued_.has_value(); });
  written_.clear();  // the caller's own save may put another table on disk
}

void TableWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || queued_.has_value(); });
    if (stopping_) return;
    std::string bytes = std::move(*queued_);
    queued_.reset();
    changed_.notify_all();
    // A peek or a refused drop settles the table without changing it.
    if (bytes == written_) continue;
    writing_ = true;
    lock.unlock();
    const std::string error = write_(file_, bytes);
    lock.lock();
    writing_ = false;
    if (error.empty()) written_ = std::move(bytes);
    const bool wasFailing = failed_;
    failed_ = !error.empty();
    changed_.notify_all();
    if (stopping_ || failed_ == wasFailing) continue;  // no news, or no one left to tell
    // Signals go out with the lock released: a queued connection only posts an event.
    lock.unlock();
    if (!error.empty()) {
      emit failing(QString::fromStdString(error));
    } else {
      emit recovered();
    }
    lock.lock();
  }
}
