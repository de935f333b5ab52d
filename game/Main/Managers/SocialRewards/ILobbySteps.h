#pragma once
// What the social rewards need of the lobby: its two queued steps.
// - OpenGiftWindow: a gift window with entities; making the step converts
//   coins to the current map's kind and journals the entities as a pending
//   grant at once; running it opens the window, whose fly-to-HUD grants them.
// - OpenWindowInSequence: collects the window's pending event and opens it;
//   it completes when the window has closed.
// The lobby implements it and is installed under this type; tests install a
// double.
#include <memory>
#include <vector>

#include "Main/Core/ActionBase.h"
#include "Main/Core/Entity.h"
#include "Main/Managers/WindowManager/WindowPopUp.h"

namespace game {

class ILobbySteps {
 public:
  using EntityList = std::vector<std::shared_ptr<Entity>>;

  virtual ~ILobbySteps() = default;
  virtual std::shared_ptr<ActionBase> OpenGiftWindow(WindowPopUp window, const EntityList& entities,
                                                     bool isSimultaneously) = 0;
  virtual std::shared_ptr<ActionBase> OpenWindowInSequence(WindowPopUp window) = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ILobbySteps, "Game.Managers.ILobbySteps")
