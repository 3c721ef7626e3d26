// The nearest-object sensors: nearest first, layer filter, the kept target, the body or the object.
#include "support/GameFixture.h"

#include "games/track/sensors/sensors.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
using namespace eng;

// The oval's infield holds no colliders: a clean place for sensors.
struct SensorScene {
  pgtest::GameRun run;
  // PlayerNumers is stored before RaceMap1 opens, so anything the scene reads while it loads
  // already sees 0. The single frame afterwards lets the scene start before a test adds its own
  // objects.
  SensorScene() {
    run.store().SetInt("PlayerNumers", 0);
    EXPECT_TRUE(run.Open("RaceMap1"));
    run.Frames(1);
  }
  // The type string names the new object and also picks the component from the registry. The cast
  // to T is unchecked, so the string and the template argument must agree. Radius and mask are set
  // after attaching, and a test has to run a frame before it reads the results.
  template <class T>
  T* Sensor(const char* type, Vec2 at, float radius, std::initializer_list<std::string_view> layers) {
    GameObject* o = run.world().Create(type);
    o->transform.SetPosition({at, 0});
    auto b = TypeRegistry::Get().Create(type);
    T* s = static_cast<T*>(o->Attach(std::move(b)));
    s->checkRadius = radius;
    s->CheckLayers.value = Layers::GetMask(layers);
    return s;
  }
  // With body false the collider has no Rigidbody2D behind it, which is how the tests get a target
  // without a body. Gravity is switched off for the others so that they stay at the distance the
  // test gave them.
  GameObject* Thing(const char* name, Vec3 at, const char* layer, bool body) {
    GameObject* o = run.world().Create(name);
    o->layer = Layers::NameToLayer(layer);
    o->transform.SetPosition(at);
    if (body) o->AddComponent<Rigidbody2D>()->gravityScale = 0;
    o->AddComponent<CircleCollider2D>()->radius = 0.1f;
    return o;
  }
};

TEST(ObjectSens, ListsWhatIsInRangeNearestFirstAndKeepsTheLastTarget) {
  SensorScene s;
  auto* sens = s.Sensor<pg::ObjectSens>("ObjectSens", {0, 0}, 2, {"Player"});
  // The distances are 1.5, 0.6 and about 0.95 (the root of 0.81 + 0.09). They are created out of
  // that order, so a list in creation order would fail.
  GameObject* far = s.Thing("Far", {1.5f, 0, 0}, "Player", false);
  GameObject* near = s.Thing("Near", {0, -0.6f, 0}, "Player", false);
  GameObject* mid = s.Thing("Mid", {-0.9f, 0.3f, 0}, "Player", true);
  // At 0.2 this would head the list if the layer filter let it through.
  s.Thing("OtherLayer", {0.2f, 0, 0}, "Wall", false);
  s.Thing("OutOfRange", {3, 0, 0}, "Player", false);
  s.run.Frames(1);
  ASSERT_EQ(sens->Colliders.size(), 3u);
  EXPECT_EQ(&sens->Colliders[0]->gameObject(), near);
  EXPECT_EQ(&sens->Colliders[1]->gameObject(), mid);
  EXPECT_EQ(&sens->Colliders[2]->gameObject(), far);
  EXPECT_EQ(sens->Puck.get(), near);

  // From here the closest Player object is Mid, more than 5 units away against a radius of 2.
  sens->transform().SetPosition({-6, 0, 0});
  s.run.Frames(1);
  EXPECT_TRUE(sens->Colliders.empty());
  EXPECT_EQ(sens->Puck.get(), near) << "nothing in range keeps the last target";
}

