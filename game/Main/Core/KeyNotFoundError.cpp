/*
 * Builds the error from a type key, with either a standard text naming the type or the caller's
 * own text.
 */
#include "Main/Core/KeyNotFoundError.h"

#include <string>

#include "engine/Core/TypeNames.h"

namespace game {

// The base is constructed before _key, so the text is made from the parameter.
KeyNotFoundError::KeyNotFoundError(std::type_index key)
    : std::runtime_error("The given key '" + engine::TypeNames::Full(key) +
                         "' was not present in the context."),
      _key(key) {}

KeyNotFoundError::KeyNotFoundError(std::type_index key, const std::string& message)
    : std::runtime_error(message), _key(key) {}

}  // namespace game
