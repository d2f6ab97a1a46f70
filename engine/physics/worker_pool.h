#pragma once
// A small pool of worker threads for the physics service's batched queries. Internal.
//
// A Job is a range of indices cut into chunks; workers and the thread that waits for the job
// both take chunks until none is left, so waiting on a job costs no more than doing it.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::detail {

class Job {
 public:
  Job(size_t count, size_t chunk, std::function<void(size_t begin, size_t end)> work);
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  // Runs one chunk; false when every chunk has been taken.
  bool RunOneChunk();
  // Helps until no chunk is left, then blocks until the last one has finished.
  void Wait();
  [[nodiscard]] bool finished() const { return done_.load() == count_; }

 private:
  std::function<void(size_t, size_t)> work_;
  const size_t count_;
  const size_t chunk_;
  std::atomic<size_t> next_{0};
  std::atomic<size_t> done_{0};
  std::mutex mutex_;
  std::condition_variable finishedSignal_;
};

class WorkerPool {
 public:
  // Threads start with the first job; zero threads means waiting does all the work.
  explicit WorkerPool(unsigned threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Submit(const std::shared_ptr<Job>& job);
  [[nodiscard]] unsigned threadCount() const { return wanted_; }

 private:
  void Loop();

  const unsigned wanted_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job>> queue_;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine::detail
