// Every panel a player meets fits the window, whatever its shape from portrait to 21:9: its card
// and every button it shows lie inside the window, and its parts do not cover one another.

#include "GameFixture.h"

#include "framework/framework.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using eng::GameObject;
using eng::Vec2;

struct Box {
  Vec2 min, max;
};

// One row of the table: the test opens it once, then checks the same open panel at each window
// shape.
struct Panel {
  const char* name;
  // Brings the panel up in a fresh run; false when it cannot.
  std::function<bool(pgtest::GameRun&)> open;
  std::vector<std::string> inside;                         // objects besides the buttons
  std::vector<std::pair<std::string, std::string>> apart;  // pairs that must not overlap
  // Held to the opposite rule from the rest: it must reach all four window edges.
  std::string cover = "";                                  // the backdrop or dimming cover
};

// Stops at the first click that fails, because the later ones would land on the wrong screen.
// ADD_FAILURE records the reason but does not leave the function, so the false return is what
// stops the caller.
bool Click(pgtest::GameRun& run, const std::vector<std::string>& paths) {
  for (const std::string& p : paths) {
    std::string why;
    if (!run.engine().ui().ClickPath(run.world(), p, &why)) {
      ADD_FAILURE() << why;
      return false;
    }
    // 0.7 s is 42 frames at the fixture's 60 fps, stepped before the next path is clicked or the
    // caller looks at the panel.
    run.Seconds(0.7);
  }
  return true;
}

bool Menu(pgtest::GameRun& run, const std::vector<std::string>& clicks) {
  if (!run.Open("menu")) return false;
  run.Seconds(0.5);
  return Click(run, clicks);
}

// The seat settings go into the store before Open, so they are there when the scene starts.
// Returns true once the game-over buttons are active, or false after 300 s of game time.
bool SumoOver(pgtest::GameRun& run) {
  run.store().SetInt(pg::keys::PlayerNumers, 2);
  run.store().SetInt(pg::keys::NeedBot, 1);
  if (!run.Open("Sumo")) return false;
  // Only bots push, so a wrestler other than Red may win; Red is pushed off in time.
  return run.RunUntil([&] { return run.Find("/MatchHud/GameOverButtons")->activeInHierarchy(); }, 300);
}

bool FinalBoard(pgtest::GameRun& run) {
  auto& st = run.store();
  st.SetInt(pg::keys::PlayerNumers, 4);
  st.SetInt(pg::keys::TournamentLevelCount, 2);
  st.SetInt(pg::keys::IsCups, 1);
  // Gives the four seats 0, 1, 2 and 3, so no two are level.
  for (int i = 0; i < 4; ++i) st.SetInt(pg::kNewCountKeys[size_t(i)], i);
  if (!run.Open("TournamentScene")) return false;
  return run.RunUntil([&] { return run.Find("/Canvas/ButtonMenu")->activeInHierarchy(); }, 30);
}

const std::string kTours = "/Canvas/Buttons/Tournaments/";

std::vector<Panel> Panels() {
  return {
      {"menu", [](auto& run) { return Menu(run, {}); }, {"/Canvas/Buttons/GameList/SumoCard"}, {}, "/Canvas/Backdrop"},
      {"options",
       [](auto& run) { return Menu(run, {"/Options/OpenButton"}); },
       {"/Options/OptionsPanel/Card"},
       {},
       "/Options/OptionsPanel"},
      {"tallies",
       [](auto& run) { return Menu(run, {"/Tallies/OpenButton"}); },
       {"/Tallies/TalliesPanel/Card"},
       {},
       "/Tallies/TalliesPanel"},
      {"controls",
       [](auto& run) { return Menu(run, {"/Controls/OpenButton"}); },
       {"/Controls/ControlsPanel/Card"},
       {},
       "/Controls/ControlsPanel"},
      {"team panel",
       [](auto& run) {
         return Menu(run,
                     {"/Canvas/Buttons/GameList/TournamentCard", "/Canvas/Buttons/Players/Player4", kTours + "VSCard"});
       },
       {},
       {},
       "/Canvas/Buttons/VSTournament/Panel/Backdrop"},
      {"pause",
       [](auto& run) {
         run.store().SetInt(pg::keys::PlayerNumers, 4);
         // Seconds returns void and cannot be an operand of &&, so the comma runs it and passes on
         // Click's result; nothing is stepped if Open fails.
         return run.Open("Sumo") && (run.Seconds(1.5), Click(run, {"/PauseMenu/PauseButton"}));
       },
       {"/PauseMenu/PausePanel/Card"},
       {},
       "/PauseMenu/PausePanel"},
      {"game over",
       SumoOver,
       {"/MatchHud/GameOverPanel/Title"},
       {{"/MatchHud/WinRed", "/MatchHud/GameOverButtons"},
        {"/MatchHud/WinBlue", "/MatchHud/GameOverButtons"},
        {"/MatchHud/WinGreen", "/MatchHud/GameOverButtons"},
        {"/MatchHud/WinYellow", "/MatchHud/GameOverButtons"},
        {"/MatchHud/GameOverPanel/Title", "/MatchHud/GameOverButtons"}},
       "/MatchHud/GameOverPanel"},
      {"scoreboard",
       FinalBoard,
       {"/Canvas/SeatRed", "/Canvas/SeatBlue", "/Canvas/SeatGreen", "/Canvas/SeatYellow", "/Canvas/Title"},
       {{"/Canvas/SeatRed", "/Canvas/ButtonMenu"},
        {"/Canvas/SeatBlue", "/Canvas/ButtonMenu"},
        {"/Canvas/SeatGreen", "/Canvas/ButtonMenu"},
        {"/Canvas/SeatYellow", "/Canvas/ButtonMenu"},
        {"/Canvas/Round", "/Canvas/SeatBlue"}},
       "/Canvas/Backdrop"},
  };
}

