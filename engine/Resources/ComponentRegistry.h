#pragma once
// Component types by name, each with the declaration of its template fields.
// A type is registered once; templates name it ("Image", "ExitPopupView")
// and set its declared fields. Fields are usually private members, so a
// component declares them in a static member function:
//
//   class ExitPopupView : public BaseView {
//    public:
//     static void DeclareFields(engine::FieldList& f) {
//       BaseView::DeclareFields(f);            // the base's fields first
//       f.Add("_btnClose", &ExitPopupView::_btnClose);
//       f.Add("_title", &ExitPopupView::_title);
//     }
//    private:
//     engine::Button* _btnClose = nullptr;
//     engine::Text* _title = nullptr;
//   };
//   // in one .cpp that is linked (or from a registration function run at start):
//   PD_COMPONENT(game::ExitPopupView, "ExitPopupView")
//
// A type without DeclareFields has no fields. Engine types register
// themselves the first time the registry is used.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Resources/FieldTraits.h"
#include "engine/Scene/Component.h"

namespace engine {

struct FieldDecl {
  std::string name;
  // Reads a template value into a component (false: ctx.error says why).
  std::function<bool(Component&, const nlohmann::json&, FieldContext&)> read;
  // Writes the component's current value (deep copies).
  std::function<nlohmann::json(const Component&, FieldContext&)> write;
};

class FieldList {
 public:
  // A member field of C (C is the registered type or one of its bases).
  template <class C, class M>
  void Add(std::string name, M C::*member) {
    FieldDecl d;
    d.name = name;
    d.read = [member](Component& c, const nlohmann::json& v, FieldContext& ctx) {
      C* self = dynamic_cast<C*>(&c);
      if (!self) return false;
      return FieldTraits<M>::Read(v, self->*member, ctx);
    };
    d.write = [member](const Component& c, FieldContext& ctx) {
      const C* self = dynamic_cast<const C*>(&c);
      return self ? FieldTraits<M>::Write(self->*member, ctx) : nlohmann::json();
    };
    Replace(std::move(d));
  }
  // A property with a getter and a setter (values that must go through code).
  template <class C, class R, class A>
  void AddProperty(std::string name, R (C::*getter)() const, void (C::*setter)(A)) {
    using V = std::decay_t<R>;
    AddPropertyImpl<C, V>(
        std::move(name), [getter](const C& c) -> V { return (c.*getter)(); },
        [setter](C& c, V v) { (c.*setter)(std::move(v)); });
  }

  // A property through free functions (values inside structs).
  template <class C, class V>
  void AddProperty(std::string name, V (*getter)(const C&), void (*setter)(C&, V)) {
    AddPropertyImpl<C, V>(std::move(name), getter, setter);
  }

  const std::vector<FieldDecl>& Fields() const { return _fields; }

 private:
  template <class C, class V>
  void AddPropertyImpl(std::string name, std::function<V(const C&)> get, std::function<void(C&, V)> set) {
    static_assert(!std::is_pointer_v<V>, "object references are member fields, not properties");
    FieldDecl d;
    d.name = name;
    d.read = [set](Component& c, const nlohmann::json& v, FieldContext& ctx) {
      C* self = dynamic_cast<C*>(&c);
      if (!self) return false;
      V value{};
      if (!FieldTraits<V>::Read(v, value, ctx)) return false;
      if (!ctx.checking) set(*self, std::move(value));
      return true;
    };
    d.write = [get](const Component& c, FieldContext& ctx) {
      const C* self = dynamic_cast<const C*>(&c);
      return self ? FieldTraits<V>::Write(get(*self), ctx) : nlohmann::json();
    };
    Replace(std::move(d));
  }
  void Replace(FieldDecl d);
  std::vector<FieldDecl> _fields;
};

class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldDecl> fields;
    const FieldDecl* FindField(std::string_view field) const;
    // One instance made for type checks (never attached to a scene).
    const Component* Prototype() const;
    mutable Component* prototype = nullptr;
  };

  template <class T>
  static void Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    Entry e;
    e.name = std::move(name);
    e.type = typeid(T);
    e.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    FieldList list;
    if constexpr (requires(FieldList & f) { T::DeclareFields(f); }) T::DeclareFields(list);
    e.fields = list.Fields();
    Add(std::move(e));
  }

  static const Entry* Find(std::string_view name);
  static const Entry* Find(std::type_index type);
  // The registered name of a live component ("" when its type is not registered).
  static std::string NameOf(const Component& component);
  static std::vector<std::string> Names();

 private:
  static void Add(Entry entry);
};

// Registers the engine's own components (run once, on first use of the registry).
void RegisterEngineComponents();

}  // namespace engine

#define PD_COMPONENT_CAT2(a, b) a##b
#define PD_COMPONENT_CAT(a, b) PD_COMPONENT_CAT2(a, b)
#define PD_COMPONENT(T, NAME)                                                                \
  [[maybe_unused]] static const bool PD_COMPONENT_CAT(pdComponentRegistered_, __COUNTER__) = \
      (::engine::ComponentRegistry::Register<T>(NAME), true);
