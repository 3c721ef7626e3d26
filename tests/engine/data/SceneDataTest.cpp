/*
 * Feeds scene texts through the loader and checks either the objects that result or the messages
 * of a refusal. Loading takes two steps: ParseScene turns text into a description, and BuildScene
 * makes objects from it and returns the roots. Both add to a list of errors and give an empty
 * result when they refuse. Broken scenes go through Problems, while overrides and repeats are
 * checked on the loaded arena scene. Objects are found by path, such as /Tall/Cap, the same form
 * that references take after their @.
 */
#include "engine/EngineFixture.h"

namespace eng::test {
namespace {

// Adds helpers on top of the engine fixture, whose world, loader and scenes the tests share.
class SceneDataTest : public EngineFixture {
 protected:
  // Parses and builds a scene text the way a load does; the messages of a refused scene, or
  // nothing (and a test failure) when it loads.
  std::vector<std::string> Problems(const std::string& text) {
    std::vector<std::string> errors;
    // The count is taken before parsing, so that a build which fails halfway and leaves objects
    // behind is noticed.
    size_t before = world.ObjectCount();
    auto desc = loader.ParseScene("bad", "scenes/bad.json", text, errors);
    if (desc) {
      auto roots = loader.BuildScene(world, *desc, errors);
      if (roots) {
        // A scene that loads against expectation is removed again, so the next case starts from
        // the same world.
        for (GameObject* r : *roots) world.DestroyImmediate(r);
        ADD_FAILURE() << "the scene loaded" << (errors.empty() ? "" : ", despite: " + errors.front());
        return {};
      }
    }
    EXPECT_EQ(world.ObjectCount(), before) << "nothing of a refused scene remains";
    return errors;
  }
  Probe* ProbeAt(const std::string& path) {
    GameObject* o = world.FindPath(path);
    // A missing path is recorded as a failure and the helper still returns null. An object without
    // a Probe also gives null, but without a failure here.
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<Probe>() : nullptr;
  }
  // The scene is loaded at once, so its objects can be looked up as soon as this returns. A failed
  // load ends this helper and reports the loader's message.
  void LoadArena() {
    std::string error;
    ASSERT_TRUE(scenes.LoadNow("arena", error)) << error;
  }
};

// One refused scene. Each string in mentions has to occur in the first message, and together they
// pin down the object, the field and the reason.
struct BadScene {
  const char* name;
  std::string text;
  std::vector<std::string> mentions;  // beside the file name
};

TEST_F(SceneDataTest, BadScenesAreRefusedNamingFileObjectAndField) {
  // Wraps a list of components in a single object named A, so the messages for these cases point
  // to /A.
  auto one = [](std::string components) {
    return R"({"objects": [{"name": "A", "components": [)" + components + "]}]}";
  };
  // Objects without a name are reported by position, as in /[0]. Some numbers are picked for their
  // size: 4294967298 is 2^32 + 2, so cutting it to 32 bits before the check would leave a harmless
  // count of 2. Two nested repeats of 10000 ask for 100 million objects, far past the limit of
  // 100000. As a float, 1e23 is slightly below that value, which is why its message is searched
  // for e+22.
  const BadScene cases[] = {
      {"not JSON", R"({"objects": [)", {"not valid JSON"}},
      {"not a scene", "[1, 2]", {"objects"}},
      {"unknown scene key", R"({"objects": [], "lights": 1})", {"lights"}},
      {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", {"/A", "Nope"}},
      {"unknown field",
       R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "sped": 1}]}]}]})",
       {"/A/B", "Probe", "sped"}},
      {"float given text", one(R"({"type": "Probe", "speed": "fast"})"), {"/A", "speed", "number"}},
      {"int given a fraction", one(R"({"type": "Probe", "count": 1.5})"), {"/A", "count", "integer"}},
      {"flag given text", R"({"objects": [{"name": "A", "active": "yes"}]})", {"/A", "active"}},
      {"position given a number", R"({"objects": [{"name": "A", "position": 3}]})", {"/A", "position"}},
      {"dangling reference", one(R"({"type": "Probe", "target": "@/Nope"})"), {"/A", "target", "@/Nope"}},
      {"reference without @", one(R"({"type": "Probe", "target": "/A"})"), {"/A", "target", "@"}},
      {"unknown template", R"({"objects": [{"template": "Nope", "name": "A"}]})", {"/A", "Nope"}},
      {"template not a name", one(R"({"type": "Probe", "spawn": 3})"), {"/A", "spawn", "template"}},
      {"unknown layer", R"({"objects": [{"name": "A", "layer": "Lava"}]})", {"/A", "layer", "Lava"}},
      {"unknown key", R"({"objects": [{"name": "A", "colour": "red"}]})", {"/A", "colour"}},
      {"override of an unknown field",
       R"({"objects": [{"template": "Pillar", "name": "A", "with": {"Probe": {"sped": 1}}}]})",
       {"/A", "sped"}},
      {"override of a missing child",
       R"({"objects": [{"template": "Pillar", "name": "A", "with": {"Top/Probe": {"label": "x"}}}]})",
       {"/A", "Top"}},
      {"repeat of nothing",
       R"({"objects": [{"repeat": {"template": "Pillar", "count": 0}}]})",
       {"/[0]", "repeat", "count"}},
      {"repeat count as text",
       R"({"objects": [{"repeat": {"template": "Pillar", "count": "three"}}]})",
       {"/[0]", "repeat", "count"}},
      {"repeat with an unknown key",
       R"({"objects": [{"repeat": {"template": "Pillar", "count": 2, "rings": {}}}]})",
       {"/[0]", "rings"}},
      {"ring radius as text",
       R"({"objects": [{"repeat": {"template": "Pillar", "count": 2, "ring": {"radius": "big"}}}]})",
       {"/[0]", "ring", "radius"}},
      {"ring not an object",
       R"({"objects": [{"repeat": {"template": "Pillar", "count": 2, "ring": 3}}]})",
       {"/[0]", "ring"}},
      {"grid columns as text",
       R"({"objects": [{"repeat": {"template": "Pillar", "count": 2, "grid": {"cols": "x"}}}]})",
       {"/[0]", "grid", "cols"}},
      {"line without an end",
       R"({"objects": [{"repeat": {"template": "Pillar", "count": 2, "line": {"from": [0, 0]}}}]})",
       {"/[0]", "line"}},
      {"repeat template not a name", R"({"objects": [{"repeat": {"template": 5, "count": 2}}]})", {"/[0]", "template"}},
      {"number too large for a double",
       one(R"({"type": "Probe", "speed": 1e400})"),
       {"not valid JSON", "line 1, column", "1e400"}},
      {"negative overflow in a position",
       R"({"objects": [{"name": "A", "position": [-1e999, 0]}]})",
       {"not valid JSON", "-1e999"}},
      {"arrays nested beyond any scene",
       R"({"objects": [{"name": "A", "comment": )" + std::string(5000, '[') + std::string(5000, ']') + "}]}",
       {"not valid JSON", "nested deeper than 100"}},
      {"objects nested beyond any scene",
       [] {
         // Each of the 45 levels opens one object and one array, which with the outer pair makes
         // 92 levels of JSON. That stays under the parser's limit of 100, so it is the limit of 40
         // nested objects that refuses the scene.
         std::string t = R"({"objects": [)";
         for (int i = 0; i < 45; ++i) t += R"({"name": "N", "children": [)";
         // Closes the array and the object of each level, in the same number as were opened.
         for (int i = 0; i < 45; ++i) t += "]}";
         return t + "]}";
       }(),
       {"nested more than 40 deep"}},
      {"huge float field", one(R"({"type": "Probe", "speed": 1e23})"), {"/A", "Probe.speed", "-1e6 to 1e6", "e+22"}},
      {"huge int field", one(R"({"type": "Probe", "count": 10000000000})"), {"/A", "Probe.count", "32 bits"}},
      {"int beyond 64 bits", one(R"({"type": "Probe", "count": 18446744073709551615})"), {"/A", "Probe.count"}},
      {"joint naming a missing body", one(R"({"type": "Rigidbody2D"}, {"type": "HingeJoint2D", "connectedBody": "@/Nope"})"),
       {"/A", "connectedBody", "@/Nope"}},
      {"joint on an object without a body", one(R"({"type": "HingeJoint2D", "connectedBody": "@/A"})"),
       {"/A", "connectedBody", "no behaviour"}},
      {"joint limits the wrong way round",
       one(R"({"type": "HingeJoint2D", "useLimits": true, "limits": [40, -40]})"), {"/A", "limits", "above"}},
      {"huge radius", one(R"({"type": "CircleCollider2D", "radius": 1e23})"), {"/A", "radius", "1e6"}},
      {"huge box size", one(R"({"type": "BoxCollider2D", "size": [1e23, 1]})"), {"/A", "BoxCollider2D.size", "1e6"}},
      {"far position", R"({"objects": [{"name": "A", "position": [-1e308, 0]}]})", {"/A", "position", "1e6"}},
      {"huge rotation", R"({"objects": [{"name": "A", "rotation": 1e30}]})", {"/A", "rotation", "1e6"}},
      {"huge scale", R"({"objects": [{"name": "A", "scale": 1e30}]})", {"/A", "scale", "1e6"}},
      {"huge ring radius",
       R"({"objects": [{"repeat": {"template": "Pillar", "count": 2, "ring": {"radius": 1e30}}}]})",
       {"/[0]", "ring", "radius", "1e6"}},
      {"repeat count beyond 32 bits",
       R"({"objects": [{"repeat": {"template": "Pillar", "count": 4294967298}}]})",
       {"/[0]", "count"}},
      {"repeats of repeats beyond any scene",
       R"({"objects": [{"repeat": {"count": 10000, "object": {"children": [{"repeat": {"count": 10000, "object": {}}}]}}}]})",
       {"more than 100000 objects"}},
      {"bad value in an override",
       R"({"objects": [{"template": "Pillar", "name": "A", "with": {"Probe": {"speed": "x"}}}]})",
       {"/A: with \"Probe\": Probe.speed: expected a number"}},
      {"bad value in a child's override",
       R"({"objects": [{"template": "Pillar", "name": "A", "with": {"Cap/Probe": {"speed": 1e9}}}]})",
       {"/A/Cap: with \"Cap/Probe\": Probe.speed", "1e6"}},
      {"a stand-in left in place", R"({"objects": [{"template": "Pair"}]})", {"/Left", "AbstractProbe", "abstract"}},
      {"a stand-in replaced by what is not a kind of it",
       R"({"objects": [{"template": "Pair", "with": {"Left/AbstractProbe": {"type": "Probe"}}}]})",
       {"Left/AbstractProbe", "not a kind of"}},
      {"a stand-in replaced by an unknown type",
       R"({"objects": [{"template": "Pair", "with": {"Left/AbstractProbe": {"type": "Nope"}}}]})",
       {"Left/AbstractProbe", "Nope"}},
      {"a group moved as one", R"({"objects": [{"template": "Pair", "position": [1, 0]}]})", {"Pair", "position"}},
      {"a required field left unset",
       one(R"({"type": "NeedyProbe", "speed": 1})"),
       {"scenes/bad.json: /A", "NeedyProbe.target", "required"}},
      {"bad repeat among children",
       R"({"objects": [{"name": "A", "children": [{"repeat": {"template": "Pillar", "count": -1}}]}]})",
       {"/A/[0]", "count"}},
  };
  // The refusals are expected, so their log output is kept quiet.
  Log::SetQuiet(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> errors;
    // Bad input must come back as messages; an exception that escapes the loader fails the case.
    EXPECT_NO_THROW(errors = Problems(c.text));
    // front() needs at least one message. A scene that loaded has already been reported as a
    // failure inside Problems.
    if (errors.empty()) continue;
    // Just the first message is examined, so it must be the one that carries the file, the place
    // and the reason.
    EXPECT_TRUE(Mentions(errors.front(), {"scenes/bad.json"}));
    // The strings are checked one at a time, so each one that is missing is reported by itself.
    for (auto& m : c.mentions) EXPECT_TRUE(Mentions(errors.front(), {m}));
  }
}

