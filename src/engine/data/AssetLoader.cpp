/*
 * Turns JSON scene and template files into descriptions, and descriptions into live objects with
 * their behaviours. Reading is recursive: ParseObjectList expands repeats, and ParseObject reads
 * one entry and fetches templates through LoadPrefab, which keeps those that parsed without an
 * error. Building makes the whole tree first and applies field values afterwards, so a reference
 * can reach an object placed later. Problems gather as text in `errors`, and a parse yields a
 * result only if that list did not grow. Nested loads share objects_ and loadingPrefabs_, so a
 * template's parse has to leave both as it found them.
 */
#include "AssetLoader.h"

#include "JsonText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// CountObjects, Height, DeepCopy and CreateTree recurse once per level, so this limit also bounds
// their use of the stack.
constexpr int kMaxDepth = 40;  // object levels; the shipped scenes use under 10
// Objects one scene or template file may make, copies of templates and repeats included.
constexpr size_t kMaxObjects = 100000;
// Scene and template files stop here; the largest shipped one is far below.
constexpr size_t kMaxFileBytes = size_t(16) << 20;

constexpr const char* kInRange = " of numbers from -1e6 to 1e6";

std::string Where(const std::string& file, const std::string& path) { return file + ": " + path; }

// A lone number stands for all three only in a scale (fill 1); positions and offsets need [x, y(, z)].
// Every coordinate is within what the physics can take.
bool ReadVec3(const json& j, Vec3& out, float fill) {
  // The fill value tells the callers apart: only scale passes 1, so a lone 2 becomes [2, 2, 2]
  // there and is refused for a position.
  if (j.is_number() && fill == 1) {
    if (!IsSceneNumber(j)) return false;
    out = {j.get<float>(), j.get<float>(), j.get<float>()};
    return true;
  }
  // `out` is written only once every element has passed, so a caller's default survives a value
  // that does not read.
  if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
  for (auto& e : j)
    if (!IsSceneNumber(e)) return false;
  // The fill completes a two-element value: a scale of [2, 3] gets z 1 and stays visible in depth
  // terms, while a position of [2, 3] gets z 0.
  out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : fill};
  return true;
}

// A whole number within [lo, hi], read without wrapping.
bool ReadCount(const json& j, long long lo, long long hi, int& out) {
  if (!j.is_number_integer()) return false;
  // Must come before the signed read: 18446744073709551615 is a valid unsigned JSON number that
  // would turn into -1 as a long long. The cast of hi requires that hi is not negative.
  if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(hi)) return false;
  long long v = j.get<long long>();
  if (v < lo || v > hi) return false;
  out = int(v);
  return true;
}

// Objects in a tree, itself included.
size_t CountObjects(const ObjectDesc& d) {
  size_t n = 1;
  for (auto& c : d.children) n += CountObjects(*c);
  return n;
}

// Levels below an object, itself counted.
int Height(const ObjectDesc& d) {
  // An object without children has height 1, and one with a child and a grandchild has 3.
  int h = 0;
  for (auto& c : d.children) h = std::max(h, Height(*c));
  return h + 1;
}

// Replaces "{i}" in every string of a value (names and fields of repeated objects).
void Substitute(json& j, const std::string& index) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    // Ends because the index is made of digits and so never brings in a new "{i}". With index 4,
    // "Gun{i}_{i}" becomes "Gun4_4".
    for (size_t p; (p = s.find("{i}")) != std::string::npos;) s.replace(p, 3, index);
    j = s;
  } else if (j.is_array() || j.is_object()) {
    // Walks the values only. An object's keys stay as written, so "{i}" in the target of a "with"
    // entry is not replaced.
    for (auto& e : j) Substitute(e, index);
  }
}

// Copying the struct copies only the pointers to its children, so each child is then replaced by a
// copy of its own. Without that, a "with" entry on one instance would change the cached template
// and every other instance of it.
std::shared_ptr<ObjectDesc> DeepCopy(const ObjectDesc& d) {
  auto c = std::make_shared<ObjectDesc>(d);
  for (auto& ch : c->children) ch = DeepCopy(*ch);
  return c;
}

// Follows a path like "Body/Gun" one name at a time and takes the first child that matches at each
// level. An empty path gives the root itself, which is how a "with" target without a slash reaches
// the object it is written on.
ObjectDesc* FindChild(ObjectDesc& root, std::string_view path) {
  ObjectDesc* cur = &root;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    ObjectDesc* next = nullptr;
    for (auto& c : cur->children)
      if (c->name == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return cur;
}
}  // namespace

// Reads the bytes unchanged, with no size limit. An empty file gives an empty string; only a file
// that cannot be opened gives nullopt.
std::optional<std::string> ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

AssetLoader::AssetLoader(std::string assetDir) : dir_(std::move(assetDir)) {}

