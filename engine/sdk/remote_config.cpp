#include "engine/sdk/remote_config.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/sdk/sdk_clock.h"

namespace engine {
namespace {

struct ConfigState {
  FetchState state = FetchState::NotStarted;
  double readyAt = 0.0;
  nlohmann::json values = nlohmann::json::object();
  std::string source = "remote-config.json";
  std::set<std::string> reported;
};

ConfigState& State() {
  static ConfigState state;
  return state;
}

void ReportOnce(const std::string& what, const std::string& message) {
  ConfigState& s = State();
  if (!s.reported.insert(what).second) return;
  std::fprintf(stderr, "%s: %s\n", s.source.c_str(), message.c_str());
}

// Waits while the fetch is under way, then returns the key's value if the fetch delivered one.
const nlohmann::json* Await(const std::string& key, double maxWaitSeconds) {
  const int maxSleeps = static_cast<int>(maxWaitSeconds / RemoteConfig::kPollSeconds + 0.5);
  for (int i = 0; i < maxSleeps && RemoteConfig::state() == FetchState::Fetching; ++i)
    SdkClock::Sleep(RemoteConfig::kPollSeconds);
  if (RemoteConfig::state() != FetchState::Done) return nullptr;
  const nlohmann::json& values = State().values;
  auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
}

// Names the key, what it should hold and what it holds (a long value cut short).
void ReportBadValue(const std::string& key, const char* expected, const nlohmann::json& value) {
  std::string held = value.dump();
  if (held.size() > 60) held = held.substr(0, 60) + "...";
  ReportOnce("value:" + key,
             "\"" + key + "\" should be " + expected + ", not " + held + "; using its default");
}

// The file's text when it is a regular file of a sensible size. A missing file is the usual case
// and says nothing; a folder, a device or a pipe in its place, or a huge file, is reported and
// never read (a pipe or device could block the launch, a huge file exhaust memory).
bool ReadConfigFile(const std::string& path, std::string& text) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error || status.type() == std::filesystem::file_type::not_found) return false;
  if (status.type() != std::filesystem::file_type::regular) {
    ReportOnce("file", "not a regular file; every value takes its default");
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > RemoteConfig::kMaxFileBytes) {
    ReportOnce("file", "larger than " + std::to_string(RemoteConfig::kMaxFileBytes) +
                           " bytes; every value takes its default");
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream contents;
  contents << in.rdbuf();
  text = contents.str();
  return true;
}

}  // namespace

void RemoteConfig::StartFetch(const std::string& path, double latencySeconds) {
  ConfigState& s = State();
  s.source = path;
  std::string text;
  if (!ReadConfigFile(path, text)) {
    s.values = nlohmann::json::object();
    s.state = FetchState::Done;
    return;
  }
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    ReportOnce("file", "not a JSON object of remote values; every value takes its default");
    parsed = nlohmann::json::object();
  }
  StartFetchOf(parsed, latencySeconds);
}

void RemoteConfig::StartFetchOf(const nlohmann::json& values, double latencySeconds) {
  ConfigState& s = State();
  s.values = values.is_object() ? values : nlohmann::json::object();
  s.readyAt = SdkClock::Now() + latencySeconds;
  s.state = latencySeconds > 0.0 ? FetchState::Fetching : FetchState::Done;
}

void RemoteConfig::Reset() {
  State() = ConfigState{};
}

FetchState RemoteConfig::state() {
  ConfigState& s = State();
  if (s.state == FetchState::Fetching && SdkClock::Now() >= s.readyAt) s.state = FetchState::Done;
  return s.state;
}

bool RemoteConfig::GetBool(const std::string& key, bool def, double maxWaitSeconds) {
  const nlohmann::json* v = Await(key, maxWaitSeconds);
  if (v == nullptr) return def;
  if (!v->is_boolean()) {
    ReportBadValue(key, "true or false", *v);
    return def;
  }
  return v->get<bool>();
}

double RemoteConfig::GetDouble(const std::string& key, double def, double maxWaitSeconds) {
  const nlohmann::json* v = Await(key, maxWaitSeconds);
  if (v == nullptr) return def;
  if (!v->is_number()) {
    ReportBadValue(key, "a number", *v);
    return def;
  }
  return v->get<double>();
}

std::string RemoteConfig::GetString(const std::string& key, const std::string& def,
                                    double maxWaitSeconds) {
  const nlohmann::json* v = Await(key, maxWaitSeconds);
  if (v == nullptr) return def;
  if (!v->is_string()) {
    ReportBadValue(key, "a text", *v);
    return def;
  }
  return v->get<std::string>();
}

}  // namespace engine
