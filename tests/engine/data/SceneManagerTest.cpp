/*
 * Checks that a scene load is merely queued when requested and carried out as the frame ends.
 * Tests request a load, step frames, then compare the active scene, the objects in the world and
 * the traced callbacks. A failed load must change nothing, and objects marked to be kept must pass
 * through a load untouched. Frame counts matter here, since a loaded scene's Start calls come one
 * frame after the load itself.
 */
#include "engine/EngineFixture.h"

namespace eng::test {
namespace {

class SceneManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(scenes.LoadCatalogue(error)) << error;
  }
  // Requests a scene and steps the one frame that carries it out. The new objects have not had
  // Start when this returns. A failed ASSERT leaves this helper but not the calling test.
  void Load(const std::string& name) {
    ASSERT_TRUE(scenes.LoadScene(name));
    StepFrames(1);
    ASSERT_EQ(scenes.activeName(), name);
  }
};

TEST_F(SceneManagerTest, LoadsByNameAndByPositionAtTheEndOfTheFrame) {
  EXPECT_EQ(scenes.catalogue(), (std::vector<std::string>{"boot", "menu", "arena", "broken", "garbled"}));
  EXPECT_EQ(scenes.IndexOf("arena"), 2);

  ASSERT_TRUE(scenes.LoadScene("arena"));
  EXPECT_TRUE(scenes.HasPendingLoad());
  EXPECT_EQ(world.FindPath("/Tall"), nullptr) << "nothing happens before the frame ends";
  StepFrames(1);
  EXPECT_EQ(scenes.activeName(), "arena");
  EXPECT_EQ(scenes.activeIndex(), 2);
  ASSERT_NE(world.FindPath("/Tall"), nullptr);

  ASSERT_TRUE(scenes.LoadScene(1));
  StepFrames(1);
  EXPECT_EQ(scenes.activeName(), "menu");
  EXPECT_EQ(world.FindPath("/Tall"), nullptr);
  EXPECT_NE(world.FindPath("/Menu"), nullptr);
  EXPECT_EQ(scenes.history(), (std::vector<std::string>{"arena", "menu"}));
  StepFrames(1);
  EXPECT_TRUE(trace().Has("Menu.Start")) << "a loaded scene starts in the next frame";
}

TEST_F(SceneManagerTest, UnknownScenesAreRefused) {
  Load("menu");
  Log::SetQuiet(true);
  int warnings = Log::WarningCount();
  EXPECT_FALSE(scenes.LoadScene("nope"));
  EXPECT_FALSE(scenes.LoadScene(-1));
  // Five scenes are in the catalogue, so positions 0 to 4 are valid and 5 is the first past the
  // end.
  EXPECT_FALSE(scenes.LoadScene(5));
  EXPECT_EQ(Log::WarningCount(), warnings + 3);
  EXPECT_FALSE(scenes.HasPendingLoad());
  StepFrames(1);
  EXPECT_EQ(scenes.activeName(), "menu");
}

TEST_F(SceneManagerTest, AFailedLoadLeavesTheRunningSceneAlone) {
  struct Case {
    const char* scene;
    std::vector<std::string> mentions;
  };
  const Case cases[] = {
      {"broken", {"broken.json", "/Door", "target", "@/Nope"}},
      {"garbled", {"garbled.json", "not valid JSON"}},
  };
  Load("arena");
  // A Ref turns false once its object is destroyed, so it proves that this very object survived,
  // not a reloaded one at the same path.
  Ref<GameObject> tall(world.FindPath("/Tall"));
  size_t objects = world.ObjectCount();
  Log::SetQuiet(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(scenes.LoadScene(c.scene));
    EXPECT_FALSE(loop.Frame(kFrame));
    for (auto& m : c.mentions) EXPECT_TRUE(Mentions(loop.loadError(), {m}));
    EXPECT_EQ(scenes.activeName(), "arena");
    EXPECT_TRUE(tall);
    EXPECT_EQ(world.ObjectCount(), objects);
    EXPECT_EQ(world.FindPath("/Hall"), nullptr) << "not even half of it shows";
    // Taken after the failed frame, so that exactly the two frames stepped next are added.
    int updates = trace().Count("Tall.Update");
    StepFrames(2);
    EXPECT_EQ(trace().Count("Tall.Update"), updates + 2) << "the running scene goes on";
  }
}

TEST_F(SceneManagerTest, KeptObjectsSurviveALoad) {
  Load("arena");
  Probe* keeper = Spawn("Keeper");
  keeper->gameObject().dontDestroyOnLoad = true;
  // Kid is not marked itself; it must survive because its parent does.
  Probe* kid = Spawn("Kid", {}, &keeper->gameObject());
  keeper->InvokeRepeating("Ping", 0, 0.05f);
  Ref<GameObject> rk(&keeper->gameObject()), rkid(&kid->gameObject()), tall(world.FindPath("/Tall"));
  StepFrames(2);

  Load("menu");
  EXPECT_FALSE(tall);
  ASSERT_TRUE(rk);
  EXPECT_TRUE(rkid);
  int pings = keeper->pings;
  StepSeconds(0.5);
  EXPECT_GT(keeper->pings, pings) << "its delayed calls go on";
  // Still one Awake and one Start after the load: the keeper was carried over, not rebuilt or
  // switched off and on.
  EXPECT_EQ(trace().Count("Keeper.Awake"), 1);
  EXPECT_EQ(trace().Count("Keeper.Start"), 1);
  EXPECT_FALSE(trace().Has("Keeper.OnDisable"));
}

TEST_F(SceneManagerTest, DestroyRequestedDuringALoadIsNotLost) {
  Load("arena");
  Probe* keeper = Spawn("Keeper");
  keeper->gameObject().dontDestroyOnLoad = true;
  Ref<GameObject> rk(&keeper->gameObject());
  // A scene object that takes the kept one with it when it goes.
  Probe* plain = world.FindPath("/Plain")->GetComponent<Probe>();
  // Runs while the load is removing the arena, so the destroy request arrives in the middle of the
  // scene change. It captures keeper by reference, which is valid as long as the callback runs
  // inside this test.
  plain->onDestroy = [&](Probe&) { World::Current()->Destroy(&keeper->gameObject()); };
  Load("menu");
  StepFrames(1);
  EXPECT_FALSE(rk);
}

}  // namespace
}  // namespace eng::test
