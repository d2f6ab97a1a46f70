#include "game/frame/dvr.h"

#include <cstdio>
#include <optional>

#include "engine/sdk/remote_config.h"

namespace game {
namespace {

constexpr double kMaxRemoteNumber = 1'000'000.0;

std::optional<DVR::RemoteValues>& Cache() {
  static std::optional<DVR::RemoteValues> cache;
  return cache;
}

// Reads one value after another. After a read that ran out of time with the fetch still going,
// the budget drops to zero for the rest.
class Reader {
 public:
  bool Bool(const char* key, bool def) {
    return Spend(engine::RemoteConfig::GetBool(key, def, budget_));
  }
  // Every remote number is a count of seconds, levels or injections: a negative one, or one so
  // large that a level or timer built from it would overflow, takes the default.
  double Double(const char* key, double def) {
    const double value = Spend(engine::RemoteConfig::GetDouble(key, def, budget_));
    if (value >= 0.0 && value <= kMaxRemoteNumber) return value;
    std::fprintf(stderr, "remote value \"%s\" = %g is outside 0 to %g; using %g\n", key, value,
                 kMaxRemoteNumber, def);
    return def;
  }
  std::string String(const char* key, const std::string& def) {
    return Spend(engine::RemoteConfig::GetString(key, def, budget_));
  }

 private:
  template <class V>
  V Spend(V value) {
    if (engine::RemoteConfig::state() == engine::FetchState::Fetching) budget_ = 0.0;
    return value;
  }
  double budget_ = engine::RemoteConfig::kMaxWaitSeconds;
};

DVR::RemoteValues Read() {
  const DVR::RemoteValues d;
  DVR::RemoteValues v;
  Reader r;
  v.easierOpponent = r.Bool(DVR::kEasierOpponentLevelThree, d.easierOpponent);
  v.isPressure = r.Bool(DVR::kIsPressureLevelThree, d.isPressure);
  v.onboardingPresent = r.Bool(DVR::kOnboardingPresent, d.onboardingPresent);
  v.potionUnlocked = r.Bool(DVR::kPotionUnlockedLevelThree, d.potionUnlocked);
  v.runnerPresent = r.Bool(DVR::kRunnerPresent, d.runnerPresent);
  v.isTimer = r.Double(DVR::kIsTimer, d.isTimer);
  v.inLevelPresence = r.Bool(DVR::kInLevelIsPresence, d.inLevelPresence);
  v.inLevelStartLevel = r.Double(DVR::kInLevelIsStartLevel, d.inLevelStartLevel);
  v.inLevelTimer = r.Double(DVR::kInLevelIsTimer, d.inLevelTimer);
  v.inLevelInjections = r.Double(DVR::kInLevelIsInjections, d.inLevelInjections);
  v.eolPlacement = r.Bool(DVR::kEolIsPlacement, d.eolPlacement);
  v.runnerSensitivity = r.String(DVR::kRunnerSensitivity, d.runnerSensitivity);
  v.herodexIntroduction = r.Double(DVR::kHerodexIntroduction, d.herodexIntroduction);
  return v;
}

}  // namespace

const DVR::RemoteValues& DVR::Values() {
  auto& cache = Cache();
  if (!cache) cache = Read();
  return *cache;
}

void DVR::Reset() {
  Cache().reset();
}

bool DVR::loaded() {
  return Cache().has_value();
}

}  // namespace game