// The comparisons are strict, so boxes that only touch do not count: x from 0 to 100 beside 100 to
// 200 gives 100 < 100, which is false.
bool Overlap(const Box& a, const Box& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(PanelFit, EveryPanelFitsEveryWindowShapeAndItsPartsStayApart) {
  const struct {
    int w, h;
  } shapes[] = {{1280, 720}, {1024, 768}, {720, 1280}, {2560, 1080}, {1920, 1200}, {3440, 1440}};
  for (const Panel& panel : Panels()) {
    pgtest::GameRun run(5);
    ASSERT_TRUE(panel.open(run)) << panel.name;
    // Only the layout is redone for each shape; no frame is stepped, so the panel stays in the
    // state that open left it in.
    for (auto [w, h] : shapes) {
      SCOPED_TRACE(std::string(panel.name) + " at " + std::to_string(w) + "x" + std::to_string(h));
      eng::UISystem& ui = run.engine().ui();
      ui.Layout(run.world(), w, h);
      auto box = [&](const GameObject& o) {
        Box b;
        EXPECT_TRUE(ui.PixelBox(o, b.min, b.max)) << o.Path() << " is not laid out";
        return b;
      };
      std::vector<const GameObject*> checked;
      for (GameObject* o : run.world().Objects())
        if (o && o->activeInHierarchy() && o->GetComponent<eng::Button>()) checked.push_back(o);
      for (const std::string& p : panel.inside) {
        const GameObject* o = run.Find(p);
        ASSERT_NE(o, nullptr) << p;
        EXPECT_TRUE(o->activeInHierarchy()) << p;
        checked.push_back(o);
      }
      // The list holds the buttons plus one entry per inside path, so a larger count means at
      // least one button was found. Without this, a panel with no buttons would pass.
      EXPECT_GT(checked.size(), panel.inside.size()) << "the panel shows no button";
      for (const GameObject* o : checked) {
        Box b = box(*o);
        // Half a pixel of slack absorbs rounding: at 1280 wide a right edge of 1280.4 passes and
        // 1281 fails.
        EXPECT_TRUE(b.min.x >= -0.5f && b.min.y >= -0.5f && b.max.x <= w + 0.5f && b.max.y <= h + 0.5f)
            << o->Path() << " spans " << b.min.x << "," << b.min.y << " to " << b.max.x << "," << b.max.y;
      }
      if (const GameObject* c = run.Find(panel.cover)) {
        Box b = box(*c);
        // The slack turns inward here: at 1280 wide the cover may start at 0.5 and end at 1279.5,
        // and it may reach past the window.
        EXPECT_TRUE(b.min.x <= 0.5f && b.min.y <= 0.5f && b.max.x >= w - 0.5f && b.max.y >= h - 0.5f)
            << panel.cover << " leaves the window's edge bare";
      } else {
        ADD_FAILURE() << "no " << panel.cover;
      }
      for (const auto& [a, b] : panel.apart) {
        const GameObject *oa = run.Find(a), *ob = run.Find(b);
        // Both must exist even if hidden, so a renamed object fails instead of being skipped as
        // inactive.
        ASSERT_TRUE(oa && ob) << a << " / " << b;
        if (!oa->activeInHierarchy() || !ob->activeInHierarchy()) continue;  // the winner's banner only
        EXPECT_FALSE(Overlap(box(*oa), box(*ob))) << a << " covers " << b;
      }
    }
  }
}

}  // namespace
