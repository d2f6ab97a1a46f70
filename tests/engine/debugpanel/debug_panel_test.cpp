/*
 * Registers options of every kind the tests use on a world's DebugPanel and drives them as a user
 * would, by setting, stepping and pressing. The panel reaches the Options object through getter
 * and setter callbacks and keeps a separate shown value per option. The tests pin down when that
 * shown value is read again: after a set or step, on a notification for that name, and when the
 * panel opens. They also cover clamping, group removal and callbacks that remove their own option.
 */
#include "engine/debugpanel/debug_panel.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// An options object like the game's: a few values whose setters report their own change.
struct Options {
  bool test = false;
  int coin = 0;
  float vertical = 917.8f;
  int size = 0;
  std::string color = "#FF00F0";
  int presses = 0;
};

class DebugPanelTest : public ::testing::Test {
 protected:
  // Puts six options into one group, so a single RemoveGroup call drops them together. Only the
  // TestTest setter notifies the panel; the other setters store silently, which later tests rely
  // on when they count change events.
  void SetUp() override {
    group = panel().AddGroup();
    testId = panel().AddBool(
        group, "Test", "TestTest", [this] { return o.test; },
        [this](bool v) {
          o.test = v;
          panel().NotifyPropertyChanged("TestTest");
        });
    // The braces hold lowest value, highest value and step: a set of 123456 ends at 9999, and a
    // step moves by 1.
    coinId = panel().AddInt(
        group, "Setup", "Coin", [this] { return o.coin; }, [this](int v) { o.coin = v; },
        {0, 9999, 1});
    verticalId = panel().AddFloat(
        group, "Background - Fight", "Vertical", [this] { return o.vertical; },
        [this](float v) { o.vertical = v; }, {0, 2000, 10});
    sizeId = panel().AddChoice(
        group, "Enemy status", "EnemySize", {"MEDIUM", "SMALL", "BIG"}, [this] { return o.size; },
        [this](int v) { o.size = v; });
    colorId = panel().AddText(
        group, "Tools", "ToolsColorBackgroundRGB", [this] { return o.color; },
        [this](std::string v) { o.color = std::move(v); });
    buttonId = panel().AddButton(group, "Setup", "DeleteAllPrefs", [this] { ++o.presses; });
  }
  DebugPanel& panel() { return world.Service<DebugPanel>(); }
  // Dereferences the result of Get directly, so the id must belong to an option that still exists;
  // for a removed one Get returns null.
  [[nodiscard]] DebugValue Shown(DebugOptionId id) { return panel().Get(id)->shown; }

  World world;
  Options o;
  DebugGroupId group = 0;
  DebugOptionId testId = 0, coinId = 0, verticalId = 0, sizeId = 0, colorId = 0, buttonId = 0;
};

TEST_F(DebugPanelTest, CategoriesAndOptionsKeepTheOrderTheyWereAddedIn) {
  // A category takes the place of its first option and is listed once: Setup stays second although
  // DeleteAllPrefs joins it last.
  EXPECT_EQ(panel().Categories(), (std::vector<std::string>{"Test", "Setup", "Background - Fight",
                                                            "Enemy status", "Tools"}));
  const auto setup = panel().OptionsIn("Setup");
  ASSERT_EQ(setup.size(), 2u);
  EXPECT_EQ(setup[0]->name, "Coin");
  EXPECT_EQ(setup[1]->name, "DeleteAllPrefs");
  EXPECT_EQ(setup[1]->kind, DebugOptionKind::Button);
  EXPECT_EQ(panel().Find("EnemySize")->choices.size(), 3u);
  EXPECT_EQ(panel().Find("Nothing"), nullptr);
}

TEST_F(DebugPanelTest, RemovingAGroupDropsOnlyItsOptions) {
  const DebugGroupId other = panel().AddGroup();
  panel().AddButton(other, "Level", "RestartLevel", [] {});
  panel().RemoveGroup(group);
  EXPECT_EQ(panel().optionCount(), 1u);
  EXPECT_EQ(panel().Categories(), std::vector<std::string>{"Level"});
  // Ids of removed options stay harmless to pass in: the calls return false and run no callback.
  EXPECT_FALSE(panel().Set(coinId, 5));
  EXPECT_FALSE(panel().Press(buttonId));
}

