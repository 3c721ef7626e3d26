#include "TankArena.h"

#include "TankArt.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace pg {
using namespace eng;

namespace {
TankArena* g_arena = nullptr;

// Route costs: a straight step, a diagonal one, and the extra for a crate still standing (a bot
// shoots it away or goes round).
constexpr int kStep = 10, kDiagonal = 14, kCrate = 60;
// How far along its route a tank looks for the farthest point still in sight, cells.
constexpr int kLookAhead = 14;
// Half the width of a tank's path, units: a line is clear when both its edges are.
constexpr float kHalfPath = 0.38f;
}  // namespace

TankArena* TankArena::Current() { return g_arena; }

void TankArena::Awake() {
  g_arena = this;
  std::string problem;
  layout_ = TankLayout::Parse(Layout, Cell, CornerCells, &problem);
  if (!problem.empty()) Log::Warn(gameObject().Path() + ": TankArena", "Layout " + problem);
  BuildColliders();
}

void TankArena::OnDestroy() {
  if (g_arena == this) g_arena = nullptr;
}

void TankArena::BuildColliders() {
  World& w = *World::Current();
  auto solid = [&](TankCell kind, const char* name, const char* layer, const char* tag) {
    GameObject* o = w.Create(name, &gameObject());
    o->tag = tag;
    if (int l = Layers::NameToLayer(layer); l >= 0) o->layer = l;
    for (const TankLayout::Rect& q : layout_.Merge(kind)) {
      auto* b = o->AddComponent<BoxCollider2D>();
      b->offset = layout_.RectCentre(q);
      b->size = layout_.RectSize(q);
      b->friction = 0.1f;
    }
  };
  solid(TankCell::Wall, "Walls", "Wall", "Wall");
  solid(TankCell::Bunker, "Bunkers", "Wall", "Wall");
  solid(TankCell::Water, "Water", "Water", "Water");
  crates_.assign(layout_.cells.size(), {});
  if (!CratePrefab) return;
  for (int r = 0; r < layout_.rows; ++r)
    for (int c = 0; c < layout_.cols; ++c)
      if (layout_.At(c, r) == TankCell::Crate)
        if (GameObject* o = w.Instantiate(CratePrefab, Vec3(layout_.Centre(c, r)), Quat::Identity(), &gameObject()))
          crates_[size_t(r * layout_.cols + c)] = o;
}

int TankArena::NodeCost(int i, int j) const {
  const int w = layout_.cols + 1;
  if (i < 0 || j < 0 || i >= w || j > layout_.rows) return -1;
  return costs_[size_t(j * w + i)];
}

int TankArena::WorkOutNodeCost(int i, int j) const {
  // A node is a cell corner: a tank centred on it has the four cells round it to itself.
  int extra = 0;
  for (int r = j - 1; r <= j; ++r)
    for (int c = i - 1; c <= i; ++c) {
      TankCell k = layout_.At(c, r);
      if (k == TankCell::Crate) {
        if (crates_[size_t(r * layout_.cols + c)]) extra = kCrate;
      } else if (k != TankCell::Floor) {
        return -1;
      }
    }
  return extra;
}

Vec2 TankArena::NodePosition(int node) const {
  const int w = layout_.cols + 1;
  return {float(node % w) * layout_.cell - float(layout_.cols) * layout_.cell * 0.5f,
          float(layout_.rows) * layout_.cell * 0.5f - float(node / w) * layout_.cell};
}

namespace {
// The nearest whole number, halves going towards `centre`: mirror-image points get mirror-image
// nodes, so no side of a symmetric map has a shorter way.
int RoundTowards(float u, float centre) { return int(u < centre ? std::floor(u + 0.5f) : std::ceil(u - 0.5f)); }
}  // namespace

