// Reads arbitrary bytes as remote-config.json: every read answers its default or the file's
// value, and nothing crashes.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/sdk/remote_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("serum-fuzz-remote-" + std::to_string(::getpid()) + ".json");
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  engine::RemoteConfig::Reset();
  engine::RemoteConfig::StartFetch(path.string(), 0.0);
  (void)engine::RemoteConfig::GetBool("B_RUNNER_PRESENT", true, 0.0);
  (void)engine::RemoteConfig::GetDouble("F_IS_TIMER", 90.0, 0.0);
  (void)engine::RemoteConfig::GetString("S_RUNNER_SENSITIVITY", "", 0.0);
  return 0;
}
