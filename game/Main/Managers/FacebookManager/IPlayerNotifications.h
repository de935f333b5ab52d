#pragma once
// What the social-network account service needs of the notification hints:
// show the player a short notice with a title and a message (a refused
// permission, a failed profile request). The notification hint service
// implements it and is installed under this type; tests install a double.
#include <string>

namespace game {

class IPlayerNotifications {
 public:
  virtual ~IPlayerNotifications() = default;
  virtual void ShowNotification(const std::string& title, const std::string& message) = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::IPlayerNotifications, "Game.Managers.IPlayerNotifications")