bool AssetLoader::Spend(size_t objects, const std::string& file, const std::string& path,
                        std::vector<std::string>& errors) {
  // Added before the test, so the count stays over the limit after a failure. ParseObject and the
  // repeat loop see that and stop without a second message. Reaching exactly 100000 still passes;
  // a two-object template placed at 99999 does not.
  objects_ += objects;
  if (objects_ <= kMaxObjects) return true;
  errors.push_back(Where(file, path) + ": more than " + std::to_string(kMaxObjects) + " objects in one file");
  return false;
}

// One attached behaviour whose fields are still to be set. `component` points into the description
// the tree is made from, so that description must stay alive and unchanged until the list has been
// worked through. `root` is the top of the tree being built, where "@~/" references start, and
// `file` is named in messages about values that no "with" entry replaced.
struct AssetLoader::Pending {
  GameObject* object;
  Behaviour* behaviour;
  const ComponentDesc* component;
  GameObject* root;
  std::string file;
};

std::shared_ptr<const SceneDesc> AssetLoader::LoadSceneDesc(const std::string& name, std::vector<std::string>& errors) {
  // Text given in memory under this name wins over the file on disk, which is then not opened at
  // all.
  if (auto given = sceneTexts_.find(name); given != sceneTexts_.end())
    return ParseScene(name, "scenes/" + name + ".json (given)", given->second, errors);
  std::string file = dir_ + "/scenes/" + name + ".json";
  std::string text, why;
  if (!JsonText::ReadFile(file, kMaxFileBytes, text, why)) {
    errors.push_back(file + (why.starts_with("cannot open") ? ": no such scene file" : ": " + why));
    return nullptr;
  }
  return ParseScene(name, file, text, errors);
}

std::shared_ptr<const SceneDesc> AssetLoader::ParseScene(const std::string& name, const std::string& file,
                                                         const std::string& text, std::vector<std::string>& errors) {
  std::string why;
  std::optional<json> parsed = JsonText::Parse(text, why);
  if (!parsed) {
    errors.push_back(file + ": not valid JSON: " + why);
    return nullptr;
  }
  const json& j = *parsed;
  if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
    errors.push_back(file + ": a scene file is an object with an \"objects\" array");
    return nullptr;
  }
  // The caller's list may already hold errors from elsewhere, so only growth from here on counts
  // against this scene. Parsing goes on past most errors, so that one load reports as many
  // problems as it can.
  size_t before = errors.size();
  for (auto& [k, v] : j.items())
    if (k != "objects" && k != "scene" && k != "comment")
      errors.push_back(file + ": unknown key " + JsonText::Quote(k));
  auto scene = std::make_shared<SceneDesc>();
  scene->name = name;
  scene->file = file;
  size_t outerObjects = objects_;
  objects_ = 0;
  try {
    ParseObjectList(j["objects"], file, "", scene->roots, errors, 0);
  } catch (const std::exception& e) {
    // Every value is meant to be checked before it is read; this only keeps a slip from crashing a load.
    errors.push_back(file + ": " + e.what());
  }
  objects_ = outerObjects;
  if (errors.size() != before) return nullptr;
  return scene;
}

// Gives a shared, read-only description, parsed at most once when it succeeds. A failure is not
// remembered, so the next request reads the file again and reports its errors again.
std::shared_ptr<const ObjectDesc> AssetLoader::LoadPrefab(const std::string& name, std::vector<std::string>& errors) {
  if (auto it = prefabs_.find(name); it != prefabs_.end()) return it->second;
  std::string file = dir_ + "/prefabs/" + name + ".json";
  // loadingPrefabs_ holds the chain of templates now being parsed. If A places B and B places A,
  // the second request for A finds it here; the cache cannot answer it, since A is stored only
  // after its parse ends. Without this test the two would load each other without end.
  if (std::find(loadingPrefabs_.begin(), loadingPrefabs_.end(), name) != loadingPrefabs_.end()) {
    errors.push_back(file + ": template \"" + name + "\" includes itself");
    return nullptr;
  }
  std::string text, why;
  if (!JsonText::ReadFile(file, kMaxFileBytes, text, why)) {
    errors.push_back(file + (why.starts_with("cannot open") ? ": no such template file" : ": " + why));
    return nullptr;
  }
  return ParsePrefab(name, file, text, errors);
}