TEST_F(SceneDataTest, EveryProblemIsReportedNotOnlyTheFirst) {
  auto errors = Problems(R"({"objects": [{"name": "A", "colour": 1}, {"name": "B", "layer": "Lava"},
                                         {"name": "C", "components": [{"type": "Probe", "speed": "x"}]}]})");
  // The text has three faults, but the unknown key and the unknown layer stop it at the parse. The
  // bad speed of C is found when fields are filled in, which is not reached.
  EXPECT_EQ(errors.size(), 2u) << "the field check waits until the tree reads cleanly";
  errors = Problems(R"({"objects": [{"name": "C", "components": [{"type": "Probe", "speed": "x", "count": "y"}]},
                                    {"name": "D", "components": [{"type": "Probe", "target": "@/E"}]}]})");
  // The tree is sound this time, so field checking goes through both objects: speed and count on
  // C, and the dangling target on D.
  EXPECT_EQ(errors.size(), 3u);
}

TEST_F(SceneDataTest, ATypesSceneCheckRefusesASceneWithoutWhatItNeeds) {
  auto errors = Problems(R"({"objects": [{"name": "Keeper", "components": [{"type": "KeeperProbe"}]}]})");
  // One missing target breaks two rules, and both messages name the same field.
  ASSERT_EQ(errors.size(), 2u);
  for (const std::string& e : errors) {
    EXPECT_NE(e.find("scenes/bad.json: /Keeper: KeeperProbe.target: "), std::string::npos) << e;
  }
  // The order matters here: the second message is the one that must name Goal.
  EXPECT_NE(errors[1].find("Goal"), std::string::npos) << errors[1];

  // The same type is accepted once its target points to an object tagged Goal. This shows that the
  // refusal above came from the scene's contents and not from KeeperProbe itself.
  std::vector<std::string> none;
  auto desc = loader.ParseScene("good", "scenes/good.json", R"({"objects": [
      {"name": "Net", "tag": "Goal"},
      {"name": "Keeper", "components": [{"type": "KeeperProbe", "target": "@/Net"}]}]})",
                                none);
  ASSERT_TRUE(desc);
  auto roots = loader.BuildScene(world, *desc, none);
  EXPECT_TRUE(roots) << (none.empty() ? "" : none.front());
  // The check above does not stop the test, so the roots are removed only if the build gave some.
  if (roots)
    for (GameObject* r : *roots) world.DestroyImmediate(r);
}

