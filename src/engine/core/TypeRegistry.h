#pragma once
// The registry of behaviour types: name, factory, scene-settable fields and named operations.
// Scene loading, delayed calls and buttons use only this registry.

#include "Behaviour.h"
#include "Handle.h"
#include "NameClaims.h"
#include "Vec.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace eng {

struct ObjectDesc;
class World;

// A template reference: instanced with World::Instantiate.
struct Prefab {
  std::shared_ptr<const ObjectDesc> desc;
  explicit operator bool() const { return desc != nullptr; }
};

// What a field decoder may ask of the loader.
struct FieldContext {
  // Object by reference text ("@/A/B", "@./Child", "@~/Child", "@."); null with an error text.
  std::function<GameObject*(std::string_view ref, std::string& error)> resolveObject;
  // Template by reference text ("prefab:Name" or an object reference); empty with an error text.
  std::function<Prefab(std::string_view ref, std::string& error)> resolveTemplate;
  // Extra named checks a codec may run (for example clip names); returns "" when fine.
  std::function<std::string(std::string_view kind, std::string_view value)> check;
};

template <class T, class Enable = void>
struct FieldCodec;  // static bool Decode(const json&, T&, FieldContext&, std::string& err); static std::string Name();

struct FieldDesc {
  std::string name;
  std::string typeName;
  std::function<bool(Behaviour&, const nlohmann::json&, FieldContext&, std::string&)> apply;
};

struct TypeDesc {
  std::string name;
  std::function<std::unique_ptr<Behaviour>()> create;  // empty for an abstract type
  std::vector<std::string> bases;                      // names of the registered types it extends
  std::vector<FieldDesc> fields;
  std::vector<std::string> required;  // fields every scene must set (templates may leave them)
  std::map<std::string, std::function<void(Behaviour&)>, std::less<>> ops;
  // Looks at a behaviour of this type in a scene once the whole scene is built and every field is
  // set: each text returned is a problem of the scene ("Field: what is wrong"). Empty: no check.
  std::function<std::vector<std::string>(const Behaviour&, const World&)> sceneCheck;
  const FieldDesc* FindField(std::string_view n) const {
    for (auto& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
  // True for this type and every type it extends.
  bool IsA(std::string_view n) const { return name == n || std::find(bases.begin(), bases.end(), n) != bases.end(); }
  const std::function<void(Behaviour&)>* FindOp(std::string_view n) const {
    auto it = ops.find(n);
    return it == ops.end() ? nullptr : &it->second;
  }
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeDesc& d) : d_(d) {}
  // A scene-settable field bound to a member.
  template <class F, class C>
  TypeBuilder& Field(std::string name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    d_.fields.push_back({std::move(name), FieldCodec<F>::Name(),
                         [member](Behaviour& b, const nlohmann::json& j, FieldContext& ctx, std::string& err) {
                           return FieldCodec<F>::Decode(j, static_cast<T&>(b).*member, ctx, err);
                         }});
    return *this;
  }
  // Marks fields that every scene must set, itself or through a template it places: a scene that
  // leaves one unset is refused, naming the file, the object and the field. Templates may leave them.
  TypeBuilder& Required(std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) d_.required.emplace_back(n);
    return *this;
  }
  // A field whose decoded value must also pass `check`, which returns "" when the value is fine
  // and otherwise what is wrong with it (the loader names the file, object and field).
  template <class F, class C>
  TypeBuilder& Field(std::string name, F C::*member, std::function<std::string(const F&)> check) {
    static_assert(std::is_base_of_v<C, T>);
    d_.fields.push_back({std::move(name), FieldCodec<F>::Name(),
                         [member, check = std::move(check)](Behaviour& b, const nlohmann::json& j, FieldContext& ctx,
                                                            std::string& err) {
                           F value{};
                           if (!FieldCodec<F>::Decode(j, value, ctx, err)) return false;
                           err = check(value);
                           if (!err.empty()) return false;
                           static_cast<T&>(b).*member = std::move(value);
                           return true;
                         }});
    return *this;
  }
  // An operation that delayed calls and buttons can name.
  template <class C>
  TypeBuilder& Op(std::string name, void (C::*fn)()) {
    static_assert(std::is_base_of_v<C, T>);
    d_.ops[std::move(name)] = [fn](Behaviour& b) { (static_cast<T&>(b).*fn)(); };
    return *this;
  }
  // A check of the scene a behaviour of this type is built in (see TypeDesc::sceneCheck): what a
  // scene must hold for the type to work, so a scene without it is refused when it loads.
  TypeBuilder& SceneCheck(std::function<std::vector<std::string>(const T&, const World&)> check) {
    d_.sceneCheck = [check = std::move(check)](const Behaviour& b, const World& w) {
      return check(static_cast<const T&>(b), w);
    };
    return *this;
  }
  // Takes the fields and operations of a registered base type.
  template <class B>
  TypeBuilder& Base(std::string_view baseName);
  // Marks the type as a kind of `baseName`: a scene may put it in place of a `baseName` component
  // that a template holds (see "with" in scene files).
  TypeBuilder& Extends(std::string baseName) {
    if (std::find(d_.bases.begin(), d_.bases.end(), baseName) == d_.bases.end())
      d_.bases.push_back(std::move(baseName));
    return *this;
  }

