#pragma once
// The result of the version check.
#include <string>

namespace game {

struct VersionsInfo {
  std::string ForceVersion;
  std::string NotForceVersion;
  std::string UpdateAppLink;
};

}  // namespace game
