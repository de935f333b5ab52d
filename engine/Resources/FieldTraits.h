#pragma once
// How one field type of a component is read from and written to template
// JSON. Specialised here for the value types templates use: bool, numbers,
// strings, vectors, colours, named enumerations, assets (by resource path),
// scene objects and components (by reference "@Path/From/Root#Type"), value
// records (plain structs of such fields, written as a JSON object), and lists
// of any of them.
#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/EnumNames.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Math/Vector4.h"
#include "engine/Resources/Asset.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/RectTransform.h"

namespace engine {

class Template;

// A reference to a scene object or component waiting to be bound once every
// object of a copy exists. `target` is the referenced game object,
// `component` the component named by "#Type" (null when none was named).
struct PendingReference {
  std::string text;
  std::function<bool(GameObject* target, Component* component)> bind;
  // Whether a component of a template's prototype can be bound (checks).
  std::function<bool(const Component* prototype, const std::string& typeName)> accepts;
};

// State of one read: errors, references to bind later, and (for deep
// copies) the live objects and assets that a written value refers to.
struct FieldContext {
  std::string error;
  std::vector<PendingReference> references;
  // Deep copies: "$<n>" stands for externals[n], "$a<n>" for assets[n].
  std::vector<Object*> externals;
  std::vector<std::shared_ptr<Asset>> assets;
  // Writing: the root of the copied subtree (references inside it become paths).
  const GameObject* writeRoot = nullptr;
  // Checking only: assets are checked for existence, not kept.
  bool checking = false;
};

namespace fields {
std::shared_ptr<Asset> LoadAssetFor(const std::string& path, const std::type_info& type, FieldContext& ctx);
nlohmann::json WriteAsset(const std::shared_ptr<Asset>& asset, FieldContext& ctx);
nlohmann::json WriteObjectRef(const Object* object, FieldContext& ctx);
bool ReadNumber(const nlohmann::json& v, double& out);
bool ReadColor(const nlohmann::json& v, Color& out);
std::string ColorToText(const Color& c);
}  // namespace fields

template <class M, class Enable = void>
struct FieldTraits;  // no declaration for this type: a compile error names it

#define PD_NUMERIC_FIELD(TYPE)                                              \
  template <>                                                               \
  struct FieldTraits<TYPE> {                                                \
    static bool Read(const nlohmann::json& v, TYPE& out, FieldContext&) {   \
      double d;                                                             \
      if (!fields::ReadNumber(v, d)) return false;                          \
      out = static_cast<TYPE>(d);                                           \
      return true;                                                          \
    }                                                                       \
    static nlohmann::json Write(const TYPE& v, FieldContext&) { return v; } \
  };
PD_NUMERIC_FIELD(int)
PD_NUMERIC_FIELD(int64_t)
PD_NUMERIC_FIELD(float)
PD_NUMERIC_FIELD(double)
#undef PD_NUMERIC_FIELD

template <>
struct FieldTraits<bool> {
  static bool Read(const nlohmann::json& v, bool& out, FieldContext&) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
  }
  static nlohmann::json Write(const bool& v, FieldContext&) { return v; }
};

template <>
struct FieldTraits<std::string> {
  static bool Read(const nlohmann::json& v, std::string& out, FieldContext&) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
  }
  static nlohmann::json Write(const std::string& v, FieldContext&) { return v; }
};

template <class V, int N>
struct VectorFieldTraits {
  static bool Read(const nlohmann::json& v, V& out, FieldContext&) {
    if (!v.is_array() || v.size() < 2 || v.size() > static_cast<size_t>(N)) return false;
    float c[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < v.size(); ++i) {
      double d;
      if (!fields::ReadNumber(v[i], d)) return false;
      c[i] = static_cast<float>(d);
    }
    if constexpr (N == 2) out = V(c[0], c[1]);
    if constexpr (N == 3) out = V(c[0], c[1], c[2]);
    if constexpr (N == 4) out = V(c[0], c[1], c[2], c[3]);
    return true;
  }
  static nlohmann::json Write(const V& v, FieldContext&) {
    if constexpr (N == 2) return nlohmann::json::array({v.x, v.y});
    if constexpr (N == 3) return nlohmann::json::array({v.x, v.y, v.z});
    if constexpr (N == 4) return nlohmann::json::array({v.x, v.y, v.z, v.w});
  }
};
template <>
struct FieldTraits<Vector2> : VectorFieldTraits<Vector2, 2> {};
template <>
struct FieldTraits<Vector3> : VectorFieldTraits<Vector3, 3> {};
template <>
struct FieldTraits<Vector4> : VectorFieldTraits<Vector4, 4> {};

