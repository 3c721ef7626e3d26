// Modules register their names once; a second claim is refused with both places named.
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

class ModuleTest : public ::testing::Test {
 protected:
  // The error list is shared by all the tests here, so it is emptied on both sides of each one;
  // the size checks below would otherwise count another test's refusals.
  void SetUp() override {
    Log::SetQuiet(true);
    RegistrationErrors().clear();
  }
  void TearDown() override {
    RegistrationErrors().clear();
    Log::SetQuiet(false);
  }
};

void Nothing(Painter&, const ArtParams&) {}
void Silence(ClipSynth& s) { s.Add({.length = 0.01f}); }
// Two distinct types, so a dynamic_cast can tell which claim on a name won.
struct ThingA : Behaviour {};
struct ThingB : Behaviour {};

bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(ModuleTest, SecondClaimOnANameIsRefusedAndNamesBothPlaces) {
  ArtRegistry art;
  int drawn = 0;
  // Each function leaves its own number in drawn, so one Draw shows which of the two is
  // registered.
  ArtFn first = [&](Painter&, const ArtParams&) { drawn = 1; };
  ArtFn second = [&](Painter&, const ArtParams&) { drawn = 2; };
  {
    ModuleScope scope("sumo");
    EXPECT_TRUE(art.Register("Sumo.Water", first));
  }
  {
    ModuleScope scope("seabattle");
    EXPECT_FALSE(art.Register("Sumo.Water", second));
  }
  DrawList list;
  Painter p(list, Affine2::Identity());
  art.Draw("Sumo.Water", p, {});
  EXPECT_EQ(drawn, 1) << "the first piece stays";
  ASSERT_EQ(RegistrationErrors().size(), 1u);
  const std::string& e = RegistrationErrors().front();
  EXPECT_TRUE(Mentions(e, "art piece \"Sumo.Water\"")) << e;
  // The expected text stops at the colon before the line number, so moving the Register calls does
  // not break it.
  EXPECT_TRUE(Mentions(e, "sumo (tests/engine/modules/ModuleTest.cpp:")) << e;
  EXPECT_TRUE(Mentions(e, "seabattle (tests/engine/modules/ModuleTest.cpp:")) << e;
}

TEST_F(ModuleTest, TheSameCallRepeatedReplacesQuietly) {
  ArtRegistry art;
  ClipRecipes clips;
  // The loop matters: both passes register from the same source lines, which counts as a repeat.
  // Written out twice, the second clips.Add would be refused, as the next test shows.
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(art.Register("Ui.Thing", Nothing));
    EXPECT_TRUE(clips.Add("Ui.Beep", {"Beep", 0, 0.8f, 1, Silence}));
    TypeRegistry::Get().Register<ThingA>("ModuleTestRepeated");
  }
  EXPECT_TRUE(RegistrationErrors().empty());
  EXPECT_EQ(clips.All().size(), 1u);
}

TEST_F(ModuleTest, EveryRegistryRefusesAForeignClaim) {
  ClipRecipes clips;
  EXPECT_TRUE(clips.Add("Game.Click", {"Click", 0, 0.8f, 1, Silence}));
  // Name and recipe are the same as above; only the place of the call differs, and that alone gets
  // it refused.
  EXPECT_FALSE(clips.Add("Game.Click", {"Click", 0, 0.8f, 1, Silence}));
  TypeRegistry::Get().Register<ThingA>("ModuleTestThing");
  TypeRegistry::Get().Register<ThingB>("ModuleTestThing");
  ASSERT_EQ(RegistrationErrors().size(), 2u);
  EXPECT_TRUE(Mentions(RegistrationErrors()[0], "sound clip \"Game.Click\""));
  EXPECT_TRUE(Mentions(RegistrationErrors()[1], "behaviour type \"ModuleTestThing\""));
  // The refused type does not replace the first: scenes still make ThingA.
  auto made = TypeRegistry::Get().Create("ModuleTestThing");
  EXPECT_NE(dynamic_cast<ThingA*>(made.get()), nullptr);
}

// Module functions receive nothing but the Module, so their running order is logged at namespace
// scope and cleared by the test.
std::vector<std::string> g_order;
void Base(Module& m) {
  g_order.push_back(m.name());
  m.Art("Piece", Nothing);
}
void Derived(Module& m) {
  // Require comes before the push_back so that the base logs its name first; swapped, the order
  // checked below would be reversed.
  m.Require("modtest_base");
  g_order.push_back(m.name());
  m.Art("Piece", Nothing);
}

TEST_F(ModuleTest, ModulesRunOnceWithTheirPrefixAndRequiredOnesFirst) {
  g_order.clear();
  // Added before its base on purpose: the expected order can then come only from Require.
  Modules::Add("modtest_derived", "ModDerived", Derived);
  Modules::Add("modtest_base", "ModBase", Base);
  EXPECT_TRUE(Modules::Register("modtest_derived"));
  // Both modules have already run by now, so a second run would show as extra names in g_order.
  EXPECT_TRUE(Modules::RegisterAll());
  EXPECT_EQ(g_order, (std::vector<std::string>{"modtest_base", "modtest_derived"}));
  EXPECT_NE(ArtRegistry::Get().Find("ModBase.Piece"), nullptr);
  EXPECT_NE(ArtRegistry::Get().Find("ModDerived.Piece"), nullptr);
  EXPECT_FALSE(Modules::Register("modtest_missing"));

  Modules::Add("modtest_other", "ModBase", Base);
  ASSERT_FALSE(RegistrationErrors().empty());
  // Reads the newest error, as earlier calls in this test may have added their own. The name
  // modtest_other is new; only its prefix clashes, and Add already reports it.
  EXPECT_TRUE(Mentions(RegistrationErrors().back(), "prefix ModBase"));
}

TEST_F(ModuleTest, UnknownPieceDrawsAPlaceholder) {
  ArtRegistry art;
  DrawList list;
  Painter p(list, Affine2::Identity());
  EXPECT_EQ(art.Find("Other"), nullptr);
  art.Draw("Other", p, {});
  // The list starts empty, so the triangles can only come from Draw.
  EXPECT_GT(list.TriangleCount(), 0u);
}

}  // namespace
}  // namespace eng
