#pragma once
// What the lobby lives button (and the lobby dropdown HUD) shows: one
// instance, owned and kept up to date by LivesManager, which does not mark it
// changed: the button refreshes on the lives events.
#include <string>

#include "Main/Core/Observable.h"
#include "engine/Core/TimeSpan.h"

namespace game {

class LocalizationManager;

class LobbyButtonLivesModel : public Observable {
 public:
  static constexpr const char* kLocalizationFullKey = "full";

  // Reads the "full" text once; without a localisation service it is the key.
  explicit LobbyButtonLivesModel(LocalizationManager* localizationManager);

  // The time to the next life, or to the end of the unlimited-lives cool-down
  // while unlimited lives run.
  engine::TimeSpan RespawnTime = engine::TimeSpan::Zero();
  int LivesCount = 0;
  bool LivesFull = false;
  std::string LocalizationFull;
  bool UnlimitedEnabled = false;

  void CheckLivesCount(int maxCount) { LivesFull = LivesCount == maxCount; }
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyButtonLivesModel, "Game.Lobby.LobbyButtonLivesModel")