TEST(ObjectSens, EqualDistancesKeepTheQueryOrder) {
  SensorScene s;
  auto* sens = s.Sensor<pg::ObjectSens>("ObjectSens", {0, 0}, 2, {"Player"});
  auto* sense = s.Sensor<pg::Sense>("Sense", {0, 0}, 2, {"Player"});
  s.Thing("East", {0.5f, 0, 0}, "Player", true);
  s.Thing("West", {-0.5f, 0, 0}, "Player", true);
  s.Thing("North", {0, 0.5f, 0}, "Player", true);
  s.Thing("Far", {1.5f, 0, 0}, "Player", true);
  s.run.Frames(1);
  // Three things tie at 0.5, so the expected order is taken from the physics query itself and not
  // written down. A sort that reorders equal distances fails here.
  std::vector<Collider2D*> query = Physics2D::OverlapCircleAll({0, 0}, 2, Layers::GetMask({"Player"}));
  // Far may stand anywhere in the raw query, while the sensor has to put it last, so it is taken
  // out before the index by index comparison.
  std::erase_if(query, [](Collider2D* c) { return c->gameObject().name == "Far"; });
  ASSERT_EQ(query.size(), 3u);
  ASSERT_EQ(sens->Colliders.size(), 4u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(sens->Colliders[i].get(), query[i]) << i;
  EXPECT_EQ(sens->Colliders[3]->gameObject().name, "Far");
  EXPECT_EQ(sense->Puck.get(), query[0]->attachedRigidbody());
}

TEST(Sense, PuckIsTheNearestBodyOrEmptyWhenTheNearestHasNone) {
  SensorScene s;
  auto* sense = s.Sensor<pg::Sense>("Sense", {0, 0}, 2, {"Player"});
  GameObject* ball = s.Thing("Ball", {0.5f, 0, 0}, "Player", true);
  s.Thing("Post", {1.2f, 0, 0}, "Player", false);
  s.run.Frames(1);
  EXPECT_EQ(sense->Puck.get(), ball->GetComponent<Rigidbody2D>());
  // Post is now 0.2 away and Ball 0.9. Post wins but has no body, so Puck becomes null; it neither
  // falls back to Ball nor keeps the earlier target as ObjectSens does.
  sense->transform().SetPosition({1.4f, 0, 0});
  s.run.Frames(1);
  EXPECT_EQ(sense->Puck.get(), nullptr);
}

TEST(ObjectSens3D, OrdersByDistanceWithDepthAndCountsItsTimer) {
  SensorScene s;
  auto* sens = s.Sensor<pg::ObjectSens3D>("ObjectSens3D", {0, 0}, 2, {"Player"});
  // Nearer in the plane but far in depth: the 3D order puts it second.
  GameObject* deep = s.Thing("Deep", {0.3f, 0, 5}, "Player", false);
  // Deep is 0.3 away in the plane but about 5.01 with depth, against 0.8 for Flat. Deep is still
  // listed with a radius of 2, so depth affects the order but not the range.
  GameObject* flat = s.Thing("Flat", {0.8f, 0, 0}, "Player", false);
  s.run.Frames(2);
  ASSERT_EQ(sens->Colliders.size(), 2u);
  EXPECT_EQ(&sens->Colliders[0]->gameObject(), flat);
  EXPECT_EQ(&sens->Colliders[1]->gameObject(), deep);
  EXPECT_EQ(sens->Puck.get(), flat);
  EXPECT_NEAR(sens->Timer, 2 / 60.0f, 1e-4f);

  // Measured from the sensor in the plane, 0.3 against 0.8 gives a negative result, the reverse of
  // the order the 3D sensor has just produced.
  pg::DistanceComparer flatOrder(&sens->transform());
  auto* a = deep->GetComponent<Collider2D>();
  auto* b = flat->GetComponent<Collider2D>();
  EXPECT_LT(flatOrder.Compare(a, b), 0) << "the 2D order ignores depth";
  EXPECT_EQ(flatOrder.Compare(a, a), 0);
}

TEST(LayerMaskField, ReadsLayerNamesAndRejectsUnknownOnes) {
  SensorScene s;
  pg::LayerMask m;
  FieldContext ctx;
  std::string err;
  ASSERT_TRUE(FieldCodec<pg::LayerMask>::Decode(nlohmann::json::array({"Player", "Wall"}), m, ctx, err)) << err;
  EXPECT_EQ(m.value, Layers::GetMask({"Player", "Wall"}));
  // The number -1 is accepted as a mask with every layer set.
  ASSERT_TRUE(FieldCodec<pg::LayerMask>::Decode(-1, m, ctx, err));
  EXPECT_EQ(m.value, Layers::kAll);
  EXPECT_FALSE(FieldCodec<pg::LayerMask>::Decode(nlohmann::json::array({"Lava"}), m, ctx, err));
  EXPECT_NE(err.find("Lava"), std::string::npos);
  // A bare string is refused even though it is a valid layer name; names have to come in an array.
  EXPECT_FALSE(FieldCodec<pg::LayerMask>::Decode("Player", m, ctx, err));
  EXPECT_FALSE(pg::LayerMask::AllExcept({"Player"}).Contains(Layers::NameToLayer("Player")));
  // An unknown name takes nothing out of the mask here, unlike in the decoder, where it is an
  // error.
  EXPECT_TRUE(pg::LayerMask::AllExcept({"NoSuchLayer"}).Contains(0));
}

}  // namespace