TEST_F(SceneDataTest, TemplatesTakeTheirOverrides) {
  LoadArena();
  // Tall and Plain are instances of the same template, and Tall alone has overrides. Comparing
  // them shows that the overrides reach one instance and leave the template's values alone.
  Probe* tall = ProbeAt("/Tall");
  Probe* plain = ProbeAt("/Plain");
  ASSERT_TRUE(tall && plain);
  EXPECT_EQ(tall->speed, 5);
  EXPECT_EQ(ProbeAt("/Tall/Cap")->label, "top");
  EXPECT_EQ(plain->speed, 2) << "an instance without overrides keeps the template's values";
  EXPECT_EQ(ProbeAt("/Plain/Cap")->label, "cap");
  EXPECT_EQ(tall->gameObject().tag, "Pillar");
  // The scene gives the layer by name and the object stores its number, so the name is looked up
  // for the comparison.
  EXPECT_EQ(tall->gameObject().layer, Layers::NameToLayer("Wall"));
  EXPECT_FLOAT_EQ(tall->GetComponent<CircleCollider2D>()->radius, 0.5f);
  EXPECT_FLOAT_EQ(tall->transform().position().x, 5);
  // position() is the world position, so the height of the cap includes that of its parent.
  EXPECT_FLOAT_EQ(ProbeAt("/Tall/Cap")->transform().position().y, 6);
}

