#pragma once
// Raised by Context::Get (and ApplyInstall without an Injector) when nothing is
// installed under the asked key. There is no fallback and no search by base class.
#include <stdexcept>
#include <typeindex>

namespace game {

class KeyNotFoundError : public std::runtime_error {
 public:
  explicit KeyNotFoundError(std::type_index key);

  std::type_index Key() const { return _key; }

 private:
  std::type_index _key;
};

}  // namespace game
