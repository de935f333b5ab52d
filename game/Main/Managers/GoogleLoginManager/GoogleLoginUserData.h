#pragma once
// What a successful platform sign-in hands to its listeners (known as
// GoogleLoginManager::UserData).
#include <string>

namespace game {

struct GoogleLoginUserData {
  // The account key: the signed-in user's id at our cloud server.
  std::string Id;
  std::string UserName;
};

}  // namespace game