TEST_F(SceneDataTest, ATemplateLeavesARequiredFieldToTheSceneThatPlacesIt) {
  // The template leaves target unset, which is accepted as long as the placing scene fills it in
  // through "with". The check for required fields thus applies to the finished instance.
  std::vector<std::string> errors;
  auto desc = loader.ParseScene("aimed", "scenes/aimed.json",
                                R"({"objects": [{"name": "Goal"},
                                   {"template": "Needy", "with": {"NeedyProbe": {"target": "@/Goal"}}}]})",
                                errors);
  ASSERT_TRUE(desc);
  auto roots = loader.BuildScene(world, *desc, errors);
  ASSERT_TRUE(roots) << (errors.empty() ? "" : errors.front());
  EXPECT_EQ(ProbeAt("/Needy")->target.get(), world.FindPath("/Goal"));
  // speed is absent from the override, so this 3 comes from the template.
  EXPECT_EQ(ProbeAt("/Needy")->speed, 3);
  for (GameObject* r : *roots) world.DestroyImmediate(r);
  Log::SetQuiet(true);
  // Without the override nothing sets the target, and the same template is refused.
  EXPECT_FALSE(Problems(R"({"objects": [{"template": "Needy"}]})").empty()) << "the template alone is not a scene";
  Log::SetQuiet(false);
}

TEST_F(SceneDataTest, AGroupTemplatePlacesItsRootsAndAKindTakesTheStandInsPlace) {
  // The key Left/AbstractProbe names a child path and the component there. The type given inside
  // replaces that component, while label overrides one of its fields.
  std::vector<std::string> errors;
  auto desc = loader.ParseScene("pair", "scenes/pair.json", R"({"objects": [
      {"template": "Pair", "with": {"Left/AbstractProbe": {"type": "KindOfProbe", "label": "kind"}}},
      {"name": "After"}]})",
                                errors);
  ASSERT_TRUE(desc) << (errors.empty() ? "" : errors.front());
  auto roots = loader.BuildScene(world, *desc, errors);
  ASSERT_TRUE(roots) << (errors.empty() ? "" : errors.front());
  // The group adds its two roots in its own place, ahead of After, and no extra parent around
  // them.
  ASSERT_EQ(roots->size(), 3u);
  EXPECT_EQ((*roots)[0]->name, "Left");
  EXPECT_EQ((*roots)[1]->name, "Right");
  EXPECT_EQ((*roots)[2]->name, "After");
  Probe* left = ProbeAt("/Left");
  ASSERT_NE(left, nullptr);
  // The component is fetched as a Probe, yet its registered type is the one that the scene asked
  // for.
  EXPECT_EQ(left->type()->name, "KindOfProbe");
  EXPECT_EQ(left->speed, 3) << "the template's values stay";
  EXPECT_EQ(left->label, "kind");
  EXPECT_NE(world.FindPath("/Right/Pillar"), nullptr);
}

