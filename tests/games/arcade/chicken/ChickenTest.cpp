/*
 * Plays the chicken street scene headless and checks deliveries, car hits, the pen, traffic, seats
 * and the bots' road sense. Tests put a walker or a car at a chosen spot, then step frames so that
 * the game's own contact code acts, and read the outcome from the controller, the walkers, the
 * world and the list of played sounds. A placement has no effect on the game until frames run, so
 * each check of its outcome follows a step. Two fixtures stop the traffic and wait out the start
 * signal first; the traffic and seat tests open runs of their own.
 */
#include "StreetFixture.h"

#include <algorithm>

namespace pg {
namespace {
using namespace eng;
using streettest::StreetRun;

// Four people and no bots, so a walker goes only where a test puts it or a car throws it.
class Chicken : public ::testing::Test {
 protected:
  // Traffic goes before the wait, so no car can hit a walker while the start signal runs. A failed
  // ASSERT here makes gtest skip the test body, which would otherwise use a scene that did not
  // open.
  void SetUp() override {
    ASSERT_TRUE(r.ok());
    r.StopTraffic();
    r.Release();
  }
  ChickenGameController& C() { return *MatchController::Current<ChickenGameController>(); }
  int CarriedCopies() { return int(r.world().FindObjectsOfType<MyChikkenScript>().size()); }
  // Counts the clips whose name begins with `prefix`: rfind from position 0 can match only at the
  // start. The list grows over the run, so a test that wants one event's sounds calls ClearPlayed
  // first.
  int Plays(std::string_view prefix) {
    int n = 0;
    for (auto& p : r.run().engine().audio().Played()) n += p.clip.rfind(prefix, 0) == 0;
    return n;
  }

