#pragma once
// What the developer tools reach of the running level through the context:
// completing the level and every order at once. Nothing in the game calls it.
namespace game {

class IGameManager {
 public:
  virtual ~IGameManager() = default;
  virtual void FireCompleteLevelAndOrders() = 0;
};

}  // namespace game