TEST_F(SceneDataTest, RepeatsPlaceNumberedCopies) {
  LoadArena();
  struct Spot {
    const char* path;
    float x, y;
  };
  // The expected spots follow from each layout. Posts stand a quarter turn apart on a ring of
  // radius 2. Tiles fill rows of three, 2 apart across and 1 apart up, so Tile5 is column 2 of row
  // 1: 10 + 2 * 2 = 14 and 1. Lamps are spaced evenly along a line from x 0 to 4.
  const Spot spots[] = {
      {"/Arena/Post0", 2, 0},    {"/Arena/Post1", 0, 2},  {"/Arena/Post2", -2, 0}, {"/Arena/Post3", 0, -2},
      {"/Arena/Tile0", 10, 0},   {"/Arena/Tile2", 14, 0}, {"/Arena/Tile3", 10, 1}, {"/Arena/Tile5", 14, 1},
      {"/Arena/Lamp0", 0, -5},   {"/Arena/Lamp1", 2, -5}, {"/Arena/Lamp2", 4, -5}, {"/Arena/Pillar0", 20, 0},
      {"/Arena/Pillar1", 22, 1}, {"/Arena/Wall1", 0, 6},
  };
  for (const auto& s : spots) {
    SCOPED_TRACE(s.path);
    GameObject* o = world.FindPath(s.path);
    // A missing object ends the test here, before its transform is read.
    ASSERT_NE(o, nullptr);
    EXPECT_NEAR(o->transform.position().x, s.x, 1e-4f);
    EXPECT_NEAR(o->transform.position().y, s.y, 1e-4f);
  }
  // Numbers start at 0, so six tiles end at Tile5.
  EXPECT_EQ(world.FindPath("/Arena/Tile6"), nullptr);
  EXPECT_EQ(ProbeAt("/Arena/Post3")->label, "post 3") << "{i} reaches field values";
  EXPECT_EQ(ProbeAt("/Arena/Tile4")->count, 7);
  // The copy's number is filled in before the reference is resolved, so Lamp2 finds Tile2 and not
  // one shared target.
  EXPECT_EQ(ProbeAt("/Arena/Lamp2")->target.get(), world.FindPath("/Arena/Tile2")) << "and references";
  // Facing the centre adds to the copy's own turn.
  for (int i = 0; i < 4; ++i) {
    float turn = world.FindPath("/Arena/Wall" + std::to_string(i))->transform.angleZ();
    // The difference is folded to the nearest full turn. For wall 3 the expected angle is 90 + 270
    // = 360, which must match a reading of 0.
    EXPECT_NEAR(std::remainder(turn - (90 + 90 * i), 360.0f), 0, 1e-3f) << i;
  }
}

TEST_F(SceneDataTest, TemplateFieldInstantiatesACopyWithItsChildren) {
  LoadArena();
  Probe* spawner = ProbeAt("/Spawner");
  // The template field has to be filled before it can be instantiated below.
  ASSERT_TRUE(spawner->spawn);
  EXPECT_EQ(spawner->target.get(), world.FindPath("/Tall/Cap"));
  // Loading the arena has already written lines, so the trace is emptied to leave those of the
  // copy.
  trace().Clear();
  GameObject* copy = world.Instantiate(spawner->spawn, {7, 7, 0}, Quat{});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Pillar");
  ASSERT_NE(copy->transform.Find("Cap"), nullptr);
  // The parent is woken and enabled before its child is touched.
  EXPECT_EQ(trace().lines, (std::vector<std::string>{"Pillar.Awake", "Pillar.OnEnable", "Cap.Awake", "Cap.OnEnable"}));
  // A copy can be copied again.
  GameObject* again = world.Instantiate(Prefab{copy->desc}, {0, 9, 0}, Quat{});
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->transform.Find("Cap"), nullptr);
}

}  // namespace
}  // namespace eng::test