std::shared_ptr<const ObjectDesc> AssetLoader::ParsePrefab(const std::string& name, const std::string& file,
                                                           const std::string& text, std::vector<std::string>& errors) {
  std::string why;
  std::optional<json> j = JsonText::Parse(text, why);
  if (!j) {
    errors.push_back(file + ": not valid JSON: " + why);
    return nullptr;
  }
  loadingPrefabs_.push_back(name);
  size_t before = errors.size();
  // This often runs in the middle of another file's parse, so that file's count is put aside and
  // restored below. A template gets a budget of its own here, and the file that places it pays for
  // the whole copy through Spend: 30 objects placed 100 times cost it 3000.
  size_t outerObjects = objects_;
  objects_ = 0;
  std::shared_ptr<ObjectDesc> d;
  try {
    if (j->is_object() && j->contains("objects")) {
      // Several roots placed together (a match scene's camera, interface and music, say).
      for (auto& [k, v] : j->items())
        if (k != "objects" && k != "comment")
          errors.push_back(file + ": a template of several objects holds only \"objects\", not \"" + k + "\"");
      if (!(*j)["objects"].is_array()) {
        errors.push_back(file + ": \"objects\" must be an array");
      } else {
        // The group object only carries the roots. ParseObjectList puts its children in its place,
        // so it never becomes an object in the world when placed from a file's object list.
        d = std::make_shared<ObjectDesc>();
        d->name = name;
        d->group = true;
        d->file = file;
        ParseObjectList((*j)["objects"], file, "", d->children, errors, 1);
      }
    } else {
      d = ParseObject(*j, file, "", errors, 0);
    }
  } catch (const std::exception& e) {
    errors.push_back(file + ": " + e.what());
  }
  objects_ = outerObjects;
  // Reached after a caught exception too, which keeps the chain correct for the next load.
  loadingPrefabs_.pop_back();
  // Both tests are needed: ParseObject can return a description even though it reported a bad key
  // or value in it.
  if (!d || errors.size() != before) return nullptr;
  prefabs_[name] = d;
  return d;
}

