#pragma once
// An ordered list of draw commands in frame pixels, filled each frame and executed by a RenderTarget.

#include "Color.h"
#include "TextItem.h"

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

namespace eng {

struct Vertex {
  float x, y;  // frame pixels
  Color color;
  float u = 0, v = 0;  // unused for untextured triangles
};

struct DrawCommand {
  enum class Kind : uint8_t { Triangles, Text, PushClip, PopClip };
  Kind kind = Kind::Triangles;
  uint32_t first = 0;  // Triangles: first index; Text: item index
  uint32_t count = 0;  // Triangles: index count
  SDL_Rect clip{};     // PushClip: rectangle in frame pixels
};

class DrawList {
 public:
  // Drops every command; keeps the memory for the next frame.
  void Clear();
  // Appends whole triangles (size a multiple of 3) to the current batch.
  void Triangles(std::span<const Vertex> verts);
  // Text, drawn in order with the triangles around it.
  void Text(const TextItem& item);
  void Text(TextItem&& item);
  // Restricts later drawing to `r` (intersected with the enclosing clip) until the matching PopClip.
  void PushClip(SDL_Rect r);
  void PopClip();

  // Indexed triangles, for builders: AddVertex() returns the new vertex's index, AddTriangle()
  // takes three indices returned by AddVertex() since the last Clear().
  int AddVertex(float x, float y, SDL_Color c) {
    OpenBatch();
    verts_.push_back({{x, y}, c, {0, 0}});
    return int(verts_.size() - 1);
  }
  void AddTriangle(int i, int j, int k) {
    OpenBatch();
    indices_.push_back(i);
    indices_.push_back(j);
    indices_.push_back(k);
    cmds_.back().count += 3;
  }
  void Reserve(size_t vertices, size_t indices);
  // Ends a layer (one renderer's drawing, named by a caller-chosen id that stays the same from
  // frame to frame): a window may keep a layer that does not change in a texture of its own. A
  // layer owns the vertices, indices and commands added since the previous mark (a renderer that
  // only writes text ends a layer too, so its text stays out of the next one); id 0 is never kept.
  void MarkLayer(uint64_t id = 0) {
    size_t from = layers_.empty() ? 0 : layers_.back().indexEnd;
    size_t cfrom = layers_.empty() ? 0 : layers_.back().commandEnd;
    if (indices_.size() > from || cmds_.size() > cfrom)
      layers_.push_back({indices_.size(), verts_.size(), cmds_.size(), id});
  }
  struct Layer {
    size_t indexEnd;    // one past the layer's last index
    size_t vertexEnd;   // one past the layer's last vertex
    size_t commandEnd;  // one past the layer's last command (its triangles may begin in the one before)
    uint64_t id;
  };
  std::span<const Layer> Layers() const { return layers_; }

  size_t TriangleCount() const { return indices_.size() / 3; }
  size_t TextCount() const { return texts_.size(); }
  int ClipDepth() const { return clipDepth_; }
  std::span<const SDL_Vertex> Vertices() const { return verts_; }
  std::span<const int> Indices() const { return indices_; }
  std::span<const DrawCommand> Commands() const { return cmds_; }
  std::span<const TextItem> Texts() const { return texts_; }

 private:
  void OpenBatch() {
    if (cmds_.empty() || cmds_.back().kind != DrawCommand::Kind::Triangles) {
      cmds_.push_back({DrawCommand::Kind::Triangles, uint32_t(indices_.size()), 0, {}});
    }
  }

  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  std::vector<DrawCommand> cmds_;
  std::vector<TextItem> texts_;
  std::vector<Layer> layers_;
  int clipDepth_ = 0;
};

}  // namespace eng
