#pragma once
// A rectangle of water drawn as a generated triangle mesh whose top edge is a row of vertical
// springs ("columns"). Bodies that cross its box trigger push the springs; the push spreads to the
// neighbours and dies down, a crest that falls back splashes, and an optional idle wave keeps the
// surface moving. Local units: x to the right, y up, the rectangle centred on the object.

#include "engine/engine.h"

#include <vector>

namespace pg {

class Water2D;

// The line along a water surface, drawn as one stroke through its points: a line of many short
// segments otherwise pays two round caps a segment, and where they overlap at every joint a
// see-through colour shows beads.
class WaterSurfaceLine : public eng::LineRenderer {
 public:
  // Per segment (points i to i + 1), whether something in front hides it; empty: none is.
  std::vector<bool> hidden;
  void Draw(eng::DrawContext& ctx) override;

 private:
  std::vector<eng::Vec2> local_, run_;
};

// One spring of the surface, under a top-row vertex of the mesh.
struct WaterColumn {
  float TargetHeight = 0;     // rest height, local y
  float Height = 0;           // current local y of the surface vertex
  float Speed = 0;            // vertical speed, local units per spring step
  float lastHeight = 0;       // Height at the previous step
  bool enableSplash = false;  // armed by an entry
  bool hasToSplash = false;   // above the splash limit
  bool splashNow = false;
  Water2D* water = nullptr;
  int index = 0;
};

class Water2D : public eng::Behaviour {
 public:
  // Scene fields.
  float width = 100, height = 100;              // local units; both above 0
  int waterSubdivisions = 1;                    // segments of the surface (columns = segments + 1); above 0
  float Tension = 0.025f;                       // spring stiffness towards the rest height, per step
  float Dampening = 0.025f;                     // spring damping, per step
  float Spread = 0.25f;                         // share of a height difference passed to a neighbour per pass
  int neighbours = 8;                           // spreading passes per step
  float objectSizeDampening = 1;                // divisor of the push given beside an entry; above 0
  float maxWaterForceApplied = 50;              // bound on the vertical speed taken from an entering body
  float heightLimitToSplashParticles = 10;      // height above rest a column must pass to splash
  float idleFactor = 0;                         // push of the travelling idle wave; 0 = none
  float idleWavesSpeed = 0;                     // columns per second of the idle wave
  eng::ArtName waterMaterial;                   // optional texture piece drawn over the rectangle
  eng::Vec2 uvAnimationSpeed{1, 0};             // texture scroll per second; (0, 0) = none
  eng::Color deepColor{51, 51, 51, 255};        // vertex colour of the bottom row
  eng::Color surfaceColor{255, 255, 255, 255};  // vertex colour of the top row
  // How far below the top the built mesh reaches, its colours still those of the whole height: a
  // water whose deep colour fades out leaves off the bottom that barely shows. 0 = the whole height.
  float meshDepth = 0;
  // How far below the rest level the moving mesh reaches; the water under it, down to the mesh's
  // depth, is a still strip on a child drawn at `stillSortingOrder`, so a window keeps it in a
  // texture and redraws only the band that moves. 0 = one mesh for the whole depth. A trough that
  // dips under the band leaves the still strip's top showing above it.
  float bandDepth = 0;
  int stillSortingOrder = 0;
  float surfaceLineWidth = 1;  // line along the surface; 0 or less: none
  eng::Color surfaceLineColor{0, 0, 204, 128};
  eng::Prefab waterSplash, afterPeakwaterSplash;  // particle effects: entry splash, crest splash
  std::vector<eng::ClipRef> splashSounds;         // one drawn at random per entry
  // Bodies crossing the surface slower than this (world units per second) make no entry, so a
  // body put down in the water or resting on the surface stays quiet. 0 = every crossing counts.
  float minEntrySpeed = 0;
  // Spring steps per second of game time; the spring constants are per step, so the surface moves
  // the same at any frame rate.
  float stepsPerSecond = 60;

  // State.
  std::vector<WaterColumn> columns;
  std::vector<eng::Vec2> meshVertices;  // the mesh's vertices, written back whole every frame
  eng::MeshRenderer* myMesh = nullptr;
  eng::MeshRenderer* stillMesh = nullptr;  // the still strip under the band, when there is one
  eng::LineRenderer* surfaceLine = nullptr;
  eng::ArtRenderer* texture = nullptr;
  eng::BoxCollider2D* myCollider = nullptr;
  int firstUpVertex = 0;
  float idleWaveCounter = 0;
  int lastIdleWaveColumn = -1;
  eng::Vec2 textureOffset{};

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;

  // A disturbance of vertical speed `speed` (local units per step) and width `size` at a world point.
  void ObjectEnteredWater(eng::Vec3 position, float speed, float size, bool emitParticles);
  // The same with the x half-extent of a world box as the width.
  void ObjectEnteredWater(eng::Vec3 position, float speed, eng::Vec2 boundsMin, eng::Vec2 boundsMax,
                          bool emitParticles);
  void MoveSpring(int index, float speed);
  void SplashParticles(const WaterColumn& column);
  // Moves the rest height of every column and fits the box trigger to the new level.
  void SetHeight(float newHeight);
  void CreateWaterPlane();
  void InitializeWater();
  void UpdateSurfaceLinePosition();
  void DestroyWater();
  // Leaves out of the drawing what an opaque disc in front of the water hides (world units; for
  // water that stays put): mesh segments wholly under it, up to `rise` above the rest level, and
  // the surface line there. The columns and everything they float are untouched.
  void HideUnder(eng::Vec2 centre, float radius, float rise);

  // One spring step and its spreading passes (what each 1/stepsPerSecond of game time runs).
  void StepSprings();
  // World y of the surface above world x (the rest level outside the water), for floating bodies.
  float SurfaceY(float worldX) const;
  // The column whose top vertex is nearest to a world point (leftmost on ties); -1 without columns.
  int NearestColumn(eng::Vec3 world) const;
  eng::Vec3 ColumnWorld(int index) const;
  // Entry and crest splash effects, spawned once.
  eng::ParticleSystem* entrySplash() const { return entrySplash_.get(); }
  eng::ParticleSystem* crestSplash() const { return crestSplash_.get(); }

  static void Register(eng::Module& m);

 private:
  void Entry(eng::Collider2D& other);
  void WriteMesh();
  float bandBottom_ = 0;  // local y of the moving mesh's bottom row, when it is a band
  bool band_ = false;
  std::vector<float> deltas_;  // a spreading pass: share of the height difference to the left neighbour
  eng::Ref<eng::ParticleSystem> entrySplash_, crestSplash_;
  eng::Ref<eng::AudioSource> source_;
  double stepClock_ = 0;
  double loadedAt_ = 0;
  bool valid_ = false;
};

}  // namespace pg