void AssetLoader::ParseObjectList(const json& arr, const std::string& file, const std::string& path,
                                  std::vector<std::shared_ptr<ObjectDesc>>& out, std::vector<std::string>& errors,
                                  int depth) {
  for (size_t i = 0; i < arr.size(); ++i) {
    const json& e = arr[i];
    // Names a repeat entry by its index, as it has no object name yet: the third entry under
    // "/Level" reads "/Level/[2]".
    std::string here = path + "/[" + std::to_string(i) + "]";
    if (e.is_object() && e.contains("repeat")) {
      const json& r = e["repeat"];
      if (!r.is_object()) {
        errors.push_back(Where(file, here) + ": \"repeat\" takes an object");
        continue;
      }
      size_t before = errors.size();
      auto bad = [&](const std::string& msg) { errors.push_back(Where(file, here) + ": repeat: " + msg); };
      auto known = [&](const json& g, const std::string& what, std::initializer_list<std::string_view> keys) {
        for (auto& [k, v] : g.items())
          if (std::find(keys.begin(), keys.end(), k) == keys.end()) bad(what + "unknown key " + JsonText::Quote(k));
      };
      // Optional generator values, checked before they are read.
      auto number = [&](const json& g, const std::string& gen, const char* key, float fallback) {
        // A missing key is no error and gives the fallback. A bad value also gives the fallback,
        // but `bad` has then made the error list grow, and no copy is made from this entry.
        if (!g.contains(key)) return fallback;
        if (!IsSceneNumber(g[key])) {
          bad(gen + ": \"" + key + "\" must be a number from " + kSceneNumberRange);
          return fallback;
        }
        return g[key].get<float>();
      };
      auto point = [&](const json& g, const std::string& gen, const char* key, Vec3 fallback) {
        Vec3 v = fallback;
        if (g.contains(key) && !ReadVec3(g[key], v, 0))
          bad(gen + ": \"" + key + "\" must be [x, y] or [x, y, z]" + kInRange);
        return v;
      };
      known(r, "", {"template", "object", "count", "ring", "grid", "line", "positions"});
      if (r.contains("template") && !r["template"].is_string()) bad("\"template\" takes a template name");
      if (r.contains("object") && !r["object"].is_object()) bad("\"object\" takes an object entry");
      if (!r.contains("object") && !r.contains("template")) bad("repeat needs \"template\" or \"object\"");
      for (const char* gen : {"ring", "grid", "line"})
        if (r.contains(gen) && !r[gen].is_object()) bad(std::string(gen) + " takes an object");
      // The reads below take the shapes tested above for granted, for example that a "ring" is an
      // object, so they must not run after an error.
      if (errors.size() != before) continue;
      // The copies are made from "object", and a "template" beside it is written into that entry.
      // With both present, "object" therefore acts as the list of changes to the template, and its
      // own "template" key is replaced.
      json proto = r.contains("object") ? r["object"] : json::object();
      if (r.contains("template")) proto["template"] = r["template"];
      // One place and one turn about z for each copy. The two lists grow in step, because the loop
      // that makes the copies reads both with the same index. If several layouts are given, the
      // first of positions, ring, grid and line is used.
      std::vector<Vec3> spots;
      std::vector<float> angles;
      if (r.contains("positions")) {
        if (!r["positions"].is_array())
          bad("\"positions\" must be an array of [x, y] or [x, y, z]");
        else
          for (auto& p : r["positions"]) {
            Vec3 v;
            if (!ReadVec3(p, v, 0)) bad(std::string("positions are [x, y] or [x, y, z]") + kInRange);
            spots.push_back(v);
            angles.push_back(0);
          }
      } else {
        // Read only when there are no "positions", whose length sets the number of copies instead.
        int count = 0;
        if (!r.contains("count") || !ReadCount(r["count"], 1, 10000, count)) {
          bad("\"count\" must be 1 to 10000");
          continue;
        }
        if (r.contains("ring")) {
          const json& g = r["ring"];
          known(g, "ring: ", {"radius", "start", "span", "centre", "face"});
          float radius = number(g, "ring", "radius", 1.0f), start = number(g, "ring", "start", 0.0f),
                span = number(g, "ring", "span", 360.0f);
          Vec3 c = point(g, "ring", "centre", {});
          bool face = false;
          if (g.contains("face") && !g["face"].is_boolean())
            bad("ring: \"face\" must be true or false");
          else
            face = g.value("face", false);
          // On a full circle the last copy would land on the first, so the span is divided by the
          // count: 4 copies over 360 degrees stand at 0, 90, 180 and 270. An arc is divided by one
          // less, so both ends are filled: 4 copies over 90 degrees stand at 0, 30, 60 and 90. The
          // max keeps a single copy on an arc from dividing by zero.
          bool closed = std::abs(span) >= 359.999f;
          for (int k = 0; k < count; ++k) {
            float a = start + span * float(k) / float(closed ? count : std::max(1, count - 1));
            spots.push_back(c + Vec3{std::cos(a * kDeg2Rad) * radius, std::sin(a * kDeg2Rad) * radius, 0});
            angles.push_back(face ? a : 0);
          }
        } else if (r.contains("grid")) {
          const json& g = r["grid"];
          known(g, "grid: ", {"cols", "spacing", "origin"});
          int cols = 1;
          if (g.contains("cols") && !ReadCount(g["cols"], 1, 10000, cols)) bad("grid: \"cols\" must be 1 to 10000");
          Vec3 sp = point(g, "grid", "spacing", {1, 1, 0}), o = point(g, "grid", "origin", {});
          for (int k = 0; k < count; ++k) {
            // Fills row by row: with 3 columns, copy 5 goes to column 2 of row 1. The z of the
            // spacing is not used, so every copy has the z of the origin.
            spots.push_back(o + Vec3{sp.x * float(k % cols), sp.y * float(k / cols), 0});
            angles.push_back(0);
          }
        } else if (r.contains("line")) {
          const json& g = r["line"];
          known(g, "line: ", {"from", "to"});
          Vec3 a, b;
          if (!g.contains("from") || !g.contains("to") || !ReadVec3(g["from"], a, 0) || !ReadVec3(g["to"], b, 0)) {
            bad(std::string("line needs \"from\" and \"to\" as [x, y] or [x, y, z]") + kInRange);
            continue;
          }
          for (int k = 0; k < count; ++k) {
            // A single copy goes to the middle of the line, which also avoids 0 / 0. Three copies
            // get t = 0, 0.5 and 1, so both end points are filled.
            float t = count == 1 ? 0.5f : float(k) / float(count - 1);
            spots.push_back(a + (b - a) * t);
            angles.push_back(0);
          }
        } else {
          for (int k = 0; k < count; ++k) {
            spots.push_back({});
            angles.push_back(0);
          }
        }
      }
      if (errors.size() != before) continue;
      // Each copy goes through ParseObject as if it had been written out by hand, so the same
      // checks and messages apply. The loop ends early once the object budget is spent.
      for (size_t k = 0; k < spots.size() && objects_ <= kMaxObjects; ++k) {
        json inst = proto;
        Substitute(inst, std::to_string(k));
        // The copy's own position and turn are relative to its spot; values that do not read are
        // left as written, for the object's own check to report.
        Vec3 base;
        if (!inst.contains("position") || ReadVec3(inst["position"], base, 0)) {
          // A copy offset of [1, 0] at the spot [5, 2] gives [6, 2, 0]. The sum is written as the
          // entry's position, so it replaces the position in the template's own file and is
          // checked against the number range again. As every copy has a position key, a template
          // of several objects is refused in a repeat.
          Vec3 p = base + spots[k];
          inst["position"] = {p.x, p.y, p.z};
        }
        // Adds the turn about z in whichever form the entry uses: 10 at an angle of 90 becomes
        // 100, and [0, 0, 10] becomes [0, 0, 100].
        if (angles[k] != 0) {
          Vec3 turn;
          if (!inst.contains("rotation"))
            inst["rotation"] = angles[k];
          else if (inst["rotation"].is_number())
            inst["rotation"] = inst["rotation"].get<float>() + angles[k];
          else if (ReadVec3(inst["rotation"], turn, 0))
            inst["rotation"] = {turn.x, turn.y, turn.z + angles[k]};
        }
        // Copies without a name are numbered from 0, as in "Brick0" and "Brick1". A given name
        // without "{i}" is shared by all copies, and a path then finds the first of them.
        if (!inst.contains("name"))
          inst["name"] =
              (r.contains("template") ? r["template"].get<std::string>() : std::string("Object")) + std::to_string(k);
        if (auto d = ParseObject(inst, file, path, errors, depth + 1)) out.push_back(d);
      }
      continue;
    }
    if (auto d = ParseObject(e, file, path, errors, depth + 1)) {
      // A template of several objects is unpacked here: its roots join this list as siblings of
      // the entries around it.
      if (d->group) {
        // Each root reads as placed by this file, as a single template's instance does.
        for (auto& root : d->children) root->file = file;
        out.insert(out.end(), d->children.begin(), d->children.end());
      } else
        out.push_back(d);
    }
  }
}

