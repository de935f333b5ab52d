#pragma once
// The buttons of the cover window.
namespace game {

enum class CoverWindowInput {
  LoginGoogle = 0,
  LoginFacebook = 1,
  Play = 2,
  Settings = 3,
};

}  // namespace game
