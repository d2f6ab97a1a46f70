// Opens arbitrary bytes as a save file: the store must load what it can or move the file aside,
// and never crash. Each input gets a fresh folder, so damaged copies do not pile up.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/sqlite_store.h"

namespace {

std::filesystem::path Folder() {
  static const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("serum-fuzz-save-" + std::to_string(::getpid()));
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  std::error_code ignored;
  std::filesystem::remove_all(Folder(), ignored);
  std::filesystem::create_directories(Folder(), ignored);
  const std::filesystem::path path = Folder() / "save.db";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  {
    engine::SqliteStore store(path);
    (void)store.GetInt("level");
    (void)store.GetString("InjectionTimer");
    (void)store.GetValue("coin");
    store.SetInt("level", 1);
  }
  std::filesystem::remove_all(Folder(), ignored);
  return 0;
}