 private:
  TypeDesc& d_;
};

class TypeRegistry {
 public:
  static TypeRegistry& Get();
  // Registers T under name; the builder adds fields and operations. The same call site registering
  // again starts its entry afresh in place, so behaviours made earlier keep a valid type; another
  // site claiming the name is refused (RegistrationErrors) and fills a discarded entry instead.
  template <class T>
  TypeBuilder<T> Register(std::string name, std::source_location where = std::source_location::current()) {
    return Add<T>(std::move(name), where, [] { return std::unique_ptr<Behaviour>(std::make_unique<T>()); });
  }
  // An abstract type: templates may hold it, and scenes put a registered kind of it in its place.
  template <class T>
  TypeBuilder<T> RegisterAbstract(std::string name, std::source_location where = std::source_location::current()) {
    return Add<T>(std::move(name), where, nullptr);
  }
  const TypeDesc* Find(std::string_view name) const;
  const TypeDesc* FindByType(std::type_index t) const;
  std::vector<std::string> Names() const;
  // Creates a behaviour of a registered type with its type attached; null for unknown names.
  std::unique_ptr<Behaviour> Create(std::string_view name) const;

 private:
  template <class T>
  TypeBuilder<T> Add(std::string name, std::source_location where, std::function<std::unique_ptr<Behaviour>()> create) {
    if (!claims_.Claim(name, RegistrationSite::Here(where))) {
      refused_.push_back(std::make_unique<TypeDesc>());
      return TypeBuilder<T>(*refused_.back());
    }
    auto& slot = byName_[name];
    if (!slot) slot = std::make_unique<TypeDesc>();
    TypeDesc& ref = *slot;
    ref = TypeDesc{};
    ref.name = name;
    ref.create = std::move(create);
    // An abstract type never stands for a concrete class in lookups by type.
    if (ref.create) {
      byType_[std::type_index(typeid(T))] = &ref;
      TypeFacts::Of(typeid(T)).SetPhases(PhasesOf<T>());
    }
    return TypeBuilder<T>(ref);
  }

  std::map<std::string, std::unique_ptr<TypeDesc>, std::less<>> byName_;
  std::map<std::type_index, const TypeDesc*> byType_;
  NameClaims claims_{"behaviour type"};
  std::vector<std::unique_ptr<TypeDesc>> refused_;
};

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base(std::string_view baseName) {
  const TypeDesc* base = TypeRegistry::Get().Find(baseName);
  if (!base) return *this;
  for (const auto& f : base->fields) d_.fields.push_back(f);
  for (const auto& [n, op] : base->ops) d_.ops[n] = op;
  return *this;
}