// Reads one entry, starting from a private copy of a template or from a blank description, and
// lays the entry's keys over it. Null means there is nothing to use; a description can come back
// with errors reported, so callers must compare the size of `errors` and not only test the
// pointer.
std::shared_ptr<ObjectDesc> AssetLoader::ParseObject(const json& j, const std::string& file,
                                                     const std::string& parentPath, std::vector<std::string>& errors,
                                                     int depth) {
  if (depth > kMaxDepth) {
    errors.push_back(Where(file, parentPath) + ": objects nested more than " + std::to_string(kMaxDepth) + " deep");
    return nullptr;
  }
  if (objects_ > kMaxObjects) return nullptr;  // reported once, when the budget ran out
  if (!j.is_object()) {
    errors.push_back(Where(file, parentPath + "/?") + ": an object entry must be a JSON object");
    return nullptr;
  }
  std::shared_ptr<ObjectDesc> d;
  if (j.contains("template")) {
    if (!j["template"].is_string()) {
      errors.push_back(Where(file, parentPath) + ": \"template\" takes a template name");
      return nullptr;
    }
    std::string t = j["template"].get<std::string>();
    // Template errors go to a list of their own, so that each can be prefixed with the place that
    // asked for the template.
    std::vector<std::string> sub;
    auto base = LoadPrefab(t, sub);
    if (!base) {
      std::string shown = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : t;
      for (auto& s : sub) errors.push_back(Where(file, parentPath + "/" + shown) + ": template \"" + t + "\": " + s);
      return nullptr;
    }
    // The template was measured from its own root, so its depth is tested again where it is
    // placed. At depth 38 a template of height 3 fills levels 38, 39 and 40 and passes; at depth
    // 39 it would reach 41.
    if (depth + Height(*base) - 1 > kMaxDepth) {
      errors.push_back(Where(file, parentPath) + ": template \"" + t + "\" nests objects more than " +
                       std::to_string(kMaxDepth) + " deep here");
      return nullptr;
    }
    if (!Spend(CountObjects(*base), file, parentPath, errors)) return nullptr;
    d = DeepCopy(*base);
  } else {
    if (!Spend(1, file, parentPath, errors)) return nullptr;
    d = std::make_shared<ObjectDesc>();
  }
  // Only the top object changes file. Objects further down a template's copy keep the template's
  // file, so messages about their values point there.
  d->file = file;
  if (j.contains("name")) {
    // A slash separates names in paths, so an object with one in its name could not be reached by
    // a reference or a "with" target.
    if (!j["name"].is_string() || j["name"].get<std::string>().empty() ||
        j["name"].get<std::string>().find('/') != std::string::npos) {
      errors.push_back(Where(file, parentPath + "/?") + ": \"name\" must be a non-empty text without '/'");
      return nullptr;
    }
    d->name = j["name"].get<std::string>();
  }
  std::string path = parentPath + "/" + d->name;
  std::string here = Where(file, path);
  // nlohmann::json keeps keys sorted, so "children" and "components" are already in the
  // description when "with" looks for its targets. A container that keeps the file's order would
  // make the result depend on how the entry was written.
  for (auto& [k, v] : j.items()) {
    if (k == "name" || k == "template" || k == "comment") continue;
    if (d->group && k != "with") {
      errors.push_back(here + ": a template of several objects takes only \"with\", not \"" + k + "\"");
      continue;
    }
    if (k == "tag") {
      if (!v.is_string())
        errors.push_back(here + ": \"tag\" must be a text");
      else
        d->tag = v.get<std::string>();
    } else if (k == "layer") {
      // Layers are given by name only; a number takes the -1 path and is reported as unknown.
      int l = v.is_string() ? Layers::NameToLayer(v.get<std::string>()) : -1;
      if (l < 0)
        errors.push_back(here + ": unknown layer " + v.dump());
      else
        d->layer = l;
    } else if (k == "active") {
      if (!v.is_boolean())
        errors.push_back(here + ": \"active\" must be true or false");
      else
        d->active = v.get<bool>();
    } else if (k == "position") {
      if (!ReadVec3(v, d->position, 0))
        errors.push_back(here + ": \"position\" must be [x, y] or [x, y, z]" + kInRange + ", got " +
                         JsonText::Quote(v));
    } else if (k == "rotation") {
      // A lone number is a turn about z. It is taken here because ReadVec3 refuses one when the
      // fill is 0.
      if (IsSceneNumber(v))
        d->euler = {0, 0, v.get<float>()};
      else if (!ReadVec3(v, d->euler, 0))
        errors.push_back(here + ": \"rotation\" must be degrees or [x, y, z] degrees" + kInRange + ", got " +
                         JsonText::Quote(v));
    } else if (k == "scale") {
      if (!ReadVec3(v, d->scale, 1))
        errors.push_back(here + ": \"scale\" must be a number, [x, y] or [x, y, z]" + kInRange + ", got " +
                         JsonText::Quote(v));
    } else if (k == "components") {
      if (!v.is_array()) {
        errors.push_back(here + ": \"components\" must be an array");
        continue;
      }
      // Components are added to those the template already has. To change one of the template's
      // own, an entry uses "with"; listing the same type here would attach a second one.
      for (auto& c : v) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
          errors.push_back(here + ": a component is an object with a \"type\"");
          continue;
        }
        std::string type = c["type"].get<std::string>();
        const TypeDesc* td = TypeRegistry::Get().Find(type);
        if (!td) {
          errors.push_back(here + ": unknown behaviour type " + JsonText::Quote(type));
          continue;
        }
        ComponentDesc cd;
        cd.type = td;
        for (auto& [fk, fv] : c.items()) {
          if (fk == "type" || fk == "comment") continue;
          // Only the field's name is checked here. Its value waits for ApplyFields, since a
          // reference needs the live objects.
          if (!td->FindField(fk)) {
            errors.push_back(here + ": " + type + ": unknown field " + JsonText::Quote(fk));
            continue;
          }
          cd.fields[fk] = fv;
        }
        d->components.push_back(std::move(cd));
      }
    } else if (k == "with") {
      if (!v.is_object()) {
        errors.push_back(here + ": \"with\" must map \"[Child/Path/]Type\" to field values");
        continue;
      }
      for (auto& [target, fields] : v.items()) {
        // "Body/Gun/Weapon" splits at the last slash into the child path "Body/Gun" and the type
        // "Weapon". A plain "Weapon" means this object. The type must match by exact name, and the
        // first such component is taken.
        size_t slash = target.rfind('/');
        std::string childPath = slash == std::string::npos ? "" : target.substr(0, slash);
        std::string type = slash == std::string::npos ? target : target.substr(slash + 1);
        ObjectDesc* od = FindChild(*d, childPath);
        if (!od) {
          errors.push_back(here + ": with: no child \"" + childPath + "\"");
          continue;
        }
        auto it = std::find_if(od->components.begin(), od->components.end(),
                               [&](const ComponentDesc& c) { return c.type->name == type; });
        if (it == od->components.end()) {
          errors.push_back(here + ": with: \"" + target + "\" has no " + type);
          continue;
        }
        if (!fields.is_object()) {
          errors.push_back(here + ": with: \"" + target + "\" must be an object of fields");
          continue;
        }
        // Must happen before the fields are checked, because the new type may have fields that the
        // template's type lacks.
        if (fields.contains("type")) {
          // A kind of the template's type takes its place and keeps its field values.
          const json& tv = fields["type"];
          const TypeDesc* kind = tv.is_string() ? TypeRegistry::Get().Find(tv.get<std::string>()) : nullptr;
          if (!kind) {
            errors.push_back(here + ": with: \"" + target + "\": unknown behaviour type " + tv.dump());
            continue;
          }
          if (!kind->IsA(it->type->name)) {
            errors.push_back(here + ": with: \"" + target + "\": " + kind->name + " is not a kind of " +
                             it->type->name);
            continue;
          }
          it->type = kind;
        }
        for (auto& [fk, fv] : fields.items()) {
          if (fk == "type") continue;
          if (!it->type->FindField(fk)) {
            errors.push_back(here + ": with: " + type + ": unknown field " + JsonText::Quote(fk));
          } else {
            // Replaces the template's value for this field or adds one it left out; fields not
            // named here keep theirs.
            it->fields[fk] = fv;
            // A bad value is this file's fault, not the template's.
            it->overrides[fk] = {file, target};
          }
        }
      }
    } else if (k == "children") {
      if (!v.is_array())
        errors.push_back(here + ": \"children\" must be an array");
      else
        ParseObjectList(v, file, path, d->children, errors, depth);
    } else {
      errors.push_back(here + ": unknown key " + JsonText::Quote(k));
    }
  }
  return d;
}