TEST_F(DebugPanelTest, SetClampsNumbersAndRejectsValuesOfTheWrongKind) {
  EXPECT_TRUE(panel().Set(coinId, 123456));
  EXPECT_EQ(o.coin, 9999);
  EXPECT_TRUE(panel().Set(coinId, -3));
  EXPECT_EQ(o.coin, 0);
  EXPECT_TRUE(panel().Set(verticalId, 5000.0f));
  EXPECT_FLOAT_EQ(o.vertical, 2000.0f);
  // A choice is set by index and clamped like a number, so 7 becomes 2, the last of three entries.
  EXPECT_TRUE(panel().Set(sizeId, 7));
  EXPECT_EQ(o.size, 2);

  // A value that none of the rejected calls below carries, so a stray write would show up in the
  // final check.
  o.coin = 42;
  EXPECT_FALSE(panel().Set(coinId, std::string("12")));
  // Kinds are matched without conversion: a float is refused for an int option, and the int 1 is
  // refused for a bool.
  EXPECT_FALSE(panel().Set(coinId, 1.5f));
  EXPECT_FALSE(panel().Set(verticalId, std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(panel().Set(testId, 1));
  EXPECT_FALSE(panel().Set(buttonId, true));
  EXPECT_FALSE(panel().Set(12345, 1));
  EXPECT_EQ(o.coin, 42);
  EXPECT_FALSE(o.test);
}

TEST_F(DebugPanelTest, StepMovesByTheOptionsOwnStep) {
  struct Case {
    const char* what;
    DebugOptionId id;
    int direction;
    DebugValue expected;
  };
  o.coin = 5;
  o.size = 0;
  // The fields were written directly, so the shown values have to be read again before stepping
  // starts.
  panel().RefreshAll();
  // The cases run in order and build on each other: the coin goes 5, 6, 5, and the size goes from
  // 0 back to 2 and then forward to 0.
  const Case cases[] = {
      {"int up by one", coinId, +1, 6},
      {"int down by one", coinId, -1, 5},
      {"float up by ten", verticalId, +1, 927.8f},
      {"float down by ten", verticalId, -1, 917.8f},
      {"choice wraps backwards", sizeId, -1, 2},
      {"choice wraps forwards", sizeId, +1, 0},
      {"bool flips", testId, +1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(panel().StepOption(c.id, c.direction));
    const DebugValue shown = Shown(c.id);
    // Floats are compared with a tolerance because adding and then subtracting 10 need not give
    // back exactly 917.8.
    if (const float* f = std::get_if<float>(&c.expected))
      EXPECT_NEAR(std::get<float>(shown), *f, 1e-3f);
    else
      EXPECT_EQ(shown, c.expected);
  }
  EXPECT_FALSE(panel().StepOption(colorId, +1));
  EXPECT_FALSE(panel().StepOption(buttonId, +1));
}

TEST_F(DebugPanelTest, ShownValuesFollowNotificationsAndOpening) {
  o.coin = 77;
  o.color = "#00FFBE";
  // Changed behind the panel's back: still the old values.
  EXPECT_EQ(Shown(coinId), DebugValue(0));

  std::vector<std::string> changed;
  panel().propertyChanged.Subscribe([&](const std::string& name) { changed.push_back(name); });
  panel().NotifyPropertyChanged("Coin");
  EXPECT_EQ(Shown(coinId), DebugValue(77));
  // The notification named only Coin, so the colour still shows its old text although the field
  // has changed.
  EXPECT_EQ(Shown(colorId), DebugValue(std::string("#FF00F0")));
  EXPECT_EQ(changed, std::vector<std::string>{"Coin"});

  // Opening the panel reads the colour again without any notification for it.
  panel().Show();
  EXPECT_EQ(Shown(colorId), DebugValue(std::string("#00FFBE")));
}

TEST_F(DebugPanelTest, SetShowsWhatTheGetterReadsBackAndTheOwnerReportsTheChangeOnce) {
  std::vector<std::string> changed;
  panel().propertyChanged.Subscribe([&](const std::string& name) { changed.push_back(name); });
  // A setter that stores something other than it was given: the panel shows the stored value.
  const DebugOptionId level = panel().AddInt(
      group, "Level", "LevelLevelID", [this] { return o.coin; },
      [this](int v) { o.coin = v > 50 ? 50 : v; }, {0, 100, 1});
  // 80 lies inside the option's 0 to 100 range, so the panel passes it on and the setter itself
  // cuts it to 50. Showing 50 proves that the panel reads the getter after setting instead of
  // keeping its argument.
  EXPECT_TRUE(panel().Set(level, 80));
  EXPECT_EQ(Shown(level), DebugValue(50));

  EXPECT_TRUE(panel().Set(testId, true));
  // The level's setter never notifies, so its set left no entry. One entry for TestTest means the
  // panel adds no event of its own to the one the setter raises.
  EXPECT_EQ(changed, std::vector<std::string>{"TestTest"});
}

TEST_F(DebugPanelTest, VisibilityEventFiresOncePerChange) {
  std::vector<bool> seen;
  panel().visibilityChanged.Subscribe([&](bool shown) { seen.push_back(shown); });
  // Traced from a hidden panel: Hide is silent, Show reports true, the second Show is silent, the
  // toggles report false and true, and the last Hide reports false.
  panel().Hide();
  panel().Show();
  panel().Show();
  panel().Toggle();
  panel().Toggle();
  panel().Hide();
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
  EXPECT_FALSE(panel().visible());
}

TEST_F(DebugPanelTest, AButtonMayHideThePanelAndRemoveItsOwnOptions) {
  // Like "RestartLevel": hides the panel and reloads the scene, which drops the options object.
  const DebugOptionId restart = panel().AddButton(group, "Level", "RestartLevel", [this] {
    panel().Hide();
    // This destroys the option whose callback is still running, so the panel must not depend on
    // the stored option once the callback returns.
    panel().RemoveGroup(group);
  });
  // A setter that does the same while the panel sets its value.
  const DebugGroupId second = panel().AddGroup();
  const DebugOptionId leaving = panel().AddBool(
      second, "Tools", "Ads", [] { return false; },
      [this, second](bool) { panel().RemoveGroup(second); });
  panel().Show();
  // The set counts as successful even though its option is gone by the time the setter returns and
  // has no value left to read back.
  EXPECT_TRUE(panel().Set(leaving, true));
  EXPECT_EQ(panel().Get(leaving), nullptr);
  EXPECT_TRUE(panel().Press(restart));
  EXPECT_FALSE(panel().visible());
  // The restart button was added to the fixture's group, so it went together with the six options
  // from SetUp.
  EXPECT_EQ(panel().optionCount(), 0u);
}

}  // namespace
}  // namespace engine
