/*
 * Moves a walker, paints the tiles under it and resolves the boxes it touches. FixedUpdate moves
 * persons and bots alike, while Update turns and animates persons only, since BotStep does that
 * for bots. A tile's owner is kept in its object name: painting renames it to BlockName, and
 * counting or cashing in compares names across the floor. BoxWorthTaking makes the choice for both
 * the bot and the hint offered for a person's seat. IsSMove gates all steering, and a stun clears
 * it until MoveOn.
 */
#include "ColorPlayer.h"

#include "ColorGameController.h"

#include "framework/framework.h"

#include <algorithm>
#include <cmath>

namespace pg {
using namespace eng;

namespace {
constexpr const char* kIdleClip = "PlayerStopAnimation";
constexpr const char* kMoveClip = "PlayerMoveAnimation";
constexpr float kStepEvery = 0.25f;  // seconds between footsteps
constexpr float kTurnRate = 10;      // share of the turn per second
constexpr float kStunSeconds = 3;
constexpr float kWallClearance = 2;  // a wandering bot turns this close to what is ahead
constexpr float kTileCountEvery = 0.5f;
constexpr float kLastRush = 8;  // seconds left when a bot cashes in whatever it has

// A taken box can still turn up in a sensor's list or a trigger call after Destroy, so callers
// test this before using it.
bool Gone(const GameObject& o) { return o.destroyRequested(); }
}  // namespace

void SetPopupText(GameObject& popup, const std::string& text) {
  Transform* label = popup.transform.Find("Text");
  // Without a child "Text" the label is looked for on the pop-up itself.
  GameObject& o = label ? label->gameObject() : popup;
  if (auto* t = o.GetComponent<Text>()) t->SetText(text);
  if (auto* a = o.GetComponent<ArtRenderer>()) a->text = text;
}

void ColorPlayer::Awake() {
  rb_ = GetComponent<Rigidbody2D>();
  anim_ = gameObject().GetComponentInChildren<Animator>();
  art_ = gameObject().GetComponentInChildren<ArtRenderer>();
  if (!Source) Source = GetComponent<AudioSource>();
  if (!CheckTarget) CheckTarget = gameObject().GetComponentInChildren<ObjectSens>();
  // Seeded here because Update may restore LastRotation before the first physics step has recorded
  // one.
  LastRotation = transform().rotation();
}

void ColorPlayer::Start() {
  PlayClip(kIdleClip);
  // Each walker draws its own threshold so that bots do not all cash in at the same count: a
  // CashAt of 12 gives 7.2 to 16.8, rounded to 7 to 17. The minimum of 1 keeps a bot with no tiles
  // away from colour boxes.
  cashAt_ = std::max(1, int(std::lround(float(CashAt) * Random::Range(0.6f, 1.4f))));
  // The hint callback captures this walker, so OnDestroy has to clear it.
  if (!IsAIPlayer) AutopilotHints::Offer(SeatOfName(gameObject().name), this, [this] { return PlayerHint(); });
}

void ColorPlayer::OnDestroy() { AutopilotHints::Clear(SeatOfName(gameObject().name), this); }

void ColorPlayer::PlayClip(const char* clip) {
  if (anim_) anim_->Play(clip);
}

Vec2 ColorPlayer::Stick() const { return JoystickAxes(HorizontalAxys, VertivcalAxys); }

void ColorPlayer::FixedUpdate() {
  if (IsSMove) {
    if (!IsAIPlayer) {
      Vec2 move = Stick() * (MoveSpeed * Time::deltaTime);
      if (move.x != 0 || move.y != 0) {
        Vec2 at = (rb_ ? rb_->position() : transform().position().xy()) + move;
        if (rb_)
          rb_->MovePosition(at);
        else
          transform().SetPosition({at.x, at.y, transform().position().z});
      }
    } else {
      BotStep();
    }
  }
  // Recorded after the move; Update and MoveOff go back to this facing when the walker has to hold
  // still.
  LastRotation = transform().rotation();
}

void ColorPlayer::FootStep() {
  StepTimer += Time::deltaTime;
  if (StepTimer < kStepEvery) return;
  if (AudioSource* s = Source.get()) s->PlayOneShot(Random::Range(0, 2) == 0 ? Step1 : Step2);
  StepTimer = 0;
}

// Runs once per physics step while the bot may move. With a box worth taking it walks straight
// there; otherwise it keeps one random heading and pushes itself along it until something is close
// ahead.
void ColorPlayer::BotStep() {
  Vec2 at = rb_ ? rb_->position() : transform().position().xy();
  if (GameObject* target = BoxWorthTaking()) {
    Vec2 to = target->transform.position().xy() - at;
    // A bot's forward is +x, matching the right() used for the ray below: a box straight above
    // gives 90 degrees. Update uses +y as forward for persons.
    float heading = std::atan2(to.y, to.x) * kRad2Deg;
    if (rb_) rb_->MoveRotation(heading);
    else transform().SetRotation(Quat::AboutZ(heading));
    float a = MoveSpeed * Random::Range(0.5f, 1.0f), b = MoveSpeed * Random::Range(0.5f, 1.0f);
    // The speed is drawn anew each step between two random bounds, so a MoveSpeed of 4 gives 2 to
    // 4 units per second, 3 on average.
    float step = Random::Range(std::min(a, b), std::max(a, b)) * Time::deltaTime;
    float len = to.Length();
    // Lands on the box when it is within one step, which avoids overshooting and also avoids
    // dividing by a zero length.
    Vec2 next = len <= step ? at + to : at + to * (step / len);
    if (rb_) rb_->MovePosition(next);
    else transform().SetPosition({next.x, next.y, transform().position().z});
    // Makes the bot pick a fresh heading once the box is gone.
    IsRotation = false;
  } else {
    if (!IsRotation) {
      StepTimer = 0;
      PlayClip(kIdleClip);
      euler = {0, 0, Random::Range(0.0f, 360.0f)};
      IsRotation = true;
    }
    if (rb_) rb_->MoveRotation(euler.z);
    else transform().SetRotation(Quat::AboutZ(euler.z));
    Vec2 ahead = transform().right().xy();
    // Only walls and walkers stop the way: tiles and boxes are triggers it walks over.
    uint32_t mask = Layers::GetMask({"Wall", "Player"});
    RaycastHit2D hit = Physics2D::Raycast(at, ahead, 1e6f, mask, &gameObject());
    if (!hit) return;
    // Clearing the flag draws a new heading on the next step. That one may face a wall too, in
    // which case it is drawn again, until the way is clear.
    if (hit.distance <= kWallClearance) {
      IsRotation = false;
      return;
    }
    if (rb_) rb_->AddForce(ahead * AiSpeed);
  }
  FootStep();
  PlayClip(kMoveClip);
}

void ColorPlayer::Update() {
  // Comes before the bot check so that a stunned bot changes its look as well.
  SetLook();
  if (IsAIPlayer) return;
  Vec2 stick = Stick();
  if ((stick.x == 0 && stick.y == 0) || !IsSMove) {
    // Undoes any turn made since the last physics step, so an idle or frozen walker keeps its
    // facing.
    transform().SetRotation(LastRotation);
    StepTimer = 0;
    PlayClip(kIdleClip);
    return;
  }
  FootStep();
  PlayClip(kMoveClip);
  // Measured from +y, counter-clockwise: stick up gives 0 degrees, stick right gives -90.
  float angle = std::atan2(-stick.x, stick.y) * kRad2Deg;
  // At 60 frames per second the share is 10/60, about a sixth of the turn per frame.
  Quat turned = TurnTowards(transform().rotation(), angle, kTurnRate * Time::deltaTime);
  if (rb_) rb_->MoveRotation(turned.ZDegrees());
  else transform().SetRotation(turned);
}

void ColorPlayer::SetLook() {
  if (art_) art_->variant = stunned_ ? 1 : 0;
}

int ColorPlayer::OwnTiles() const {
  // Counted every half second: bots and hints ask every step.
  auto* self = const_cast<ColorPlayer*>(this);
  // A negative time means never counted. Newly painted tiles can therefore show up to half a
  // second late.
  if (tilesCheckedAt_ >= 0 && float(Time::time) - tilesCheckedAt_ < kTileCountEvery) return ownTiles_;
  self->tilesCheckedAt_ = float(Time::time);
  int n = 0;
  for (GameObject* t : World::Current()->FindGameObjectsWithTag("ColorBlock")) n += t->name == BlockName;
  ownTiles_ = n;
  return n;
}

// Takes the first acceptable box in the list. Only the whole-floor list is sorted by distance; a
// sensor's boxes are tried in the order it holds them. Rocket boxes are always acceptable, while a
// colour box is passed over until it pays.
GameObject* ColorPlayer::BoxWorthTaking() const {
  // A bot sees with its sensor; a person looks at the whole floor.
  std::vector<GameObject*> boxes;
  if (ObjectSens* sensor = CheckTarget.get()) {
    for (const Ref<Collider2D>& c : sensor->Colliders)
      if (Collider2D* col = c.get()) boxes.push_back(&col->gameObject());
  } else {
    World& w = *World::Current();
    for (const char* tag : {"Rocket", "Finish"})
      for (GameObject* b : w.FindGameObjectsWithTag(tag)) boxes.push_back(b);
    Vec2 at = transform().position().xy();
    std::sort(boxes.begin(), boxes.end(), [&](GameObject* a, GameObject* b) {
      return (a->transform.position().xy() - at).SqrLength() < (b->transform.position().xy() - at).SqrLength();
    });
  }
  const auto* match = MatchController::Current<ColorGameController>();
  // Without a match the time left is taken as 60, so the last rush never starts.
  float left = match ? match->TimeLeft() : 60;
  for (GameObject* box : boxes) {
    if (Gone(*box)) continue;
    if (box->CompareTag("Rocket")) return box;
    if (box->CompareTag("Finish")) {
      int own = OwnTiles();
      // With a threshold of 12 and 5 tiles, the box is ignored at 20 seconds left but taken at 8
      // or less.
      if (own >= cashAt_ || (left <= kLastRush && own > 0)) return box;
    }
  }
  return nullptr;
}

AutopilotHint ColorPlayer::PlayerHint() const {
  if (!IsSMove) return {};
  Vec2 at = transform().position().xy();
  Vec2 goal;
  bool found = false;
  if (GameObject* box = BoxWorthTaking()) {
    goal = box->transform.position().xy();
    found = true;
  } else {
    float best = 1e9f;
    for (GameObject* t : World::Current()->FindGameObjectsWithTag("ColorBlock")) {
      if (t->name == BlockName) continue;
      Vec2 p = t->transform.position().xy();
      float d = (p - at).SqrLength();
      // The distance is squared, so 0.3 skips tiles within about 0.55 units. Otherwise the goal
      // could be the tile underfoot, which gives hardly any direction.
      if (d > 0.3f && d < best) {
        best = d;
        goal = p;
        found = true;
      }
    }
  }
  if (!found) return {};
  Vec2 dir = (goal - at).Normalized();
  return {false, dir.x, dir.y};
}

void ColorPlayer::OnCollisionEnter2D(const Collision2D& c) {
  GameObject* other = c.gameObject;
  if (!other || !other->CompareTag("Player") || c.contacts.empty() || !rb_) return;
  // Points from the contact towards this walker's own centre, so each walker pushes only itself
  // away.
  Vec2 away = (transform().position().xy() - c.contacts.front().point).Normalized();
  rb_->AddForce(away * force, ForceMode2D::Impulse);
}

void ColorPlayer::OnTriggerEnter2D(Collider2D& other) {
  GameObject& o = other.gameObject();
  if (o.CompareTag("ColorBlock")) {
    if (auto* tile = o.GetComponent<ArtRenderer>()) {
      // Only a change of owner restarts the pop; walking over one's own tile leaves it alone.
      if (o.name != BlockName) tile->value = float(Time::time);  // the paint pops
      tile->tint = MyColor;
    }
    // The rename also takes the tile from a rival, whose counts no longer match it.
    o.name = BlockName;
    return;
  }
  // A box two walkers reach in the same step goes to the first.
  if (Gone(o)) return;
  if (o.CompareTag("Finish"))
    TakeColorBox(o);
  else if (o.CompareTag("Rocket"))
    TakeRocketBox(o);
}

void ColorPlayer::TakeColorBox(GameObject& box) {
  if (PlayerPrefs::GetInt(keys::VibrationCheck) == 0) GameServices::TriggerVibrate();
  auto* match = MatchController::Current<ColorGameController>();
  // The box's name is its spawn point, so it must be read before LeaveSpark destroys the box.
  if (match) match->BoxGone(false, box.name);
  if (AudioSource* s = Source.get()) s->PlayOneShot(GetColor);
  int count = 0;
  for (GameObject* t : World::Current()->FindGameObjectsWithTag("ColorBlock")) {
    // Counts afresh instead of using OwnTiles, whose cached number may be stale: the score must
    // equal the tiles reset here. Seven tiles add 7 and show "+7"; none still shows "+0".
    if (t->name != BlockName) continue;
    if (auto* tile = t->GetComponent<ArtRenderer>()) {
      tile->tint = BlockColor;
      tile->value = float(Time::time);
    }
    t->name = "colorBlock";
    ++count;
  }
  // Drops the cached count at once, so a bot does not head for another colour box on tiles it has
  // just cashed.
  ownTiles_ = 0;
  if (match) match->AddScore(i, count);
  if (GameObject* popup = World::Current()->Instantiate(CountTextPrefab, transform().position(), Quat::Identity()))
    SetPopupText(*popup, "+" + std::to_string(count));
  LeaveSpark(box);
}

void ColorPlayer::TakeRocketBox(GameObject& box) {
  if (PlayerPrefs::GetInt(keys::VibrationCheck) == 0) GameServices::TriggerVibrate();
  if (auto* match = MatchController::Current<ColorGameController>()) match->BoxGone(true, box.name);
  if (GameObject* rockets = World::Current()->Instantiate(RocketPrefabPrefab, transform().position(), Quat::Identity())) {
    // Rockets carry their launcher's name and fly past it.
    std::vector<GameObject*> open{rockets};
    // Walks the whole hierarchy with an explicit stack, so nested rockets get the name too.
    while (!open.empty()) {
      GameObject* r = open.back();
      open.pop_back();
      r->name = gameObject().name;
      for (GameObject* ch : r->transform.children()) open.push_back(ch);
    }
  }
  LeaveSpark(box);
}

// Called last by both box handlers, because it destroys the box whose name and place they need.
void ColorPlayer::LeaveSpark(GameObject& box) {
  World::Current()->Instantiate(SparkPrefab, box.transform.position(), box.transform.rotation());
  World::Current()->Destroy(&box);
}

void ColorPlayer::MoveOff() {
  IsSMove = false;
  stunned_ = true;
  // A second hit starts the three seconds again.
  CancelInvoke("MoveOn");
  Invoke("MoveOn", kStunSeconds);
  // With IsSMove off BotStep no longer runs, so nothing else would put a bot into its idle clip. A
  // person's Update does this by itself.
  if (IsAIPlayer) {
    transform().SetRotation(LastRotation);
    StepTimer = 0;
    PlayClip(kIdleClip);
  }
}

void ColorPlayer::MoveOn() {
  stunned_ = false;
  // The clock may have run out during the stun: then the walker stays frozen.
  if (auto* m = MatchController::Current(); m && (m->IsGameOver || !m->IsStart)) return;
  IsSMove = true;
}

// IsSMove is not listed as a field: the match sets it through SetMove, and the stun switches it
// off and on.
void ColorPlayer::Register(Module& m) {
  m.Type<ColorPlayer>("ColorPlayer")
      .Field("i", &ColorPlayer::i)
      .Field("IsAIPlayer", &ColorPlayer::IsAIPlayer)
      .Field("MoveSpeed", &ColorPlayer::MoveSpeed)
      .Field("force", &ColorPlayer::force)
      .Field("AiSpeed", &ColorPlayer::AiSpeed)
      .Field("HorizontalAxys", &ColorPlayer::HorizontalAxys)
      .Field("VertivcalAxys", &ColorPlayer::VertivcalAxys)
      .Field("MyColor", &ColorPlayer::MyColor)
      .Field("BlockColor", &ColorPlayer::BlockColor)
      .Field("BlockName", &ColorPlayer::BlockName)
      .Field("CountTextPrefab", &ColorPlayer::CountTextPrefab)
      .Field("RocketPrefabPrefab", &ColorPlayer::RocketPrefabPrefab)
      .Field("SparkPrefab", &ColorPlayer::SparkPrefab)
      .Field("Step1", &ColorPlayer::Step1)
      .Field("Step2", &ColorPlayer::Step2)
      .Field("GetColor", &ColorPlayer::GetColor)
      .Field("Source", &ColorPlayer::Source)
      .Field("CheckTarget", &ColorPlayer::CheckTarget)
      .Field("CashAt", &ColorPlayer::CashAt)
      .Op("MoveOff", &ColorPlayer::MoveOff)
      .Op("MoveOn", &ColorPlayer::MoveOn)
      .Op("OnRotation", &ColorPlayer::OnRotation)
      .Op("OffRotation", &ColorPlayer::OffRotation);
}

}  // namespace pg