// Makes the objects and attaches behaviours in file order, a parent before its children, and sets
// no fields; those are queued in `pending`. Objects are created unbuilt, so they stay out of the
// lifecycle while half their data is missing. The top call passes a null root and becomes the root
// for all below it.
GameObject* AssetLoader::CreateTree(World& world, const ObjectDesc& d, GameObject* parent, GameObject* root,
                                    std::vector<Pending>& pending) {
  GameObject* o = world.CreateUnbuilt(d.name, parent);
  if (!root) root = o;
  o->tag = d.tag;
  o->layer = d.layer;
  o->SetActive(d.active);
  o->transform.localPosition = d.position;
  o->transform.localRotation = Quat::Euler(d.euler.x, d.euler.y, d.euler.z);
  o->transform.localScale = d.scale;
  for (const auto& c : d.components) {
    auto b = c.type->create();
    Behaviour* raw = o->Attach(std::move(b));
    pending.push_back({o, raw, &c, root, d.file});
  }
  for (const auto& ch : d.children) {
    GameObject* co = CreateTree(world, *ch, o, root, pending);
    // Keeps the description with the object so that a reference to it can serve as a template. The
    // top object's own is left to the caller.
    co->desc = ch;
  }
  return o;
}

// Runs once every object of the tree or scene exists, so references may point forwards as well as
// back. It goes on after a bad value to report them all, and the caller has to discard the objects
// if it returns false.
bool AssetLoader::ApplyFields(World& world, std::vector<Pending>& pending, std::vector<std::string>& errors) {
  bool ok = true;
  for (auto& p : pending) {
    FieldContext ctx;
    ctx.resolveObject = [&](std::string_view ref, std::string& err) -> GameObject* {
      if (ref.size() < 2 || ref[0] != '@') {
        err = "an object reference starts with '@' (\"@/Path\", \"@./Child\", \"@~/Child\"), got \"" +
              std::string(ref) + "\"";
        return nullptr;
      }
      std::string_view r = ref.substr(1);
      GameObject* found = nullptr;
      // "@." is the object that holds the field, "@./" and "@../" start from it, "@~/" starts at
      // the top of its tree, and "@/" is a path in the world that also finds inactive objects.
      if (r == ".")
        found = p.object;
      else if (r.starts_with("./") || r.starts_with("../") || r == "..") {
        Transform* t = p.object->transform.Find(r);
        found = t ? &t->gameObject() : nullptr;
      } else if (r.starts_with("~/")) {
        Transform* t = p.root->transform.Find(r.substr(2));
        found = t ? &t->gameObject() : nullptr;
      } else if (r.starts_with("/")) {
        found = world.FindPath(r);
      }
      if (!found) err = "no object at " + std::string(ref);
      return found;
    };
    ctx.resolveTemplate = [&](std::string_view ref, std::string& err) -> Prefab {
      if (ref.starts_with("prefab:")) {
        std::vector<std::string> sub;
        auto d = LoadPrefab(std::string(ref.substr(7)), sub);
        if (!d) {
          err = sub.empty() ? "unknown template" : sub.front();
          return {};
        }
        return {d};
      }
      // An object in the scene can be a template too. The copy comes from its description as
      // loaded, so later changes to the live object do not show in it.
      GameObject* o = ctx.resolveObject(ref, err);
      if (!o) return {};
      if (!o->desc) {
        err = std::string(ref) + " cannot be copied";
        return {};
      }
      return {o->desc};
    };
    ctx.check = [this](std::string_view kind, std::string_view value) -> std::string {
      return check_ ? check_(kind, value) : std::string();
    };
    for (auto& [name, value] : p.component->fields.items()) {
      // The name must be known to the type at this point; ParseObject checked it when it stored
      // the value.
      const FieldDesc* f = p.component->type->FindField(name);
      std::string err;
      if (!f->apply(*p.behaviour, value, ctx, err)) {
        std::string field = p.component->type->name + "." + name + ": " + err;
        // The override record leads the message to the file and the "with" target that set the
        // value, even when the component itself comes from a template.
        if (auto o = p.component->overrides.find(name); o != p.component->overrides.end())
          errors.push_back(o->second.file + ": " + p.object->Path() + ": with \"" + o->second.target + "\": " + field);
        else
          errors.push_back(p.file + ": " + p.object->Path() + ": " + field);
        ok = false;
      }
    }
  }
  return ok;
}

