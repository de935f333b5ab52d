#pragma once
// What a successful social-network login hands to its listeners (known as
// FacebookManager::LoginFacebookUserData).
#include <memory>
#include <string>
#include <vector>

namespace game {

struct FriendsModel;

struct LoginFacebookUserData {
  // The account key: the social-network user id, as the sign-in service
  // verified it.
  std::string AuthKey;
  // First name, one space, last name.
  std::string Name;
  // Always absent: the friend list is not asked for.
  std::shared_ptr<std::vector<FriendsModel>> Friends;
};

}  // namespace game