int TankArena::NodeOf(Vec2 p) const {
  const float w = float(layout_.cols), h = float(layout_.rows);
  int i = std::clamp(RoundTowards((p.x + w * layout_.cell * 0.5f) / layout_.cell, w * 0.5f), 0, layout_.cols);
  int j = std::clamp(RoundTowards((h * layout_.cell * 0.5f - p.y) / layout_.cell, h * 0.5f), 0, layout_.rows);
  return j * (layout_.cols + 1) + i;
}

const std::vector<int>& TankArena::DistancesTo(int goal) const {
  uint64_t alive = 0;
  for (const auto& k : crates_) alive = alive * 31 + (k ? 1 : 0);
  if (alive != costsFor_ || costs_.empty()) {
    // The walls never change; a crate shot away does, and only then are the node costs worked out.
    const int w = layout_.cols + 1, h = layout_.rows + 1;
    costs_.resize(size_t(w * h));
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) costs_[size_t(j * w + i)] = WorkOutNodeCost(i, j);
    costsFor_ = alive;
  }
  ++uses_;
  for (Field& f : fields_)
    if (f.goal == goal && f.crates == alive) {
      f.used = uses_;
      return f.dist;
    }
  constexpr size_t kFields = 8;
  fields_.reserve(kFields);  // fields stay put: callers hold one while they walk it
  if (fields_.size() < kFields) fields_.emplace_back();
  Field& f =
      *std::min_element(fields_.begin(), fields_.end(), [](const Field& a, const Field& b) { return a.used < b.used; });
  f.goal = goal;
  f.crates = alive;
  f.used = uses_;
  std::vector<int>& dist = f.dist;
  const int w = layout_.cols + 1, h = layout_.rows + 1;
  dist.assign(size_t(w * h), -1);
  using Item = std::pair<int, int>;  // cost, node
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  // A goal off the tanks' paths (a box by a wall) is reached from the open nodes round it.
  const int gi = goal % w, gj = goal / w;
  for (int ring = 0; ring <= 3 && open.empty(); ++ring)
    for (int dj = -ring; dj <= ring; ++dj)
      for (int di = -ring; di <= ring; ++di) {
        int i = gi + di, j = gj + dj;
        if (std::max(std::abs(di), std::abs(dj)) != ring || i < 0 || j < 0 || i >= w || j >= h) continue;
        int cost = NodeCost(i, j);
        if (cost < 0) continue;
        dist[size_t(j * w + i)] = ring * kStep + cost;
        open.push({ring * kStep + cost, j * w + i});
      }
  while (!open.empty()) {
    auto [d, node] = open.top();
    open.pop();
    if (d > dist[size_t(node)]) continue;
    const int i = node % w, j = node / w;
    for (int dj = -1; dj <= 1; ++dj)
      for (int di = -1; di <= 1; ++di) {
        int ni = i + di, nj = j + dj;
        if ((di == 0 && dj == 0) || ni < 0 || nj < 0 || ni >= w || nj >= h) continue;
        int cost = NodeCost(ni, nj);
        if (cost < 0) continue;
        if (di != 0 && dj != 0 && (NodeCost(ni, j) < 0 || NodeCost(i, nj) < 0)) continue;
        int next = nj * w + ni;
        int nd = d + (di != 0 && dj != 0 ? kDiagonal : kStep) + cost;
        if (dist[size_t(next)] < 0 || nd < dist[size_t(next)]) {
          dist[size_t(next)] = nd;
          open.push({nd, next});
        }
      }
  }
  return dist;
}

bool TankArena::ClearLine(Vec2 a, Vec2 b) const {
  Vec2 d = b - a;
  float len = d.Length();
  if (len < 1e-4f) return true;
  Vec2 side = Vec2{-d.y, d.x} * (kHalfPath / len);
  // Steps under half a cell: a line cannot pass a cell's corner unseen.
  int steps = int(std::ceil(len / 0.25f));
  for (int k = 0; k <= steps; ++k) {
    Vec2 p = a + d * (float(k) / float(steps));
    for (Vec2 q : {p + side, p - side}) {
      int c, r;
      layout_.CellOf(q, c, r);
      TankCell kind = layout_.At(c, r);
      if (kind == TankCell::Crate ? bool(crates_[size_t(r * layout_.cols + c)]) : kind != TankCell::Floor) return false;
    }
  }
  return true;
}

