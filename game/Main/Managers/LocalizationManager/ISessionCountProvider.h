#pragma once
// What the localisation service needs of the session statistics service: the
// stored session count, 0 during the very first start of the game. The
// session service implements it and is installed under this type; tests
// install a double.
namespace game {

class ISessionCountProvider {
 public:
  virtual ~ISessionCountProvider() = default;
  virtual int SessionsCount() const = 0;
};

}  // namespace game