  StreetRun r{"ChikkenGame", 4, 0};
};

TEST_F(Chicken, AChickenCarriedIntoAnyHomeScoresForThatHomesSeat) {
  r.PickUp(0);
  ASSERT_TRUE(r.W(0).IsHaveChikken);
  EXPECT_EQ(CarriedCopies(), 1);
  // Seat 0 carries to seat 1's home on purpose: the point must land at index 1, that of the home,
  // and not with the carrier.
  StreetRun::Place(*r.Walker(0), r.Home(1).transform.position().xy());
  r.run().Frames(3);
  EXPECT_FALSE(r.W(0).IsHaveChikken);
  EXPECT_EQ(CarriedCopies(), 0);
  EXPECT_EQ(C().ColorCount, (std::array<int, kSeats>{0, 1, 0, 0}));
  EXPECT_EQ(C().ChickenCount, 1);
  EXPECT_EQ(r.Home(1).GetComponent<ChikkenCreator>()->Delivered, 1);
  EXPECT_EQ(r.world().FindPath("/StreetHud/BadgeBlue/Score/Label")->GetComponent<Text>()->text, "1");
  EXPECT_FALSE(C().IsGameOver);
}

TEST_F(Chicken, TheTwentiethChickenHomeEndsTheMatchAtOnceWithTheClockAtZero) {
  // Starts one short of the limit, so a single real delivery takes the count from 19 to 20 and
  // runs the game's own ending.
  C().ChickenCount = 19;
  r.PickUp(2);
  StreetRun::Place(*r.Walker(2), r.Home(2).transform.position().xy());
  r.run().Frames(3);
  ASSERT_TRUE(C().IsGameOver);
  EXPECT_EQ(C().ChickenCount, 20);
  EXPECT_EQ(C().time, 0);
  for (auto& t : C().TimerText) EXPECT_EQ(t->text, "00:00");
  EXPECT_LT(Time::time, 10);  // long before the clock
  EXPECT_EQ(C().ShownWinners(), std::vector<std::string>{"PlayerGreen"});
  for (int s = 0; s < kSeats; ++s) EXPECT_FALSE(r.W(s).IsSMove) << s;
}

TEST_F(Chicken, AWalkerCarryingAChickenIgnoresTheOthers) {
  r.PickUp(0);
  ASSERT_TRUE(r.W(0).IsHaveChikken);
  const int onField = r.Count("Chikken");
  GameObject* other = r.NearestLoad(r.Walker(0)->transform.position().xy());
  // The handle is looked up again after the frames, so the check does not follow a pointer to an
  // object that may be gone.
  Handle h = other->handle();
  StreetRun::Place(*r.Walker(0), other->transform.position().xy());
  r.run().Frames(3);
  EXPECT_NE(r.world().Get(h), nullptr);
  EXPECT_EQ(r.Count("Chikken"), onField);
  EXPECT_EQ(CarriedCopies(), 1);
}

TEST_F(Chicken, ACarKnocksTheCarriedChickenAwayForGood) {
  r.PickUp(3);
  // Counted after the pick-up, so an equal count later means that the knocked chicken was not put
  // back.
  const int onField = r.Count("Chikken");
  GameObject& walker = *r.Walker(3);
  StreetRun::Place(walker, {2.0f, 0});
  r.run().engine().audio().ClearPlayed();
  r.Car("ChickenSedan", {2.0f, -1.0f}, 0)->GetComponent<StreetCarScript>()->Speed = 3;
  r.run().Seconds(0.5);
  EXPECT_FALSE(r.W(3).IsHaveChikken);
  EXPECT_EQ(r.W(3).LoadsLost, 1);
  EXPECT_EQ(CarriedCopies(), 0);
  EXPECT_EQ(r.Count("Chikken"), onField);  // it does not come back to the street
  EXPECT_EQ(Plays("Chicken.Squawk"), 1);
  EXPECT_NE(r.world().Find("Feathers"), nullptr);
  // Thrown aside, out of the lane.
  EXPECT_GT(std::fabs(walker.transform.position().x - 2.0f), 0.4f);
  // Reaching home after the hit must score nothing, which shows that the load is really lost and
  // not just hidden.
  StreetRun::Place(walker, r.Home(3).transform.position().xy());
  r.run().Frames(3);
  EXPECT_EQ(C().ChickenCount, 0);
}

TEST_F(Chicken, ACarShovingAWalkerAtTheStreetsEndLeavesItInsideTheWalls) {
  GameObject& walker = *r.Walker(1);
  const Vec2 area = C().PlayArea;
  for (float x : {-2.55f, 2.55f}) {
    // The walker stands 0.3 inside the top edge and the truck starts 2.2 below it, driving up, so
    // the shove pushes towards the wall. PlayArea holds half extents, which is why absolute
    // positions are compared with it.
    StreetRun::Place(walker, {x, area.y - 0.3f});
    r.Car("ChickenTruck", {x, area.y - 2.5f}, 0)->GetComponent<StreetCarScript>()->Speed = 6;
    r.run().Seconds(1.5);
    const Vec3 at = walker.transform.position();
    EXPECT_LE(std::fabs(at.x), area.x) << x;
    EXPECT_LE(std::fabs(at.y), area.y) << x;
  }
}

TEST_F(Chicken, TwoWalkersOnOneChickenGetOneChicken) {
  GameObject* load = r.NearestLoad({0, 0});
  StreetRun::Place(*r.Walker(0), load->transform.position().xy() + Vec2{-0.1f, 0});
  StreetRun::Place(*r.Walker(1), load->transform.position().xy() + Vec2{0.1f, 0});
  r.run().Frames(3);
  // Either walker may win; the sum of the two flags only demands that exactly one did.
  EXPECT_EQ(int(r.W(0).IsHaveChikken) + int(r.W(1).IsHaveChikken), 1);
  EXPECT_EQ(CarriedCopies(), 1);
}

TEST_F(Chicken, ThePenLetsOutNewChickensWhileFewerThanItsMinimumAreLeft) {
  auto& pen = *r.world().FindPath("/Chickens")->GetComponent<ChikkenSpawner>();
  // InPen is read again before each Destroy, so the loop stops at three only if the count falls at
  // once and not at the end of the frame.
  for (GameObject* c : r.world().FindGameObjectsWithTag("Chikken"))
    if (pen.InPen() > 3) r.world().Destroy(c);
  r.run().Frames(1);
  ASSERT_EQ(pen.InPen(), 3);
  // Allows one SpawnWait for each missing chicken and half a second to spare: with a minimum of 5,
  // that would be two waits plus 0.5.
  r.run().Seconds(pen.SpawnWait * (pen.MinCount - 3) + 0.5);
  EXPECT_EQ(pen.InPen(), pen.MinCount);
  r.run().Seconds(pen.SpawnWait * 3);
  EXPECT_EQ(pen.InPen(), pen.MinCount);  // no more than that
}

TEST(ChickenTraffic, CarsLeaveAtTheStreetsEndSoNoneAccumulate) {
  StreetRun r("ChikkenGame", 1, 1);
  ASSERT_TRUE(r.ok());
  EXPECT_GT(r.Count("car"), 3);  // the street is busy from the start
  int most = 0;
  // Samples two minutes of traffic every half second. The peak must pass 3, so that an empty
  // street cannot pass the test, and stay under 20.
  for (int i = 0; i < 240; ++i) {
    r.run().Seconds(0.5);
    most = std::max(most, r.Count("car"));
    for (GameObject* c : r.world().FindGameObjectsWithTag("car"))
      ASSERT_LT(std::fabs(c->transform.position().y), 7.0f) << c->name;
  }
  EXPECT_GT(most, 3);
  EXPECT_LT(most, 20);
}

TEST_F(Chicken, AHornHonksAtMostOnce) {
  for (int seed = 1; seed <= 8; ++seed) {
    // Seeded before the car is made, so random draws made while it is set up also repeat for each
    // seed.
    Random::InitState(uint64_t(seed));
    r.run().engine().audio().ClearPlayed();
    GameObject* car = r.Car("ChickenSedan", {0, -6}, 0);
    car->GetComponent<StreetCarScript>()->Speed = 0;
    auto* horn = car->GetComponentInChildren<CarHorn>();
    // Three approaches to a parked car, 1.5 in front of it and then well away, give the horn three
    // chances to sound again.
    for (int k = 0; k < 3; ++k) {
      StreetRun::Place(*r.Walker(0), {0, -4.5f});
      r.run().Frames(2);
      StreetRun::Place(*r.Walker(0), {-5, -2.5f});
      r.run().Frames(2);
    }
    // The flag must be set for every seed, while the sound may play once or not at all.
    EXPECT_TRUE(horn->IsHorn);
    EXPECT_LE(Plays("Chicken.Horn"), 1);
    r.world().Destroy(car);
    r.run().Frames(1);
  }
}

// The seat set-up: who walks, whose joystick and home show.
TEST(ChickenSeats, EachSeatInPlayHasItsHomeAndEachPersonItsJoystick) {
  // Arrays run in seat order. One person gets three bots even with needBot 0, whereas two people
  // with needBot 0 leave seats 2 and 3 without home or walker; needBot 1 fills those two with
  // bots.
  struct Case {
    int players, needBot;
    std::array<bool, kSeats> home, joystick, bot;
  } cases[] = {
      {1, 0, {1, 1, 1, 1}, {1, 0, 0, 0}, {0, 1, 1, 1}}, {2, 1, {1, 1, 1, 1}, {1, 1, 0, 0}, {0, 0, 1, 1}},
      {2, 0, {1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}}, {3, 1, {1, 1, 1, 1}, {1, 1, 1, 0}, {0, 0, 0, 1}},
      {3, 0, {1, 1, 1, 0}, {1, 1, 1, 0}, {0, 0, 0, 0}}, {4, 0, {1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    StreetRun r("ChikkenGame", c.players, c.needBot);
    ASSERT_TRUE(r.ok());
    StreetMatch& m = r.match();
    for (int s = 0; s < kSeats; ++s) {
      EXPECT_EQ(m.HomeObject[size_t(s)]->activeSelf(), c.home[size_t(s)]) << c.players << c.needBot << s;
      EXPECT_EQ(m.JoystickObject[size_t(s)]->activeSelf(), c.joystick[size_t(s)]) << c.players << c.needBot << s;
      GameObject* w = r.Walker(s);
      ASSERT_EQ(w != nullptr, c.home[size_t(s)]) << c.players << c.needBot << s;
      if (w) {
        EXPECT_EQ(w->GetComponent<ChikkenPlayer>()->IsAIPlayer, c.bot[size_t(s)]);
      }
    }
  }
}

}  // namespace
}  // namespace pg

namespace pg {
namespace {
using namespace eng;
using streettest::StreetRun;

// One person and three bots; Blue's bot is the one under test, the others stand still.
class ChickenBot : public ::testing::Test {
 protected:
  // Leaves the bot carrying a chicken, so each test starts with it wanting to go home. The person
  // is parked at the side, out of its way.
  void SetUp() override {
    ASSERT_TRUE(r.ok());
    r.StopTraffic();
    r.Release();
    for (int s : {2, 3}) r.W(s).IsSMove = false;
    StreetRun::Place(*r.Walker(0), {-5, -2.5f});
    r.PickUp(1);
    ASSERT_TRUE(bot().IsHaveChikken);
  }
  ChikkenPlayer& bot() { return r.W(1); }
  GameObject& botObject() { return *r.Walker(1); }
  Vec2 HomeWay(Vec2 from) { return (r.Home(1).transform.position().xy() - from).Normalized(); }
  // Stands the bot at `at`, facing its home.
  void Stand(Vec2 at) {
    StreetRun::Place(botObject(), at);
    // An unrotated walker faces up, hence the 90 degrees taken off: a home straight to the right
    // gives an angle of 0 and a rotation of -90.
    botObject().transform.SetRotation(Quat::AboutZ(std::atan2(HomeWay(at).y, HomeWay(at).x) * kRad2Deg - 90));
    bot().LastRotation = botObject().transform.rotation();
    r.run().Frames(1);
  }
  // A small still thing the rays take for a car.
  GameObject* CarProbe(Vec2 at) {
    GameObject* o = r.world().Create("Probe");
    o->tag = "car";
    o->transform.SetPosition({at, 0});
    o->AddComponent<CircleCollider2D>()->radius = 0.08f;
    r.run().engine().physics().Sync();  // in the world before the next step's rays
    return o;
  }