template <>
struct FieldTraits<Color> {
  static bool Read(const nlohmann::json& v, Color& out, FieldContext&) { return fields::ReadColor(v, out); }
  static nlohmann::json Write(const Color& v, FieldContext&) { return fields::ColorToText(v); }
};

// Enumerations: a member name (declared with PD_ENUM_NAMES) or a number.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static bool Read(const nlohmann::json& v, E& out, FieldContext&) {
    if (v.is_number_integer()) {
      out = static_cast<E>(v.get<int64_t>());
      return true;
    }
    if constexpr (NamedEnum<E>) {
      if (v.is_string()) {
        auto parsed = EnumParse<E>(v.get<std::string>(), true);
        if (!parsed) return false;
        out = *parsed;
        return true;
      }
    }
    return false;
  }
  static nlohmann::json Write(const E& v, FieldContext&) {
    if constexpr (NamedEnum<E>)
      return EnumName(v);
    else
      return static_cast<int64_t>(v);
  }
};

// Assets by resource path.
template <class A>
struct FieldTraits<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static bool Read(const nlohmann::json& v, std::shared_ptr<A>& out, FieldContext& ctx) {
    if (v.is_null()) {
      out.reset();
      return true;
    }
    if (!v.is_string()) return false;
    auto asset = fields::LoadAssetFor(v.get<std::string>(), typeid(A), ctx);
    if (ctx.checking) return ctx.error.empty();
    out = std::dynamic_pointer_cast<A>(asset);
    if (!out) {
      if (ctx.error.empty()) ctx.error = "unresolved asset '" + v.get<std::string>() + "'";
      return false;
    }
    return true;
  }
  static nlohmann::json Write(const std::shared_ptr<A>& v, FieldContext& ctx) {
    return fields::WriteAsset(v, ctx);
  }
};

// Scene objects and components by reference.
template <class T>
struct ObjectPointerTraits {
  template <class Out>
  static bool ReadInto(const nlohmann::json& v, Out& out, FieldContext& ctx) {
    if (v.is_null()) {
      out = nullptr;
      return true;
    }
    if (!v.is_string()) return false;
    std::string text = v.get<std::string>();
    if (text.empty()) {
      out = nullptr;
      return true;
    }
    if (text[0] == '$') {
      size_t index = static_cast<size_t>(std::strtoul(text.c_str() + 1, nullptr, 10));
      if (index >= ctx.externals.size()) return false;
      out = dynamic_cast<T*>(ctx.externals[index]);
      return true;
    }
    if (text[0] != '@') return false;
    out = nullptr;
    Out* slot = &out;
    PendingReference ref;
    ref.text = text;
    ref.bind = [slot](GameObject* target, Component* component) {
      T* found = Pick(target, component);
      *slot = found;
      return found != nullptr;
    };
    ref.accepts = [](const Component* prototype, const std::string& typeName) {
      if constexpr (std::is_same_v<T, GameObject>) {
        return prototype == nullptr && (typeName.empty() || typeName == "GameObject");
      } else if constexpr (std::is_base_of_v<Transform, T>) {
        if constexpr (std::is_same_v<T, RectTransform>)
          return prototype == nullptr && (typeName == "RectTransform" || typeName.empty());
        return prototype == nullptr &&
               (typeName.empty() || typeName == "Transform" || typeName == "RectTransform");
      } else {
        (void)typeName;
        return prototype != nullptr && dynamic_cast<const T*>(prototype) != nullptr;
      }
    };
    ctx.references.push_back(std::move(ref));
    return true;
  }
  static T* Pick(GameObject* target, Component* component) {
    if (!target) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return target;
    } else if constexpr (std::is_base_of_v<Transform, T>) {
      return dynamic_cast<T*>(target->GetTransform());
    } else {
      if (component) return dynamic_cast<T*>(component);
      return target->GetComponent<T>();
    }
  }
};

template <class T>
struct FieldTraits<T*, std::enable_if_t<std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject>>> {
  static bool Read(const nlohmann::json& v, T*& out, FieldContext& ctx) {
    return ObjectPointerTraits<T>::ReadInto(v, out, ctx);
  }
  static nlohmann::json Write(T* const& v, FieldContext& ctx) { return fields::WriteObjectRef(v, ctx); }
};