// A check for Field(): the number must be above `min`.
template <class F>
std::function<std::string(const F&)> Above(F min) {
  return [min](const F& v) {
    if (v > min) return std::string();
    char text[80];
    std::snprintf(text, sizeof text, "must be above %g, got %g", double(min), double(v));
    return std::string(text);
  };
}

// ---- codecs of the common field types ----

std::string JsonKindName(const nlohmann::json& j);

// "[i]: err", for a bad element of an array field. Built by appending: GCC 12 at -O3 warns falsely
// about the temporaries of "[" + std::to_string(i) + "]: " + err.
inline std::string ElementError(size_t i, const std::string& err) {
  std::string out = "[";
  out += std::to_string(i);
  out += "]: ";
  out += err;
  return out;
}

// Numbers in scene data stay within what the physics can take; no real scene comes near.
inline constexpr double kMaxSceneNumber = 1e6;
inline constexpr const char* kSceneNumberRange = "-1e6 to 1e6";
inline bool IsSceneNumber(const nlohmann::json& j) {
  return j.is_number() && std::abs(j.get<double>()) <= kMaxSceneNumber;
}
// A scene number as a float; false with a message naming the value otherwise.
inline bool DecodeSceneNumber(const nlohmann::json& j, float& out, std::string& err) {
  if (!j.is_number()) {
    err = "expected a number, got " + JsonKindName(j);
    return false;
  }
  if (!IsSceneNumber(j)) {
    err = "expected a number from " + std::string(kSceneNumberRange) + ", got " + j.dump();
    return false;
  }
  out = j.get<float>();
  return true;
}

// A name the loader checks by kind (a sound clip, an art piece); null is allowed when `nullable`.
inline bool DecodeCheckedName(const nlohmann::json& j, std::string_view kind, std::string_view what, bool nullable,
                              std::string& out, FieldContext& ctx, std::string& err) {
  if (nullable && j.is_null()) {
    out.clear();
    return true;
  }
  if (!j.is_string()) {
    err = "expected " + std::string(what) + ", got " + JsonKindName(j);
    return false;
  }
  std::string problem = ctx.check ? ctx.check(kind, j.get<std::string>()) : std::string();
  if (!problem.empty()) {
    err = problem;
    return false;
  }
  out = j.get<std::string>();
  return true;
}

