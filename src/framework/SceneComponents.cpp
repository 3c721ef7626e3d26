/*
 * Small scene behaviours that do their work in engine callbacks: one-off work in Awake, Start, a
 * trigger or OnDestroy, repeated work in Update, LateUpdate or Draw. Objects are spawned and
 * removed through the current World.
 */
#include "SceneComponents.h"

namespace pg {
using namespace eng;

TimerManager* TimerManager::Instance = nullptr;

void CameraManager::Apply() {
  Camera* cam = Camera::main();
  if (!cam || Screen::width <= 0 || Screen::height <= 0) return;
  float aspect = float(Screen::width) / float(Screen::height);
  // Half the visible height: 1920 at 16:9 gives 1920 / 1.778 / 200 = 5.4, so the width is 2 * 5.4
  // * 1.778 = 19.2 units.
  cam->orthographicSize = horizontalResolution / aspect / 200.0f;
}

void RandomImage::Start() {
  int pick = Random::Range(0, 2);
  if (GameObject* o = Image[size_t(pick)].get()) o->SetActive(true);
}

void DestroyByTime::Start() { World::Current()->Destroy(&gameObject(), LifeTime); }

void DestroyObjectOnTrigger::OnTriggerEnter2D(Collider2D& other) { World::Current()->Destroy(&other.gameObject()); }

void SawScript::Update() { transform().RotateZ(RotationSpeed * Time::deltaTime); }

void freezeRotationChild::Awake() { rotation_ = transform().rotation(); }
void freezeRotationChild::LateUpdate() { transform().SetRotation(rotation_); }

void Spriteshadow::Start() { sortingOrder = -1; }

void Spriteshadow::LateUpdate() {}

void Spriteshadow::Draw(DrawContext& ctx) {
  // A soft dark ellipse under the caster, the size of its look.
  Vec2 size{1, 1};
  if (auto* a = GetComponent<ArtRenderer>()) size = a->size;
  Vec3 s = transform().lossyScale();
  // Dividing by the scale keeps the shadow's distance the same for any object size: at scale 2,
  // -0.01 becomes -0.005. A scale near zero counts as 1 to avoid dividing by it.
  Vec2 off{offset.x / (std::abs(s.x) > 1e-6f ? s.x : 1), offset.y / (std::abs(s.y) > 1e-6f ? s.y : 1)};
  ctx.painter.Ellipse(off, size * 0.5f, Color{0, 0, 0, 70});
}

void NoteSpawner::Update() {
  timer_ += Time::deltaTime;
  if (timer_ < 0.35f) return;
  // Any time beyond 0.35 s is dropped, so a slow frame never causes a burst of notes.
  timer_ = 0;
  GameObject* at = SpawnTransform.get();
  if (!at || !Note) return;
  World::Current()->Instantiate(Note, at->transform.position(), at->transform.rotation());
}

void NotesScript::Start() {
  transform().SetRotation(Quat::AboutZ(Random::Range(-50.0f, 50.0f)));
  if (auto* rb = GetComponent<Rigidbody2D>()) rb->AddForce(transform().right().xy() * speed, ForceMode2D::Impulse);
}

void SpawnOnDestroy::OnDestroy() {
  World* w = World::Current();
  if (!w || w->isClearing() || !Effect) return;
  w->Instantiate(Effect, transform().position(), transform().rotation());
}

}  // namespace pg
