/*
 * Records vertices, indices, texts and clip changes in flat arrays, with commands that keep the
 * drawing order. Consecutive triangles share one command; a text or clip command ends that batch,
 * so the next triangles open another. Clear also drops the layer marks and any clip still open.
 */
#include "DrawList.h"

#include <cassert>
#include <utility>

namespace eng {

void DrawList::Clear() {
  verts_.clear();
  indices_.clear();
  cmds_.clear();
  texts_.clear();
  layers_.clear();
  clipDepth_ = 0;
}

void DrawList::Triangles(std::span<const Vertex> verts) {
  assert(verts.size() % 3 == 0 && "Triangles takes whole triangles");
  // With asserts compiled out, a trailing partial triangle is dropped: 7 vertices add 6.
  size_t whole = verts.size() - verts.size() % 3;
  if (whole == 0) return;
  OpenBatch();
  int base = int(verts_.size());
  for (size_t i = 0; i < whole; ++i) {
    const Vertex& v = verts[i];
    verts_.push_back({{v.x, v.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}});
    indices_.push_back(base + int(i));
  }
  cmds_.back().count += uint32_t(whole);
}

void DrawList::Text(const TextItem& item) {
  if (item.utf8.empty()) return;
  // The index is taken before the push, so it names the entry about to be added.
  cmds_.push_back({DrawCommand::Kind::Text, uint32_t(texts_.size()), 0, {}});
  texts_.push_back(item);
}

void DrawList::Text(TextItem&& item) {
  if (item.utf8.empty()) return;
  cmds_.push_back({DrawCommand::Kind::Text, uint32_t(texts_.size()), 0, {}});
  texts_.push_back(std::move(item));
}

void DrawList::PushClip(SDL_Rect r) {
  cmds_.push_back({DrawCommand::Kind::PushClip, 0, 0, r});
  ++clipDepth_;
}

void DrawList::PopClip() {
  assert(clipDepth_ > 0 && "PopClip without PushClip");
  if (clipDepth_ == 0) return;
  cmds_.push_back({DrawCommand::Kind::PopClip, 0, 0, {}});
  --clipDepth_;
}

void DrawList::Reserve(size_t vertices, size_t indices) {
  verts_.reserve(vertices);
  indices_.reserve(indices);
}

}  // namespace eng
