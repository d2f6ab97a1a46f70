#pragma once
// Remote configuration stand-in: typed values read by key with a default, from an optional
// JSON file that a simulated fetch "downloads".
//
// The fetch is simulated on the SDK clock (sdk_clock.h): it is under way from StartFetch until
// its latency has passed, then its values are there. A read while it is under way blocks the
// calling thread in kPollSeconds sleeps, at most maxWaitSeconds in all, as the real SDK does.
//
// The file holds one JSON object, key to value: booleans for boolean reads, numbers for double
// reads, texts for string reads. A value of the wrong type is reported once on stderr and the
// read's default is used; a file that does not parse is reported once and gives no values.
// Only a regular file of at most kMaxFileBytes is read; anything else is reported and ignored.
// Process-wide, main thread only.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class FetchState {
  NotStarted,  // reads return their default at once
  Fetching,    // reads wait for the values
  Done,        // reads return the fetched value, or their default
};

class RemoteConfig {
 public:
  static constexpr double kPollSeconds = 0.025;
  static constexpr double kMaxWaitSeconds = 1.0;
  static constexpr double kDefaultLatencySeconds = 0.2;
  // Far more than any set of remote values needs.
  static constexpr unsigned kMaxFileBytes = 256 * 1024;

  // Starts a fetch of the values in the JSON file at `path`. A missing file stands for no
  // network: the fetch ends at once with no values.
  static void StartFetch(const std::string& path, double latencySeconds = kDefaultLatencySeconds);
  // Starts a fetch that delivers `values` (a JSON object) after `latencySeconds` (tests).
  static void StartFetchOf(const nlohmann::json& values, double latencySeconds);
  // Forgets the fetch, its values and the reports already made (tests).
  static void Reset();

  [[nodiscard]] static FetchState state();
  [[nodiscard]] static bool GetBool(const std::string& key, bool def,
                                    double maxWaitSeconds = kMaxWaitSeconds);
  [[nodiscard]] static double GetDouble(const std::string& key, double def,
                                        double maxWaitSeconds = kMaxWaitSeconds);
  [[nodiscard]] static std::string GetString(const std::string& key, const std::string& def,
                                             double maxWaitSeconds = kMaxWaitSeconds);
};

}  // namespace engine
