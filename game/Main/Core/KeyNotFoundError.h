#pragma once
// Raised by Context::Get (and ApplyInstall without an Injector) when nothing is
// installed under the asked key. There is no fallback and no search by base class.
// Registries keyed by a value (the UI links) raise it too, with the key's type
// and a text that names the value.
#include <stdexcept>
#include <string>
#include <typeindex>

namespace game {

class KeyNotFoundError : public std::runtime_error {
 public:
  explicit KeyNotFoundError(std::type_index key);
  KeyNotFoundError(std::type_index key, const std::string& message);

  std::type_index Key() const { return _key; }

 private:
  std::type_index _key;
};

}  // namespace game
