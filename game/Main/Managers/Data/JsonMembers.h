#pragma once
// How a saved record names its members, once for writing and reading. The
// order given is the order in the slot text (public fields first, then the
// readable properties), which matters: slot texts are compared byte for byte.
//
// Inside the record (plain fields):
//
//   struct LivesModel {
//     int Count = 0;
//     engine::DateTime LastTime;
//     PD_JSON_FIELDS(Count, LastTime)
//   };
//
// For a type that cannot be edited, at global scope:
//
//   PD_JSON_RECORD(game::Entity, Type, Amount)
//
// Records with properties write the visit by hand; the setter is a generic
// lambda so that it is only compiled for reading:
//
//   template <class Self, class V>
//   static void PdJsonMembers(Self& self, V& v) {
//     v.Field("EndTime", self.EndTime);
//     v.Property("Title", [&] { return self.Title(); }, [&](auto value) { self.SetTitle(value); });
//     v.ReadOnly("TimeLeft", [&] { return self.TimeLeft(); });  // written, never read
//   }
//
// Reading leaves a member that the text does not hold at its default and
// ignores members the record does not declare.
#include <type_traits>

namespace game {

// Specialised by PD_JSON_RECORD for types declared outside the record.
template <class T>
struct JsonMembersOf;

template <class T>
concept JsonIntrusiveRecord = requires(T& t, int& visitor) {
  {T::PdJsonMembers(t, visitor)};
};

template <class T>
concept JsonExternalRecord = requires {
  sizeof(JsonMembersOf<T>);
};

// Visits the members of a record (const for writing, mutable for reading).
template <class Self, class Visitor>
void VisitJsonMembers(Self& self, Visitor& visitor) {
  using T = std::remove_const_t<Self>;
  if constexpr (requires { JsonMembersOf<T>::Visit(self, visitor); }) {
    JsonMembersOf<T>::Visit(self, visitor);
  } else {
    T::PdJsonMembers(self, visitor);
  }
}

}  // namespace game

// A for-each over macro arguments (up to 256).
#define PD_JSON_PARENS ()
#define PD_JSON_EXPAND(...) PD_JSON_EXPAND4(PD_JSON_EXPAND4(PD_JSON_EXPAND4(PD_JSON_EXPAND4(__VA_ARGS__))))
#define PD_JSON_EXPAND4(...) PD_JSON_EXPAND3(PD_JSON_EXPAND3(PD_JSON_EXPAND3(PD_JSON_EXPAND3(__VA_ARGS__))))
#define PD_JSON_EXPAND3(...) PD_JSON_EXPAND2(PD_JSON_EXPAND2(PD_JSON_EXPAND2(PD_JSON_EXPAND2(__VA_ARGS__))))
#define PD_JSON_EXPAND2(...) PD_JSON_EXPAND1(PD_JSON_EXPAND1(PD_JSON_EXPAND1(PD_JSON_EXPAND1(__VA_ARGS__))))
#define PD_JSON_EXPAND1(...) __VA_ARGS__
#define PD_JSON_FOR_EACH(macro, ...) __VA_OPT__(PD_JSON_EXPAND(PD_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define PD_JSON_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(PD_JSON_FOR_EACH_AGAIN PD_JSON_PARENS(macro, __VA_ARGS__))
#define PD_JSON_FOR_EACH_AGAIN() PD_JSON_FOR_EACH_STEP

#define PD_JSON_VISIT_FIELD(name) pdVisitor.Field(#name, pdSelf.name);

// Inside a record: its plain fields, in text order.
#define PD_JSON_FIELDS(...)                                         \
  template <class PdSelf, class PdVisitor>                          \
  static void PdJsonMembers(PdSelf& pdSelf, PdVisitor& pdVisitor) { \
    PD_JSON_FOR_EACH(PD_JSON_VISIT_FIELD, __VA_ARGS__)              \
  }

// At global scope: the plain fields of a type declared elsewhere.
#define PD_JSON_RECORD(Type, ...)                             \
  template <>                                                 \
  struct game::JsonMembersOf<Type> {                          \
    template <class PdSelf, class PdVisitor>                  \
    static void Visit(PdSelf& pdSelf, PdVisitor& pdVisitor) { \
      PD_JSON_FOR_EACH(PD_JSON_VISIT_FIELD, __VA_ARGS__)      \
    }                                                         \
  };
