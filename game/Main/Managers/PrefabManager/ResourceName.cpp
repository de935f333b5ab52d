/*
 * Accepts only non-empty relative names without control characters, backslashes, colons or parent
 * segments.
 */
#include "Main/Managers/PrefabManager/ResourceName.h"

#include "engine/Core/Paths.h"

namespace game {

bool ResourceName::IsSafe(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '~') return false;
  for (char c : name) {
    // Unsigned, so non-ASCII bytes are not taken for control characters.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || c == '\\' || c == ':') return false;
  }
  return !engine::Paths::HasParentSegment(name);
}

}  // namespace game
