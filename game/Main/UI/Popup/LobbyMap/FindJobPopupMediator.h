#pragma once
// The find-job popup: a tap on a main level whose three sub-levels are all
// won. Its find button closes the popup, then points the map at the level to
// play next; with no such level it only closes.
#include <any>

#include "Main/Core/Inject.h"
#include "Main/UI/Popup/LobbyMap/FindJobPopupView.h"
#include "Main/UI/Windows/BaseWindowMediator.h"

namespace game {

class LocalizationManager;
class MapManager;

class FindJobPopupMediator : public BaseWindowMediator<FindJobPopupView> {
 public:
  static constexpr const char* kLocalizationTitle = "find_job_title";
  static constexpr const char* kLocalizationFind = "find_job_find";
  static constexpr const char* kLocalizationNotification = "find_job_notification";

 protected:
  // The base's services, LocalizationManager, MapManager.
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void OnInputReceived(FindJobInputs input, const std::any& arg);

  LocalizationManager* _localizationManager = nullptr;
  MapManager* _mapManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FindJobPopupMediator, "Game.UI.FindJobPopupMediator")
