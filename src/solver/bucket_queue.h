// The tables waiting in a best-first look, the most promising first and, among tables of equal
// promise, the newest. A promise is a whole number in a narrow range, so the tables wait in a
// stack for each value: the next is the top of the highest stack not empty, where a heap over
// millions of tables misses the cache at every level it sifts through.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class BucketQueue {
 public:
  // Tables must come newest last (their numbers rising), as a look numbers them.
  void Push(int promise, uint32_t table) {
    if (buckets_.empty() || promise < low_ || promise >= low_ + static_cast<int>(buckets_.size())) {
      Widen(promise);
    }
    Bucket& bucket = buckets_[promise - low_];
    const std::size_t room = bucket.capacity();
    bucket.push_back(table);
    words_ += bucket.capacity() - room;
    const int b = promise - low_;
    if (b > top_) top_ = b;
    ++size_;
  }

  bool Empty() const { return size_ == 0; }
  std::size_t Size() const { return size_; }

  // Takes the next table; the queue must not be empty.
  uint32_t Pop() {
    while (buckets_[top_].empty()) --top_;
    const uint32_t table = buckets_[top_].back();
    buckets_[top_].pop_back();
    --size_;
    return table;
  }

  // What the stacks take, counting the room they have grown into.
  std::size_t Bytes() const {
    return buckets_.capacity() * sizeof(Bucket) + words_ * sizeof(uint32_t);
  }

 private:
  using Bucket = std::vector<uint32_t>;

  // Makes room for the promise, with some to spare on both sides.
  void Widen(int promise) {
    constexpr int kSpare = 512;
    const int low = buckets_.empty() ? promise - kSpare : std::min(low_, promise - kSpare);
    const int high = buckets_.empty()
                         ? promise + kSpare
                         : std::max(low_ + static_cast<int>(buckets_.size()), promise + kSpare);
    std::vector<Bucket> wider(static_cast<std::size_t>(high - low));
    for (std::size_t i = 0; i < buckets_.size(); ++i) {
      wider[static_cast<std::size_t>(low_ - low) + i] = std::move(buckets_[i]);
    }
    top_ = buckets_.empty() ? -1 : top_ + (low_ - low);
    buckets_ = std::move(wider);
    low_ = low;
  }

  std::vector<Bucket> buckets_;
  int low_ = 0;   // the promise of the first stack
  int top_ = -1;  // no stack above this one holds a table
  std::size_t size_ = 0;
  std::size_t words_ = 0;  // the room the stacks have grown into
};
