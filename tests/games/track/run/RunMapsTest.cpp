// The four maps: each loads, and a map missing what the match needs is refused, naming the place.
#include "RunFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(RunMaps, AMapWithoutItsFinishOrStartIsRefusedNamingFileObjectAndField) {
  pgtest::GameRun run;
  struct Case {
    const char* with;
    std::vector<std::string> mentions;
  };
  // The first case leaves out FinishLine and the second StartPos. The third sets FinishLine, but
  // to an object the scene does not contain, so the message must also quote the unresolved
  // reference.
  const Case cases[] = {
      {R"("StartPos": [6, 0, -10], "EndPos": [40, 0, -10], "StartLaval": "@/Gate")",
       {"scenes/Broken.json", "/Main Camera", "RunGameController.FinishLine", "required"}},
      {R"("EndPos": [40, 0, -10], "StartLaval": "@/Gate", "FinishLine": "@/Gate")",
       {"scenes/Broken.json", "/Main Camera", "RunGameController.StartPos", "required"}},
      {R"("StartPos": [6, 0, -10], "EndPos": [40, 0, -10], "StartLaval": "@/Gate", "FinishLine": "@/Finish")",
       {"Broken.json", "/Main Camera", "RunGameController.FinishLine", "@/Finish"}},
  };
  eng::Log::SetQuiet(true);
  for (const Case& c : cases) {
    // The case's fields are spliced in as overrides on the template's controller, beside a single
    // extra object, Gate, which the "@/Gate" references resolve to.
    std::string text =
        std::string(R"({"objects": [{"template": "RunScene", "with": {"Main Camera/RunGameController": {)") + c.with +
        R"(}}}, {"name": "Gate"}]})";
    std::vector<std::string> errors;
    auto desc = run.engine().assets().ParseScene("Broken", "scenes/Broken.json", text, errors);
    // Parsing must succeed even for these broken maps; the refusal is expected from BuildScene,
    // which resolves the fields.
    ASSERT_TRUE(desc) << (errors.empty() ? "" : errors.front());
    eng::World scratch;
    auto roots = run.engine().assets().BuildScene(scratch, *desc, errors);
    // Makes the fixture's world current again before the scratch world goes out of scope at the
    // end of the pass.
    run.world().MakeCurrent();
    EXPECT_FALSE(roots) << c.with;
    // The messages are joined, so the expected words may be spread over several errors.
    std::string all;
    for (auto& e : errors) all += e + "\n";
    for (const std::string& m : c.mentions) EXPECT_NE(all.find(m), std::string::npos) << all << " lacks " << m;
  }
  eng::Log::SetQuiet(false);
}

TEST(RunMaps, EveryMapHasItsOwnCourseForItsThumbnail) {
  pgtest::GameRun run;
  std::vector<float> lengths;
  for (int n = 1; n <= 4; ++n) {
    const pg::RunLayout* l = pg::MapLayout(n);
    ASSERT_NE(l, nullptr) << "map " << n;
    EXPECT_EQ(l->Theme, n - 1);
    EXPECT_GT(l->Length(), 120) << "map " << n;
    lengths.push_back(l->Length());
    // Compares each map with the ones before it, six pairs over four maps, so no two share the
    // same Walls.
    for (int m = 1; m < n; ++m) EXPECT_NE(pg::MapLayout(m)->Walls, l->Walls) << "maps " << m << " and " << n;
  }
}

}  // namespace
