#pragma once
// Screen captures asked for by game code. The request is queued; the window backend writes
// the next drawn frame to each queued path as a PNG. Headless runs draw nothing, so requests
// stay queued where tests can read them.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"

namespace engine {

class ScreenCapture : public WorldService {
 public:
  explicit ScreenCapture(World&) {}

  // Writes the next drawn frame to `path` (a .png file; its folder must exist).
  static void CaptureScreenshot(const std::string& path) {
    World::Current().Service<ScreenCapture>().requests_.push_back(path);
  }
  [[nodiscard]] const std::vector<std::string>& pending() const { return requests_; }
  // For the backend: the paths to write now.
  [[nodiscard]] std::vector<std::string> TakeRequests() { return std::exchange(requests_, {}); }

 private:
  std::vector<std::string> requests_;
};

}  // namespace engine
