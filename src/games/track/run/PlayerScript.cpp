/*
 * Moves one runner along the track, flips its gravity between floor and ceiling, and settles how
 * its run ends. Update handles the walk, the grounded memory and the dash's afterimages;
 * FixedUpdate adds the dash's push and, for a bot, the raycasts that decide on flips. A person's
 * button and a bot's decision both lead to DoFlip, which they reach only while grounded and not
 * dashing. Collisions refresh IsGrounded, triggers start a dash or end the run, and out_ keeps a
 * run from ending twice. Timers started by method name end the dash and release the bot's flip
 * lock.
 */
#include "PlayerScript.h"

#include "RunGameController.h"
#include "RunRules.h"

#include <cmath>

namespace pg {
using namespace eng;

namespace {
constexpr float kGroundMemory = 0.2f;  // a flip still works this long after leaving a surface
constexpr float kDashSeconds = 0.35f;
constexpr float kDashPush = 1.6f * 60;  // the dash's push per second (1.6 in every 1/60 s)
// Shorter than a frame at 60 per second (0.0167 s), so at that rate each dash frame drops one
// afterimage; Update never drops more than one per call.
constexpr float kAfterimageEvery = 0.015f;
constexpr float kBotFlipLock = 0.5f, kBumpLock = 0.15f, kDeadlyLock = 0.5f;
constexpr float kSlant = 30 * kDeg2Rad;
constexpr float kFar = 1e6f;

bool GroundTag(const GameObject& o) {
  return o.CompareTag("Ground") || o.CompareTag("Ground2") || o.CompareTag("Ground3");
}
bool Deadly(const GameObject& o) { return o.CompareTag("Finish") || o.CompareTag("Track1"); }
}  // namespace

PlayerScript::PlayerScript()
    : layerMask(LayerMask::AllExcept({"Tank"})), groundMask(LayerMask::AllExcept({"Ignore Raycast"})) {}

void PlayerScript::Awake() {
  rb_ = GetComponent<Rigidbody2D>();
  anim_ = GetComponent<Animator>();
  // Without MySR the runner's own object is the picture. art_ can still end up null, which is why
  // its uses are guarded.
  GameObject* pic = MySR.get() ? MySR.get() : &gameObject();
  art_ = pic->GetComponent<ArtRenderer>();
  if (!Source) Source = GetComponent<AudioSource>();
}

void PlayerScript::Start() {
  if (rb_) rb_->gravityScale = kRunGravity;
  Color c = art_ ? art_->tint : Palette::White();
  MyColor = c.WithAlpha(uint8_t(0.15f * 255));
  // The callback holds this, so OnDestroy has to withdraw it. Both work out the seat from the
  // object's name, which therefore must not change in between.
  AutopilotHints::Offer(SeatOfName(gameObject().name), this, [this] { return PlayerHint(); });
}

void PlayerScript::OnDestroy() { AutopilotHints::Clear(SeatOfName(gameObject().name), this); }

Transform& PlayerScript::Picture() { return MySR.get() ? MySR->transform : transform(); }

// Flip turns NumCount into the next side and its gravity, and the negated y scale turns the
// picture over to match. Nothing here checks whether a flip is allowed; the callers do. IsGrounded
// is left as it is, so a second flip still works until the ground memory runs out.
void PlayerScript::DoFlip() {
  Vec3 s = transform().localScale;
  transform().localScale = {s.x, -s.y, s.z};
  FlipResult f = Flip(NumCount);
  NumCount = f.numCount;
  if (rb_) rb_->gravityScale = f.gravityScale;
  if (AudioSource* src = Source.get()) src->PlayOneShot(f.toCeiling ? Jump1 : Jump2);
  if (Log::Enabled("run"))
    Log::Topic("run", gameObject().name + (f.toCeiling ? " flips up at x " : " flips down at x ") +
                          std::to_string(transform().position().x));
}

void PlayerScript::PlayerButton() {
  // A dash must block flips: gravity is 0 then, and SpeedDown later restores the value saved
  // before the dash, which would undo a flip's gravity but not its NumCount.
  if (IsAIPlayer || !IsGrounded || IsSpeedUp != 0 || out_) return;
  DoFlip();
}

void PlayerScript::AiPlayerJump() {
  if (!IsAIPlayer) return;
  // The unlock is scheduled even when the flip below is refused, so the IsJump set by FlipRequest
  // does not stay on; the bot waits half a second and may then try again.
  Invoke("JumpOff", kBotFlipLock);
  if (IsGrounded && IsSpeedUp == 0 && !out_) DoFlip();
}

void PlayerScript::JumpOff() { IsJump = false; }

void PlayerScript::FlipRequest() {
  AiPlayerJump();
  IsJump = true;
}

void PlayerScript::Lock(float seconds) {
  IsJump = true;
  Invoke("JumpOff", seconds);
}

void PlayerScript::SpeedDown() {
  IsSpeedUp = 0;
  if (rb_) {
    // Drops the speed the dash's impulses built up; from here on Update carries the runner forward
    // by position.
    rb_->SetVelocity({0, 0});
    rb_->gravityScale = MyGravety;
  }
}

void PlayerScript::Update() {
  if (GoTimer) {
    GroundTimer += Time::deltaTime;
    if (GroundTimer >= kGroundMemory) IsGrounded = false;
  }
  if (art_) art_->variant = IsGrounded ? 0 : 1;
  if (!IsSMove) return;
  // Outside a dash the run is a plain change of position. During one, the impulses in FixedUpdate
  // carry the runner, and the rest of this method only leaves afterimages.
  if (IsSpeedUp == 0) {
    transform().SetPosition(transform().position() + transform().right() * (Movespeed * Time::deltaTime));
    return;
  }
  timer += Time::deltaTime;
  if (timer >= kAfterimageEvery) {
    if (SpeedPrefab) {
      GameObject* ghost = World::Current()->Instantiate(SpeedPrefab, Picture().position(), Quat{});
      ghost->transform.localScale = transform().localScale;
      if (auto* a = ghost->GetComponent<ArtRenderer>()) a->tint = MyColor;
    }
    timer = 0;
  }
}

void PlayerScript::FixedUpdate() {
  if (!IsSMove || out_) return;
  // Scaling by the step keeps the total independent of its length: 96 per second over 0.35 s adds
  // up to about 33.6.
  if (IsSpeedUp == 1 && rb_)
    rb_->AddForce(transform().right().xy() * (kDashPush * Time::deltaTime), ForceMode2D::Impulse);
  if (IsAIPlayer) BotSense();
}

void PlayerScript::BotSense() {
  const Vec2 p = transform().position().xy();
  const Vec2 right = transform().right().xy(), up = transform().up().xy();
  const GameObject* self = &gameObject();
  // 1. Straight ahead: any obstacle within a random reach, and zappers from further off.
  if (RaycastHit2D h = Physics2D::Raycast(p, right, kFar, layerMask.value, self); h && !IsJump) {
    const GameObject& o = *h.gameObject();
    // Both reaches are drawn anew at each sensing step, so bots react at varying distances. A
    // zapper 3.4 ahead always triggers, since zapReach is at least 3.5; an ordinary obstacle there
    // needs a long draw of reach.
    float reach = Random::Range(0.3f, 4.0f), zapReach = Random::Range(3.5f, 4.3f);
    if ((h.distance <= reach && !o.CompareTag("Hazard")) || (h.distance <= zapReach && o.CompareTag("Track1")))
      FlipRequest();
  }
  // 2 and 3. From the low and the high probe: something right in front of the feet or the head.
  const Vec2 low = p + up * frontSensorPos.y, high = p - up * frontSensorPos.y;
  if (RaycastHit2D h = Physics2D::Raycast(low, right, kFar, layerMask.value, self)) {
    if (h.distance <= Random::Range(0.2f, 0.5f) && !IsJump) FlipRequest();
    if (h.gameObject()->CompareTag("Ground2") && !IsJump) Lock(kBumpLock);
  }
  if (RaycastHit2D h = Physics2D::Raycast(high, right, kFar, layerMask.value, self))
    if (h.distance <= Random::Range(0.2f, 0.5f) && !IsJump) FlipRequest();
  // 4 and 5. Just ahead: flip when there is no surface below and none above.
  const Vec2 q = high + right * frontSensorPos.x;
  // The two flags remember the last answer for each side. A Ground3 hit leaves its flag as it was,
  // and a miss clears it only while no lock runs. If both surfaces end at once, the first check
  // clears IsGound and the second, seeing that, flips in the same step.
  if (RaycastHit2D h = Physics2D::Raycast(q, -up, kFar, groundMask.value, self)) {
    if (!h.gameObject()->CompareTag("Ground3")) IsGound = true;
  } else if (!IsJump) {
    IsGound = false;
    if (!IsGound2) FlipRequest();
  }
  if (RaycastHit2D h = Physics2D::Raycast(q, up, kFar, groundMask.value, self)) {
    if (!h.gameObject()->CompareTag("Ground3")) IsGound2 = true;
  } else if (!IsJump) {
    IsGound2 = false;
    if (!IsGound) FlipRequest();
  }
  // 6 and 7. Something deadly diagonally ahead holds the flips back.
  if (RaycastHit2D h =
          Physics2D::Raycast(q + up * FrontSideSensorPosition, right.Rotated(kSlant), kFar, layerMask.value, self);
      h && h.gameObject()->CompareTag("Finish"))
    Lock(kDeadlyLock);
  // These two rays run last, so they cannot stop a flip already made in this step; they hold back
  // those of later steps. This one reaches only SensorLenght, the other kFar.
  if (RaycastHit2D h = Physics2D::Raycast(q - up * FrontSideSensorPosition, right.Rotated(-kSlant), SensorLenght,
                                          layerMask.value, self);
      h && h.gameObject()->CompareTag("Finish"))
    Lock(kDeadlyLock);
}

AutopilotHint PlayerScript::PlayerHint() const {
  // In these states PlayerButton would ignore a press, so no flip is suggested.
  if (!IsGrounded || IsSpeedUp != 0 || out_) return {};
  const Vec2 p = transform().position().xy();
  const Vec2 right = transform().right().xy();
  const GameObject* self = &gameObject();
  const Vec2 toMine{0, NumCount == 0 ? -1.0f : 1.0f};  // towards the surface the runner stands on
  // Just flipped, it still counts as grounded for a moment: no second thoughts until it lands.
  if (!Physics2D::Raycast(p, toMine, 0.8f, groundMask.value, self)) return {};
  bool want = false, urgent = false;
  // Something in the way at the runner's height; deadly things are seen from further off.
  if (RaycastHit2D h = Physics2D::Raycast(p, right, 3.8f, layerMask.value, self);
      h && !h.gameObject()->CompareTag("Hazard")) {
    // An ordinary obstacle 3.5 ahead is left for later while a deadly one already counts; below
    // 1.4 either is urgent, which skips the landing check further down.
    want = h.distance < (Deadly(*h.gameObject()) ? 3.8f : 3.2f);
    urgent = h.distance < 1.4f;
  }
  // A gap, or something deadly, on the runner's own side just ahead; right at the edge, flip anyway.
  RaycastHit2D under = Physics2D::Raycast(p + right * 1.6f, toMine, 1.4f, groundMask.value, self);
  if (!under || Deadly(*under.gameObject())) want = true;
  if (!Physics2D::Raycast(p + right * 0.9f, toMine, 1.4f, groundMask.value, self)) urgent = want = true;
  if (want && !urgent) {
    // Look where the flip would land: no flip into a gap on the other side.
    RaycastHit2D land = Physics2D::Raycast(p + right * 2.8f, -toMine, 8, groundMask.value, self);
    if (!land || Deadly(*land.gameObject())) want = false;
  }
  return {want, 0, 0};
}

void PlayerScript::Die(GameObject& by, bool vibrate) {
  if (out_) return;
  // Set before anything else, so contacts reported while the object waits for destruction cannot
  // end the run a second time.
  out_ = true;
  if (vibrate && PlayerPrefs::GetInt(keys::VibrationCheck) == 0) GameServices::TriggerVibrate();
  auto* c = MatchController::Current<RunGameController>();
  if (c && PlayerPrefs::GetInt(keys::IsCups) == 1) c->AddNameLuser(gameObject().name);
  if (Log::Enabled("run"))
    Log::Topic("run", gameObject().name + " out at x " + std::to_string(transform().position().x) + " by " + by.Path());
  if (DeathPrefab) {
    GameObject* fx = World::Current()->Instantiate(DeathPrefab, transform().position(), Quat{});
    if (auto* a = fx->GetComponent<ArtRenderer>(); a && art_) a->tint = art_->tint;
    // As a child of what killed the runner, the effect moves along with it.
    fx->transform.SetParent(&by.transform, true);
  }
  World::Current()->Destroy(&gameObject());
}

void PlayerScript::OnCollisionEnter2D(const Collision2D& c) {
  if (!c.collider || out_) return;
  GameObject& o = c.collider->gameObject();
  if (o.CompareTag("Player") || o.CompareTag("Box")) {
    GroundTimer = 0;
    IsGrounded = true;
    GoTimer = false;
  } else if (GroundTag(o)) {
    GroundTimer = 0;
    IsGrounded = true;
    GoTimer = false;
    if (DustPrefab && !c.contacts.empty()) {
      GameObject* d = World::Current()->Instantiate(DustPrefab, {c.contacts.front().point, 0}, transform().rotation());
      d->transform.localScale = transform().localScale;
    }
  } else if (Deadly(o)) {
    Die(o, true);
  }
}

void PlayerScript::OnCollisionStay2D(const Collision2D& c) {
  if (!c.collider) return;
  GameObject& o = c.collider->gameObject();
  if (o.CompareTag("Ground") || o.CompareTag("Player") || o.CompareTag("Box")) {
    // Still touching: the memory of the last contact that ended starts again when this one ends.
    IsGrounded = true;
    GroundTimer = 0;
    GoTimer = false;
  }
}

// It does not ask what was left. If something tagged Ground, Player or Box still touches,
// OnCollisionStay2D clears the flag again; otherwise Update counts down the memory.
void PlayerScript::OnCollisionExit2D(const Collision2D&) { GoTimer = true; }

void PlayerScript::OnTriggerEnter2D(Collider2D& other) {
  if (out_) return;
  GameObject& o = other.gameObject();
  if (o.CompareTag("SpeedUp")) {
    // A second pad during a dash runs the dash on; the gravity to restore stays the one from before.
    if (IsSpeedUp == 0 && rb_) MyGravety = rb_->gravityScale;
    if (rb_) rb_->gravityScale = 0;
    IsSpeedUp = 1;
    AudioSource* pad = o.GetComponent<AudioSource>();
    if (!pad) pad = Source.get();
    if (pad) pad->PlayOneShot(Powerup);
    // Without the cancel, the first pad's timer would end the second dash early. Pads at 0 s and
    // 0.2 s give one dash that ends at 0.55 s.
    CancelInvoke("SpeedDown");
    Invoke("SpeedDown", kDashSeconds);
  } else if (o.CompareTag("FinishLine")) {
    out_ = true;
    if (FinishStarsPrefab)
      World::Current()->Instantiate(FinishStarsPrefab, transform().position(), transform().rotation());
    if (auto* c = MatchController::Current<RunGameController>()) {
      // The names go in before FinishGame, so the controller has them when the game ends.
      c->FinishName = gameObject().name;
      if (PlayerPrefs::GetInt(keys::IsCups) == 1) c->AddNameWinner(gameObject().name);
      c->FinishGame();
    }
    if (Log::Enabled("run")) Log::Topic("run", gameObject().name + " finished");
    World::Current()->Destroy(&gameObject());
  } else if (o.CompareTag("Finish")) {
    // A Finish trigger ends the run without vibration, whereas a solid one in OnCollisionEnter2D
    // asks for it.
    Die(o, false);
  }
}

// JumpOff and SpeedDown are also the strings given to Invoke and CancelInvoke, so renaming either
// means changing those calls too.
void PlayerScript::Register(Module& m) {
  m.Type<PlayerScript>("PlayerScript")
      .Field("IsAIPlayer", &PlayerScript::IsAIPlayer)
      .Field("Movespeed", &PlayerScript::Movespeed)
      .Field("MySR", &PlayerScript::MySR)
      .Field("SpeedPrefab", &PlayerScript::SpeedPrefab)
      .Field("DustPrefab", &PlayerScript::DustPrefab)
      .Field("DeathPrefab", &PlayerScript::DeathPrefab)
      .Field("FinishStarsPrefab", &PlayerScript::FinishStarsPrefab)
      .Field("Jump1", &PlayerScript::Jump1)
      .Field("Jump2", &PlayerScript::Jump2)
      .Field("Powerup", &PlayerScript::Powerup)
      .Field("Source", &PlayerScript::Source)
      .Field("SensorLenght", &PlayerScript::SensorLenght)
      .Field("frontSensorPos", &PlayerScript::frontSensorPos)
      .Field("FrontSideSensorPosition", &PlayerScript::FrontSideSensorPosition)
      .Field("layerMask", &PlayerScript::layerMask)
      .Field("groundMask", &PlayerScript::groundMask)
      .Op("PlayerButton", &PlayerScript::PlayerButton)
      .Op("AiPlayerJump", &PlayerScript::AiPlayerJump)
      .Op("JumpOff", &PlayerScript::JumpOff)
      .Op("SpeedDown", &PlayerScript::SpeedDown);
}

}  // namespace pg
