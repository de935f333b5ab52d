#pragma once
// Names of classes: the simple name ("LevelStartPopupView", used to find
// templates) and the full dotted name ("Game.States.GameAgreementState", used
// in log lines). Declared once per class, at global scope:
//
//   PD_TYPE_NAME(game::GameAgreementState, "Game.States.GameAgreementState")
//
// A class that declares no name falls back to its demangled C++ name with
// "::" written as ".".
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace engine {

template <class T>
struct TypeNameTraits;  // specialised by PD_TYPE_NAME

class TypeNames {
 public:
  static void Register(std::type_index type, std::string fullName);
  static std::string Full(std::type_index type);
  static std::string Simple(std::type_index type);
  static std::optional<std::type_index> FindByFull(std::string_view fullName);
  static std::optional<std::type_index> FindBySimple(std::string_view simpleName);

  template <class T>
  static std::string FullOf() {
    return Full(typeid(T));
  }
  template <class T>
  static std::string SimpleOf() {
    return Simple(typeid(T));
  }
  // The dynamic type of an object.
  template <class T>
  static std::string FullOfObject(const T& object) {
    return Full(typeid(object));
  }
  template <class T>
  static std::string SimpleOfObject(const T& object) {
    return Simple(typeid(object));
  }
};

// "a.b::C<int>" demangled from a type, for the fallback.
std::string Demangle(const std::type_info& type);

}  // namespace engine

#define PD_TYPE_NAME_CAT2(a, b) a##b
#define PD_TYPE_NAME_CAT(a, b) PD_TYPE_NAME_CAT2(a, b)
#define PD_TYPE_NAME(T, FULL)                                                               \
  template <>                                                                               \
  struct engine::TypeNameTraits<T> {                                                        \
    static constexpr std::string_view kFullName = FULL;                                     \
  };                                                                                        \
  [[maybe_unused]] static const bool PD_TYPE_NAME_CAT(pdTypeNameRegistered_, __COUNTER__) = \
      (::engine::TypeNames::Register(typeid(T), FULL), true);