  StreetRun r{"ChikkenGame", 1, 1};
};

TEST_F(ChickenBot, ACarryingBotStandsStillWhileAnyOfItsRaysSeesACar) {
  // With no caution, only the rays can stop the bot, so each case tests them alone.
  bot().Caution = 0;
  const Vec2 at{0.4f, -2.5f};
  // `left` is `ahead` turned a quarter counter-clockwise. The side probes start from the sensor's
  // offset and lie 30 degrees outwards at nine tenths of the ray's length, so they sit inside its
  // reach and not on its tip.
  const Vec2 ahead = HomeWay(at), left{-ahead.y, ahead.x};
  const Vec2 front = at + ahead * bot().frontSensorPos.x;
  const float reach = bot().SensorLenght * 0.9f, side = bot().FrontSideSensorPosition;
  struct Case {
    const char* what;
    bool car;
    Vec2 probe;
  } cases[] = {
      {"a car far straight ahead", true, at + ahead * 4.2f},
      {"a car on the left ray", true, front + left * side + ahead.Rotated(30 * kDeg2Rad) * reach},
      {"a car on the right ray", true, front - left * side + ahead.Rotated(-30 * kDeg2Rad) * reach},
      {"a car off every ray", true, at - ahead * 1.5f},
      {"no car", false, {}},
  };
  for (const Case& c : cases) {
    GameObject* probe = c.car ? CarProbe(c.probe) : nullptr;
    Stand(at);
    // Taken after the frame that Stand runs, so only the 0.3 seconds that follow count as
    // movement.
    const Vec2 from = botObject().transform.position().xy();
    r.run().Seconds(0.3);
    float moved = Vec2::Distance(botObject().transform.position().xy(), from);
    bool blocked = c.car && std::string(c.what) != "a car off every ray";
    // CanMove is expected to be true while a car holds the bot back, the reverse of how the name
    // reads.
    EXPECT_EQ(bot().CanMove, blocked) << c.what;
    if (blocked)
      EXPECT_LT(moved, 1e-3f) << c.what;
    else
      EXPECT_GT(moved, 0.2f) << c.what;
    EXPECT_TRUE(bot().IsHaveChikken) << c.what;
    if (probe) r.world().Destroy(probe);
  }
}

TEST_F(ChickenBot, ACarefulCarrierKeepsOutOfACarsWayThatItsRaysMiss) {
  // At the curb of a lane whose car comes from ahead and to the side, where no ray looks.
  for (float caution : {0.0f, 0.5f}) {
    bot().Caution = caution;
    Stand({1.3f, 0});
    GameObject* car = r.Car("ChickenSedan", {2.05f, 2.6f}, 180);
    car->GetComponent<StreetCarScript>()->Speed = 3.5f;
    // Losses add up over both rounds, so each round compares with its own starting count.
    int lost = bot().LoadsLost;
    r.run().Seconds(1.6);
    if (caution > 0)
      EXPECT_EQ(bot().LoadsLost, lost) << "a careful bot lets the car pass";
    else
      EXPECT_EQ(bot().LoadsLost, lost + 1) << "the rays alone walk it into the car";
    r.world().Destroy(car);
    // The round without caution costs the bot its chicken; it needs a new one before the careful
    // round.
    if (!bot().IsHaveChikken) r.PickUp(1);
  }
}

TEST_F(ChickenBot, APersonsHintHeadsForTheNearestChickenOrHomeAndWaitsForACar) {
  ChikkenPlayer& red = r.W(0);
  GameObject& redObject = *r.Walker(0);
  StreetRun::Place(redObject, {-5, -2.5f});
  r.run().Frames(1);
  Vec2 chicken = r.NearestLoad({-5, -2.5f})->transform.position().xy();
  AutopilotHint h = red.WalkerHint();
  Vec2 way = (chicken - Vec2{-5, -2.5f}).Normalized();
  EXPECT_NEAR(h.x, way.x, 1e-3f);
  EXPECT_NEAR(h.y, way.y, 1e-3f);
  r.PickUp(0);
  StreetRun::Place(redObject, {-1.2f, -2});
  r.run().Frames(1);
  h = red.WalkerHint();
  Vec2 home = (r.Home(0).transform.position().xy() - Vec2{-1.2f, -2}).Normalized();
  // Both vectors have length one at most, so a dot product above 0.99 means that the hint points
  // within about 8 degrees of home.
  EXPECT_GT(h.x * home.x + h.y * home.y, 0.99f);
  // A car coming up the near lane: wait, or step back.
  GameObject* car = r.Car("ChickenSedan", {-2.0f, -3.6f}, 0);
  car->GetComponent<StreetCarScript>()->Speed = 3.5f;
  r.run().Frames(2);
  h = red.WalkerHint();
  // Zero is a hint to wait and a negative product is a step away from home; only progress towards
  // home fails.
  EXPECT_LE(h.x * home.x + h.y * home.y, 0.0f);
}

}  // namespace
}  // namespace pg
