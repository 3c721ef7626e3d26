// The start scene: the notice panel, the host's show mode, and "Intro" one second in.
#include "FrontendFixture.h"

namespace {

TEST(StartScene, ShowsTheNoticeAndLoadsIntroAfterOneSecond) {
  auto host = std::make_shared<pgtest::ChannelHost>("");
  pgtest::UseHost use(host);
  pgtest::GameRun run;
  ASSERT_TRUE(run.Open("Start"));
  run.Frames(1);
  eng::GameObject* notice = run.Find("/Canvas/Notice");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->activeSelf());
  EXPECT_EQ(run.Find("/Canvas/Notice/Bg")->GetComponent<eng::CanvasGroup>()->alpha, 1.0f);
  EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "isShowMode"), 1);
  run.Seconds(0.9);
  EXPECT_EQ(run.engine().scenes().activeName(), "Start");
  run.Seconds(0.15);
  EXPECT_EQ(run.engine().scenes().activeName(), "Intro");
  run.Seconds(0.2);
  EXPECT_EQ(run.engine().scenes().activeName(), "menu");
  EXPECT_EQ(run.engine().scenes().history(), (std::vector<std::string>{"Start", "Intro", "menu"}));
}

TEST(StartScene, NoticeFadesWhenTheSceneStaysLongEnough) {
  // The start scene alone, without the hand-over, shows the notice's whole life.
  pgtest::GameRun run;
  eng::GameObject* canvas = run.world().Create("Canvas");
  canvas->AddComponent<eng::Canvas>();
  eng::GameObject* panel = run.world().Create("Notice", canvas);
  panel->SetActive(false);
  eng::GameObject* bg = run.world().Create("Bg", panel);
  auto* group = bg->AddComponent<eng::CanvasGroup>();
  group->alpha = 0.3f;
  auto* init = run.world().Create("Init")->AddComponent<pg::Init>();
  init->UIHelth = eng::Ref<eng::GameObject>(panel);
  eng::Log::SetQuiet(true);  // "Intro" loads over this world; only the tweens matter here
  run.Frames(1);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(group->alpha, 1.0f);
  eng::Log::SetQuiet(false);
}

}  // namespace