template <class T>
struct FieldTraits<WeakRef<T>> {
  static bool Read(const nlohmann::json& v, WeakRef<T>& out, FieldContext& ctx) {
    // Bound through a raw slot kept next to the weak reference's owner.
    T* raw = nullptr;
    if (v.is_string() && !v.get<std::string>().empty() && v.get<std::string>()[0] == '@') {
      WeakRef<T>* slot = &out;
      PendingReference ref;
      ref.text = v.get<std::string>();
      ref.bind = [slot](GameObject* target, Component* component) {
        T* found = ObjectPointerTraits<T>::Pick(target, component);
        *slot = found;
        return found != nullptr;
      };
      ref.accepts = [](const Component* prototype, const std::string& typeName) {
        if constexpr (std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>) {
          (void)typeName;
          return prototype != nullptr && dynamic_cast<const T*>(prototype) != nullptr;
        } else {
          return prototype == nullptr && (typeName.empty() || typeName == "GameObject" ||
                                          typeName == "Transform" || typeName == "RectTransform");
        }
      };
      ctx.references.push_back(std::move(ref));
      return true;
    }
    if (!ObjectPointerTraits<T>::ReadInto(v, raw, ctx)) return false;
    out = raw;
    return true;
  }
  static nlohmann::json Write(const WeakRef<T>& v, FieldContext& ctx) {
    return fields::WriteObjectRef(v.Get(), ctx);
  }
};

template <class X>
struct FieldTraits<std::vector<X>> {
  static bool Read(const nlohmann::json& v, std::vector<X>& out, FieldContext& ctx) {
    if (!v.is_array()) return false;
    // Sized first: object references bind into the elements by address.
    out.clear();
    out.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      if (!FieldTraits<X>::Read(v[i], out[i], ctx)) {
        if (ctx.error.empty()) ctx.error = "bad element " + std::to_string(i);
        return false;
      }
    }
    return true;
  }
  static nlohmann::json Write(const std::vector<X>& v, FieldContext& ctx) {
    nlohmann::json a = nlohmann::json::array();
    for (const X& x : v) a.push_back(FieldTraits<X>::Write(x, ctx));
    return a;
  }
};

// Value records: plain structs that a component embeds by value, written in
// a template as a JSON object of the record's fields. A record declares its
// fields once:
//
//   struct ResolutionData {
//     engine::Transform* TrTable = nullptr;
//     std::vector<engine::Canvas*> TrCanvases;
//     static void DeclareRecordFields(engine::RecordFields<ResolutionData>& f) {
//       f.Add("TrTable", &ResolutionData::TrTable);
//       f.Add("TrCanvases", &ResolutionData::TrCanvases);
//     }
//   };
//   // a component field of that type: "ResolutionData": {"TrTable": "@Table", "TrCanvases": []}
//
// Every key must be a declared field; a key left out keeps the record's
// default value. Fields take any field type, records and lists of records
// included; object references inside a record resolve from the root of the
// file like any other.
template <class R>
class RecordFields {
 public:
  struct Field {
    std::string name;
    std::function<bool(R&, const nlohmann::json&, FieldContext&)> read;
    std::function<nlohmann::json(const R&, FieldContext&)> write;
  };

  template <class M>
  void Add(std::string name, M R::*member) {
    Field field;
    field.name = std::move(name);
    field.read = [member](R& record, const nlohmann::json& v, FieldContext& ctx) {
      return FieldTraits<M>::Read(v, record.*member, ctx);
    };
    field.write = [member](const R& record, FieldContext& ctx) {
      return FieldTraits<M>::Write(record.*member, ctx);
    };
    for (Field& existing : _fields) {
      if (existing.name == field.name) {
        existing = std::move(field);
        return;
      }
    }
    _fields.push_back(std::move(field));
  }

  const Field* Find(std::string_view name) const {
    for (const Field& field : _fields)
      if (field.name == name) return &field;
    return nullptr;
  }
  const std::vector<Field>& Fields() const { return _fields; }

 private:
  std::vector<Field> _fields;
};

template <class R>
concept ValueRecord = std::is_class_v<R> && requires(RecordFields<R>& f) { R::DeclareRecordFields(f); };

template <class R>
struct FieldTraits<R, std::enable_if_t<ValueRecord<R>>> {
  // The record's declaration, made once.
  static const RecordFields<R>& Declared() {
    static const RecordFields<R> fields = [] {
      RecordFields<R> f;
      R::DeclareRecordFields(f);
      return f;
    }();
    return fields;
  }
  static bool Read(const nlohmann::json& v, R& out, FieldContext& ctx) {
    if (!v.is_object()) return false;
    for (auto it = v.begin(); it != v.end(); ++it) {
      const auto* field = Declared().Find(it.key());
      if (field == nullptr) {
        ctx.error = "unknown record field '" + it.key() + "'";
        return false;
      }
      if (!field->read(out, it.value(), ctx)) {
        if (ctx.error.empty()) ctx.error = "bad value for record field '" + it.key() + "'";
        return false;
      }
    }
    return true;
  }
  static nlohmann::json Write(const R& v, FieldContext& ctx) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& field : Declared().Fields()) object[field.name] = field.write(v, ctx);
    return object;
  }
};

}  // namespace engine
