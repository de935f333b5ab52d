#pragma once
// A list of values of any type: the parameters handed to a state's
// Initialize and to the constructor of a state created by type (and later to
// windows and effects).
//
//   Arguments args(LobbyOpenState::FirstOpen, rewards, std::string("USA"));
//   if (args.Is<LobbyOpenState>(0)) open = args.Get<LobbyOpenState>(0);
//   const std::string* map = args.TryGet<std::string>(2);  // null when absent or another type
#include <any>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace game {

class Arguments {
 public:
  Arguments() = default;
  template <class... Values>
  requires(sizeof...(Values) > 0 &&
           !(sizeof...(Values) == 1 && (std::is_same_v<std::decay_t<Values>, Arguments> &&
                                        ...))) explicit Arguments(Values&&... values) {
    _values.reserve(sizeof...(Values));
    (_values.emplace_back(std::forward<Values>(values)), ...);
  }

  size_t Size() const { return _values.size(); }
  bool Empty() const { return _values.empty(); }

  template <class T>
  void Add(T&& value) {
    _values.emplace_back(std::forward<T>(value));
  }

  const std::any& At(size_t index) const { return _values.at(index); }

  // True when the value at index exists and holds exactly a T.
  template <class T>
  bool Is(size_t index) const {
    return index < _values.size() && _values[index].type() == typeid(T);
  }
  // The value at index as a T; std::out_of_range when missing,
  // std::bad_any_cast when it holds another type.
  template <class T>
  const T& Get(size_t index) const {
    const T* value = std::any_cast<T>(&_values.at(index));
    if (value == nullptr) throw std::bad_any_cast();
    return *value;
  }
  template <class T>
  const T* TryGet(size_t index) const {
    return index < _values.size() ? std::any_cast<T>(&_values[index]) : nullptr;
  }

 private:
  std::vector<std::any> _values;
};

}  // namespace game
