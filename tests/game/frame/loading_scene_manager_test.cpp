/*
 * Checks the loader that starts in the boot scene, shows a loading screen and then opens the main
 * scene. The fixture builds the loader as part of a scene, so its start-up runs as the scene loads
 * and the frames after that move it along. The loading screen and bar are kept as references for
 * the checks.
 */
#include "game/frame/loading_scene_manager.h"

#include <gtest/gtest.h>

#include "engine/testing/harness.h"

namespace {

using game::LoadingSceneManager;

class LoaderTest : public ::testing::Test {
 protected:
  // A boot scene with a loader and its loading screen, then the two scenes it may open.
  void BuildList() {
    h.AddScene("Boot", [this](engine::Scene&) { MakeLoader(); });
    h.AddScene("Progression", [](engine::Scene&) {});
    h.AddScene("Main", [this](engine::Scene&) {
      // Read when the scene is built and not when it is added, so a test must set the flag before
      // it loads the scene.
      if (loaderInMain) MakeLoader();
    });
  }
  void MakeLoader() {
    auto& w = h.world();
    screen = w.CreateObject("LoaderCanvas");
    // Starts hidden, so a visible screen proves that the loader opened it.
    screen->SetActive(false);
    bar = screen->AddChild("bar")->AddComponent<engine::Image>();
    bar->type = engine::ImageType::Filled;
    loader = w.CreateObject("Loader")->AddComponent<LoadingSceneManager>();
    loader->_loaderCanvas = screen;
    loader->_progressBar = bar;
  }
  engine::testing::Harness h;
  engine::Ref<engine::GameObject> screen;
  LoadingSceneManager* loader = nullptr;
  engine::Ref<engine::Image> bar;
  bool loaderInMain = false;
};

TEST_F(LoaderTest, ShowsTheLoadingScreenWhileLoadingThenOpensTheScene) {
  BuildList();
  h.Load("Boot");
  h.Frame();
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
  EXPECT_EQ(h.activeSceneName(), "Boot");
  // Loaded, held back: the bar shows the held progress while the loading screen stays.
  h.Seconds(0.5f);
  EXPECT_EQ(h.activeSceneName(), "Boot");
  // Progress stops at 0.9 while the finished scene is held back, so the bar is not full yet.
  EXPECT_NEAR(bar->fillAmount(), 0.9f, 1e-4f);
  EXPECT_TRUE(h.FramesUntil([&] { return h.activeSceneName() != "Boot"; }, 200));
  EXPECT_EQ(h.activeSceneName(), "Main");
}

TEST_F(LoaderTest, ALoaderOutsideSceneZeroDoesNothing) {
  loaderInMain = true;
  BuildList();
  h.Load("Main");
  // As many frames as the first test allows for the whole load, so a loader that acted here would
  // have shown it.
  h.Frame(200);
  EXPECT_EQ(h.activeSceneName(), "Main");
  EXPECT_FALSE(screen->activeSelf());
}

TEST_F(LoaderTest, AnUnknownSceneIsReportedAndClosesTheLoadingScreen) {
  BuildList();
  h.Load("Boot");
  h.Frame();
  // Makes sure the screen is open before the call, so that finding it closed afterwards is the
  // work of LoadScene.
  screen->SetActive(true);
  ::testing::internal::CaptureStderr();
  loader->LoadScene("Nowhere");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("\"Nowhere\""), std::string::npos) << err;
  EXPECT_FALSE(screen->activeSelf());
}

}  // namespace