template <>
struct FieldCodec<bool> {
  static std::string Name() { return "bool"; }
  static bool Decode(const nlohmann::json& j, bool& out, FieldContext&, std::string& err) {
    if (j.is_boolean()) {
      out = j.get<bool>();
      return true;
    }
    if (j.is_number_integer() && (j.get<int64_t>() == 0 || j.get<int64_t>() == 1)) {
      out = j.get<int64_t>() == 1;
      return true;
    }
    err = "expected true or false, got " + JsonKindName(j);
    return false;
  }
};
template <>
struct FieldCodec<int> {
  static std::string Name() { return "int"; }
  static bool Decode(const nlohmann::json& j, int& out, FieldContext&, std::string& err) {
    if (!j.is_number_integer()) {
      err = "expected an integer, got " + JsonKindName(j);
      return false;
    }
    const bool fits = j.is_number_unsigned() ? j.get<uint64_t>() <= uint64_t(INT_MAX)
                                             : j.get<int64_t>() >= INT_MIN && j.get<int64_t>() <= INT_MAX;
    if (!fits) {
      err = "expected an integer that fits 32 bits, got " + j.dump();
      return false;
    }
    out = int(j.get<int64_t>());
    return true;
  }
};
template <>
struct FieldCodec<float> {
  static std::string Name() { return "float"; }
  static bool Decode(const nlohmann::json& j, float& out, FieldContext&, std::string& err) {
    return DecodeSceneNumber(j, out, err);
  }
};
template <>
struct FieldCodec<std::string> {
  static std::string Name() { return "string"; }
  static bool Decode(const nlohmann::json& j, std::string& out, FieldContext&, std::string& err) {
    if (j.is_string()) {
      out = j.get<std::string>();
      return true;
    }
    err = "expected a string, got " + JsonKindName(j);
    return false;
  }
};
template <>
struct FieldCodec<Vec2> {
  static std::string Name() { return "vec2"; }
  static bool Decode(const nlohmann::json& j, Vec2& out, FieldContext&, std::string& err) {
    if (!j.is_array() || j.size() != 2) {
      err = "expected [x, y], got " + JsonKindName(j);
      return false;
    }
    Vec2 v;
    if (!DecodeSceneNumber(j[0], v.x, err) || !DecodeSceneNumber(j[1], v.y, err)) return false;
    out = v;
    return true;
  }
};
template <>
struct FieldCodec<Vec3> {
  static std::string Name() { return "vec3"; }
  static bool Decode(const nlohmann::json& j, Vec3& out, FieldContext&, std::string& err) {
    if (!j.is_array() || (j.size() != 2 && j.size() != 3)) {
      err = "expected [x, y, z], got " + JsonKindName(j);
      return false;
    }
    Vec3 v;
    if (!DecodeSceneNumber(j[0], v.x, err) || !DecodeSceneNumber(j[1], v.y, err) ||
        (j.size() == 3 && !DecodeSceneNumber(j[2], v.z, err)))
      return false;
    out = v;
    return true;
  }
};
template <class E>
struct FieldCodec<std::vector<E>> {
  static std::string Name() { return "array of " + FieldCodec<E>::Name(); }
  static bool Decode(const nlohmann::json& j, std::vector<E>& out, FieldContext& ctx, std::string& err) {
    if (!j.is_array()) {
      err = "expected an array, got " + JsonKindName(j);
      return false;
    }
    std::vector<E> tmp(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      if (!FieldCodec<E>::Decode(j[i], tmp[i], ctx, err)) {
        err = ElementError(i, err);
        return false;
      }
    }
    out = std::move(tmp);
    return true;
  }
};
template <class E, size_t N>
struct FieldCodec<std::array<E, N>> {
  static std::string Name() { return "array of " + std::to_string(N) + " " + FieldCodec<E>::Name(); }
  static bool Decode(const nlohmann::json& j, std::array<E, N>& out, FieldContext& ctx, std::string& err) {
    if (!j.is_array() || j.size() != N) {
      err = "expected an array of " + std::to_string(N) + ", got " + JsonKindName(j);
      return false;
    }
    for (size_t i = 0; i < N; ++i)
      if (!FieldCodec<E>::Decode(j[i], out[i], ctx, err)) {
        err = ElementError(i, err);
        return false;
      }
    return true;
  }
};
template <class T>
struct FieldCodec<Ref<T>> {
  static std::string Name() { return "object reference"; }
  static bool Decode(const nlohmann::json& j, Ref<T>& out, FieldContext& ctx, std::string& err) {
    if (j.is_null()) {
      out = Ref<T>();
      return true;
    }
    if (!j.is_string()) {
      err = "expected an object reference \"@/path\", got " + JsonKindName(j);
      return false;
    }
    GameObject* o = ctx.resolveObject(j.get<std::string>(), err);
    if (!o) return false;
    if constexpr (std::is_same_v<T, GameObject>) {
      out = Ref<T>(o);
    } else {
      T* t = o->GetComponent<T>();
      if (!t) {
        err = "object " + o->Path() + " has no behaviour of the needed type";
        return false;
      }
      out = Ref<T>(t);
    }
    return true;
  }
};
template <>
struct FieldCodec<Prefab> {
  static std::string Name() { return "template"; }
  static bool Decode(const nlohmann::json& j, Prefab& out, FieldContext& ctx, std::string& err) {
    if (j.is_null()) {
      out = {};
      return true;
    }
    if (!j.is_string()) {
      err = "expected a template \"prefab:Name\", got " + JsonKindName(j);
      return false;
    }
    out = ctx.resolveTemplate(j.get<std::string>(), err);
    return bool(out);
  }
};

}  // namespace eng
