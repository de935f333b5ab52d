/*
 * Checks names against explicit ASCII ranges, so the locale plays no part and a valid key cannot
 * hold a slash, dot or percent sign.
 */
#include "engine/Cloud/DatabaseKeys.h"

namespace engine {

bool DatabaseKeys::IsValidKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxKeyLength) return false;
  for (char c : key) {
    bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool DatabaseKeys::IsCanonicalGuid(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Hyphen positions follow from the groups: 8, then 8+1+4 = 13, 18 and 23.
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

}  // namespace engine
