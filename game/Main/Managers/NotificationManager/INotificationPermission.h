#pragma once
// Asks the platform for the permission to show notifications. The level asks
// once the player has won the level that first makes reminders worth having.
namespace game {

class INotificationPermission {
 public:
  virtual ~INotificationPermission() = default;
  // Asks when the permission is not granted yet; does nothing otherwise.
  virtual void RequestPermission() = 0;
};

}  // namespace game
