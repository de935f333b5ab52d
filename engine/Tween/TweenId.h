#pragma once
// What a tween is tagged with (its id) or bound to (its target): any scene
// object, any object holding a TweenHandle (models, mediators), a whole
// number or a text. Two ids match when they name the same thing: scene
// objects by instance id and handles by serial (neither is ever reused, so a
// freed object's id never matches a new object at the same address), numbers
// and texts by value. Other pointers cannot be ids: their address could be
// taken by another object once they are freed.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Scene/Object.h"
#include "engine/Tween/TweenHandle.h"

namespace engine {

class TweenId {
 public:
  enum class Kind : uint8_t { None, Object, Integer, Text, Handle };

  TweenId() = default;
  // A null pointer gives the empty id.
  TweenId(const Object* object);  // NOLINT: implicit on purpose
  template <class T>
  requires std::is_convertible_v<const T*, const Object*> TweenId(const T* object)
      : TweenId(static_cast<const Object*>(object)) {}  // NOLINT
  // A null pointer gives the empty id.
  TweenId(const TweenHandle* handle);  // NOLINT: implicit on purpose
  template <class T>
  requires(!std::is_convertible_v<const T*, const Object*> &&
           std::is_convertible_v<const T*, const TweenHandle*>) TweenId(const T* holder)
      : TweenId(static_cast<const TweenHandle*>(holder)) {}  // NOLINT
  // Plain pointers are no ids (see the top of this file).
  template <class T>
  requires(!std::is_convertible_v<const T*, const Object*> &&
           !std::is_convertible_v<const T*, const TweenHandle*> && !std::is_same_v<std::remove_cv_t<T>, char>)
      TweenId(const T* pointer)
  = delete;
  template <class I>
  requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) TweenId(I value)
      : _kind(Kind::Integer), _key(static_cast<int64_t>(value)) {}  // NOLINT
  template <class E>
  requires std::is_enum_v<E> TweenId(E value)
      : _kind(Kind::Integer), _key(static_cast<int64_t>(value)) {}            // NOLINT
  TweenId(std::string_view text) : _kind(Kind::Text), _text(text) {}          // NOLINT
  TweenId(const char* text) : TweenId(std::string_view(text ? text : "")) {}  // NOLINT
  TweenId(const std::string& text) : TweenId(std::string_view(text)) {}       // NOLINT

  Kind GetKind() const { return _kind; }
  bool IsEmpty() const { return _kind == Kind::None; }
  // For object ids: whether the object still exists.
  bool IsAliveObject() const;
  bool IsObject() const { return _kind == Kind::Object; }

  bool operator==(const TweenId& o) const {
    return _kind == o._kind && _key == o._key && (_kind != Kind::Text || _text == o._text);
  }

 private:
  Kind _kind = Kind::None;
  int64_t _key = 0;
  std::string _text;
  WeakRef<Object> _object;
};

}  // namespace engine