// The best node a tank at `p` can start its route from: the nearest ones, then the ones beside.
int TankArena::StartNode(Vec2 p, const std::vector<int>& d) const {
  const int w = layout_.cols + 1, h = layout_.rows + 1;
  const int n = NodeOf(p), ni = n % w, nj = n / w;
  int at = -1;
  for (int ring = 0; ring <= 2 && at < 0; ++ring)
    for (int dj = -ring; dj <= ring; ++dj)
      for (int di = -ring; di <= ring; ++di) {
        int i = ni + di, j = nj + dj;
        if (i < 0 || j < 0 || i >= w || j >= h) continue;
        int node = j * w + i;
        if (d[size_t(node)] < 0) continue;
        // Equal costs go to the node nearer the tank: the same choice on either side of a mirror.
        if (at < 0 || d[size_t(node)] < d[size_t(at)] ||
            (d[size_t(node)] == d[size_t(at)] &&
             Vec2::Distance(NodePosition(node), p) < Vec2::Distance(NodePosition(at), p) - 1e-4f))
          at = node;
      }
  return at;
}

int TankArena::RouteCells(Vec2 from, Vec2 goal) const {
  if (layout_.cells.empty()) return -1;
  const std::vector<int>& d = DistancesTo(NodeOf(goal));
  int at = StartNode(from, d);
  return at < 0 ? -1 : d[size_t(at)] / kStep;
}

std::optional<Vec2> TankArena::NextWaypoint(Vec2 from, Vec2 goal, Vec2 heading) const {
  if (layout_.cells.empty()) return std::nullopt;
  if (ClearLine(from, goal)) return goal;
  const int w = layout_.cols + 1, h = layout_.rows + 1;
  const std::vector<int>& d = DistancesTo(NodeOf(goal));
  int at = StartNode(from, d);
  if (at < 0) return std::nullopt;
  int path[kLookAhead + 1];
  int steps = 0;
  path[steps++] = at;
  for (int k = 0; k < kLookAhead && d[size_t(at)] > 0; ++k) {
    const int i = at % w, j = at / w;
    int next = at;
    for (int dj = -1; dj <= 1; ++dj)
      for (int di = -1; di <= 1; ++di) {
        int ni = i + di, nj = j + dj;
        if (ni < 0 || nj < 0 || ni >= w || nj >= h) continue;
        int node = nj * w + ni;
        if (d[size_t(node)] < 0) continue;
        // Of equal steps down, the one the tank faces more, then the one nearer the goal: two ways
        // round an obstacle cost the same, and a tank goes the way it looks, as its mirror image
        // on the other side of a symmetric map does.
        auto rank = [&](int n) {
          Vec2 q = NodePosition(n);
          return Vec2::Dot(q - NodePosition(at), heading) * 10 - Vec2::Distance(q, goal);
        };
        if (d[size_t(node)] < d[size_t(next)] ||
            (next != at && d[size_t(node)] == d[size_t(next)] && rank(node) > rank(next) + 1e-4f))
          next = node;
      }
    if (next == at) break;
    at = next;
    path[steps++] = at;
  }
  // The farthest point of the route still in sight: looked for from the far end, so a clear view
  // costs one look.
  for (int k = steps - 1; k > 0; --k)
    if (Vec2 p = NodePosition(path[k]); ClearLine(from, p)) return p;
  return NodePosition(path[0]);
}

void TankArena::Draw(DrawContext& ctx) { tankart::DrawLayout(ctx.painter, layout_, Theme, ctx.time, false); }

}  // namespace pg
