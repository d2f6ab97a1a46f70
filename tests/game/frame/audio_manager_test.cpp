/*
 * Checks that sounds are found by name, played with their own settings and kept across scene
 * loads. Build puts a manager with the given sounds into a scene and loads it; the tests then call
 * Play and compare the clip names that the audio system recorded.
 */
#include "game/frame/audio_manager.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"

namespace {

using game::AudioManager;
using game::Sound;

// Silent samples are enough, since the tests identify a clip by its name.
std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->samples.assign(4410, 0.0f);
  return clip;
}

class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManager* Build(std::vector<Sound> sounds, bool keepAlive = false) {
    AudioManager* made = nullptr;
    // The builder writes the manager into a local of Build through a reference, so the scene is
    // loaded before Build returns.
    h.AddScene("one", [&, sounds](engine::Scene&) {
      made = h.world().CreateObject("Audio")->AddComponent<AudioManager>();
      made->sounds = sounds;
      made->keepAlive = keepAlive;
    });
    h.AddScene("two", [](engine::Scene&) {});
    h.Load("one");
    return made;
  }
  [[nodiscard]] static std::vector<std::string> Played() {
    return engine::Audio::Get().playedNames();
  }
  engine::testing::Harness h;
};

TEST_F(AudioManagerTest, PlaysTheFirstSoundOfTheNameWithItsSettings) {
  AudioManager* audio = Build({{"Hit", Clip("hit-1"), 0.5f, 1.2f, false, {}},
                               {"Hit", Clip("hit-2"), 1.0f, 1.0f, false, {}},
                               {"Start", Clip("start"), 1.0f, 1.0f, false, {}}});
  // One source for each entry, even where two share a name; Play still picks the first "Hit" both
  // times.
  EXPECT_EQ(audio->gameObject().GetComponents<engine::AudioSource>().size(), 3u);
  audio->Play("Hit");
  audio->Play("Hit");
  audio->Play("Start");
  EXPECT_EQ(Played(), (std::vector<std::string>{"hit-1", "hit-1", "start"}));
  EXPECT_FLOAT_EQ(engine::Audio::Get().played()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(engine::Audio::Get().played()[0].pitch, 1.2f);
}

// Matching is case-sensitive: "pick" does not find "Pick".
TEST_F(AudioManagerTest, NamesMatchExactlyAndAnUnknownOrEmptyNamePlaysNothing) {
  AudioManager* audio = Build({{"Pick", Clip("pick"), 1.0f, 1.0f, false, {}}});
  audio->Play("pick");
  audio->Play("");
  audio->Play("Fatality");
  EXPECT_TRUE(Played().empty());
}

TEST_F(AudioManagerTest, AnEntryWithTheEmptyNamePlaysForTheEmptyName) {
  AudioManager* named = Build({{"", Clip("unnamed"), 1.0f, 1.0f, false, {}}});
  named->Play("");
  EXPECT_EQ(Played(), std::vector<std::string>{"unnamed"});
}

TEST_F(AudioManagerTest, RegistersWhenCreatedSoKeepAliveCarriesItAcrossLoads) {
  Build({{"Wall", Clip("wall"), 1.0f, 1.0f, false, {}}}, true);
  EXPECT_TRUE(AudioManager::isInstanceAlive());
  // Scene two creates no manager, so the instance found afterwards can only be the one carried
  // over.
  h.world().LoadScene("two");
  h.Frame();
  ASSERT_NE(AudioManager::Instance(), nullptr);
  AudioManager::Instance()->Play("Wall");
  EXPECT_EQ(Played(), std::vector<std::string>{"wall"});
}

}  // namespace
