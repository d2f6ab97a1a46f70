// Cost of the save store's calls: a durable write to the file, a cached read, and the same on the
// in-memory store. Files go to a fresh folder under the system temp folder.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/sqlite_store.h"
#include "engine/store/store.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own, removed when the benchmark ends.
class BenchFolder {
 public:
  BenchFolder()
      : path_(fs::temp_directory_path() / ("serum-store-bench-" + std::to_string(getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~BenchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  [[nodiscard]] fs::path File(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

// Fills the store with `count` int keys; a hundred is about what progress and settings make.
std::vector<std::string> FillKeys(engine::KeyValueStore& store, int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) {
    keys.push_back("Key" + std::to_string(i));
    store.SetInt(keys.back(), i);
  }
  return keys;
}

void BM_SqliteSetInt(benchmark::State& state) {
  BenchFolder folder;
  engine::SqliteStore store(folder.File("save.db"));
  FillKeys(store, 100);
  int value = 0;
  // A new value each time, so every call is a committed, synced write.
  for (auto _ : state) store.SetInt("Coins", ++value);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetInt)->UseRealTime();

void BM_SqliteSetIntUnchanged(benchmark::State& state) {
  BenchFolder folder;
  engine::SqliteStore store(folder.File("save.db"));
  FillKeys(store, 100);
  store.SetInt("Coins", 5);
  // The game re-saving a value it already saved: no disk work.
  for (auto _ : state) store.SetInt("Coins", 5);
}
BENCHMARK(BM_SqliteSetIntUnchanged);

void BM_SqliteGetInt(benchmark::State& state) {
  BenchFolder folder;
  engine::SqliteStore store(folder.File("save.db"));
  const std::vector<std::string> keys = FillKeys(store, 100);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.GetInt(keys[i]));
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_SqliteGetInt);

void BM_MemorySetInt(benchmark::State& state) {
  engine::MemoryStore store;
  FillKeys(store, 100);
  int value = 0;
  for (auto _ : state) store.SetInt("Coins", ++value);
}
BENCHMARK(BM_MemorySetInt);

void BM_MemoryGetInt(benchmark::State& state) {
  engine::MemoryStore store;
  const std::vector<std::string> keys = FillKeys(store, 100);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.GetInt(keys[i]));
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_MemoryGetInt);

// Opening an existing save: integrity check plus loading every row into the cache.
void BM_SqliteOpen(benchmark::State& state) {
  BenchFolder folder;
  const fs::path path = folder.File("save.db");
  {
    engine::SqliteStore store(path);
    FillKeys(store, static_cast<int>(state.range(0)));
  }
  for (auto _ : state) {
    engine::SqliteStore store(path);
    benchmark::DoNotOptimize(store.HasKey("Key0"));
  }
}
BENCHMARK(BM_SqliteOpen)->Arg(100)->Arg(1000)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