// Lets each type that has a scene check look at its behaviours among the other objects. It must
// follow ApplyFields, because the checks read fields that have been set. Every problem is
// collected before it returns.
bool AssetLoader::CheckScene(World& world, const std::string& file, const std::vector<Pending>& pending,
                             std::vector<std::string>& errors) {
  // References read in the world they point into: a check of a scene built aside (--check-data
  // builds every scene in a scratch world) must see that world.
  World* was = World::Current();
  world.MakeCurrent();
  bool ok = true;
  for (const auto& p : pending) {
    const TypeDesc* type = p.component->type;
    if (!type->sceneCheck) continue;
    for (const std::string& problem : type->sceneCheck(*p.behaviour, world)) {
      errors.push_back(file + ": " + p.object->Path() + ": " + type->name + "." + problem);
      ok = false;
    }
  }
  if (was) was->MakeCurrent();
  return ok;
}

// Each value is within bounds, but scales multiply down a tree: the physics takes only places and
// sizes that stay within bounds in the world.
static bool CheckPlacement(GameObject* o, const std::string& file, std::vector<std::string>& errors) {
  // Three nested scales of 1000 are each allowed, yet together give 1e9. The check stops at the
  // first object out of bounds, so one oversized parent is not reported again for all its
  // descendants.
  Vec3 p = o->transform.position(), s = o->transform.lossyScale();
  auto within = [](float v) { return std::isfinite(v) && std::abs(v) <= float(kMaxSceneNumber); };
  bool ok = within(p.x) && within(p.y) && within(p.z) && within(s.x) && within(s.y) && within(s.z);
  if (!ok) {
    errors.push_back(file + ": " + o->Path() + ": with its parents' scales its place or size in the world is beyond " +
                     kSceneNumberRange);
    return false;
  }
  for (GameObject* c : o->transform.children())
    if (!CheckPlacement(c, file, errors)) return false;
  return true;
}

