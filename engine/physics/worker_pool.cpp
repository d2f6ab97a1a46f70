/*
 * Cuts index ranges into chunks that threads claim through an atomic counter, so no chunk runs
 * twice. Workers share the job at the front of the queue until its chunks are taken, then drop it
 * and go on. A waiter claims chunks of its own job too, so the job gets done even with zero
 * workers.
 */
#include "engine/physics/worker_pool.h"

#include <algorithm>

namespace engine::detail {

Job::Job(size_t count, size_t chunk, std::function<void(size_t, size_t)> work)
    : work_(std::move(work)), count_(count), chunk_(std::max<size_t>(chunk, 1)) {}

bool Job::RunOneChunk() {
  // With count 10 and chunk 4, claims start at 0, 4 and 8; the last is cut to 8..10, and the next,
  // at 12, fails.
  const size_t begin = next_.fetch_add(chunk_);
  if (begin >= count_) return false;
  const size_t end = std::min(begin + chunk_, count_);
  work_(begin, end);
  if (done_.fetch_add(end - begin) + (end - begin) == count_) {
    // Under the lock, so a waiter that has just checked the count cannot miss the signal.
    std::lock_guard lock(mutex_);
    finishedSignal_.notify_all();
  }
  return true;
}

void Job::Wait() {
  while (RunOneChunk()) {
  }
  std::unique_lock lock(mutex_);
  finishedSignal_.wait(lock, [&] { return done_.load() == count_; });
}

WorkerPool::WorkerPool(unsigned threads) : wanted_(threads) {}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void WorkerPool::Submit(const std::shared_ptr<Job>& job) {
  if (wanted_ == 0) return;
  {
    std::lock_guard lock(mutex_);
    if (threads_.empty())
      for (unsigned i = 0; i < wanted_; ++i) threads_.emplace_back([this] { Loop(); });
    queue_.push_back(job);
  }
  wake_.notify_all();
}

void WorkerPool::Loop() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping
      job = queue_.front();
    }
    while (job->RunOneChunk()) {
    }
    std::lock_guard lock(mutex_);
    // Another worker may have popped this job already; an unchecked pop would then drop the next
    // one.
    if (!queue_.empty() && queue_.front() == job) queue_.pop_front();
  }
}

}  // namespace engine::detail