namespace {
// An abstract component (a template's stand-in for the game's own type) cannot be built.
bool RefuseAbstract(const ObjectDesc& d, const std::string& path, std::vector<std::string>& errors) {
  bool ok = true;
  for (const ComponentDesc& c : d.components)
    if (!c.type->create) {
      errors.push_back(Where(d.file, path) + ": " + c.type->name +
                       " is abstract: the scene names its own kind of it with \"with\": {\"" + d.name + "/" +
                       c.type->name + "\": {\"type\": ...}}");
      ok = false;
    }
  // The call stands before `&& ok` on purpose: the other way round, the first failure would skip
  // the remaining children and their messages.
  for (const auto& ch : d.children) ok = RefuseAbstract(*ch, path + "/" + ch->name, errors) && ok;
  return ok;
}
}  // namespace

// Builds all of a scene or nothing, and returns its roots in file order. They are still unbuilt,
// so nothing has had Awake; the caller brings each into the lifecycle with FinishBuild.
std::optional<std::vector<GameObject*>> AssetLoader::BuildScene(World& world, const SceneDesc& scene,
                                                                std::vector<std::string>& errors) {
  // Abstract types are refused before anything is created, as CreateTree calls `create` without
  // testing it and there is then nothing to undo.
  bool buildable = true;
  for (const auto& r : scene.roots) buildable = RefuseAbstract(*r, "/" + r->name, errors) && buildable;
  if (!buildable) return std::nullopt;
  std::vector<Pending> pending;
  std::vector<GameObject*> roots;
  bool placed = true;
  for (const auto& r : scene.roots) {
    GameObject* o = CreateTree(world, *r, nullptr, nullptr, pending);
    o->desc = r;
    roots.push_back(o);
    placed = CheckPlacement(o, r->file, errors) && placed;
  }
  bool complete = true;
  // A required field counts as set whether the value comes from the template or from a "with"
  // entry, since both end up in the same fields. BuildObject does not make this check.
  for (const Pending& p : pending)
    for (const std::string& f : p.component->type->required)
      if (!p.component->fields.contains(f)) {
        errors.push_back(Where(scene.file, p.object->Path()) + ": " + p.component->type->name + "." + f +
                         ": required, and this scene sets no value for it");
        complete = false;
      }
  // The order matters: fields are applied only if placement and required values passed, and scene
  // checks run only on fields that all applied. Any failure removes every root made so far,
  // together with its children.
  if (!placed || !complete || !ApplyFields(world, pending, errors) || !CheckScene(world, scene.file, pending, errors)) {
    for (GameObject* o : roots) world.DestroyImmediate(o);
    return std::nullopt;
  }
  return roots;
}

// Builds one description under `parent`, or at the top level when that is null. Like a scene's
// roots, the result still needs FinishBuild, and a failure leaves no object behind.
GameObject* AssetLoader::BuildObject(World& world, const ObjectDesc& desc, GameObject* parent,
                                     std::vector<std::string>& errors) {
  if (!RefuseAbstract(desc, "/" + desc.name, errors)) return nullptr;
  std::vector<Pending> pending;
  GameObject* o = CreateTree(world, desc, parent, nullptr, pending);
  if (!CheckPlacement(o, desc.file, errors) || !ApplyFields(world, pending, errors)) {
    world.DestroyImmediate(o);
    return nullptr;
  }
  return o;
}

// Lists names without folder or extension, the form LoadSceneDesc takes. A missing folder gives an
// empty list through the error code, and sorting is needed because a directory is read in no set
// order.
std::vector<std::string> AssetLoader::SceneFiles() const {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(dir_ + "/scenes", ec))
    if (e.path().extension() == ".json" && e.path().stem() != "catalogue") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Works as SceneFiles does, with names in the form LoadPrefab takes.
std::vector<std::string> AssetLoader::PrefabFiles() const {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(dir_ + "/prefabs", ec))
    if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace eng
