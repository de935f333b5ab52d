#pragma once
// The quit confirmation (AreYouSurePopup), opened by the pause popup's lobby
// button with every other window closed: it names the level, shows what the
// running events would lose and asks. Yes answers the level with GoToLobby
// and leaves the popup up (leaving the level closes every window); the close
// button, the back key and a tap on the dimmer close it and decide nothing,
// so the level resumes once no window is left.
//
// Injected: Context (the running level's GameManager and LiveOpsGameManager),
// LocalizationManager.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "Restaurant/Level/UI/Popups/AreYouSure/AreYouSurePopupView.h"

namespace game {

class Context;
class LocalizationManager;

class AreYouSurePopupMediator : public BaseWindowMediator<AreYouSurePopupView> {
 public:
  static constexpr const char* kLocalizationLevelKey = "level";
  static constexpr const char* kLocalizationYesKey = "yes";
  static constexpr const char* kLocalizationTipKey = "you_will_lose";
  static constexpr const char* kLocalizationQuestionKey = "are_you_sure?";
  static constexpr const char* kLevelTitleDelimiter = ": ";
  // Loss items after the first shrink to this side when more than four are up.
  static constexpr float kSmallItemSize = 130;
  static constexpr float kItemSize = 160;
  static constexpr int kMaxItemsAtFullSize = 4;

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  void HideEnd() override;
  void OnCLOSE_CLICKED() override;

 private:
  void OnInputReceived(AreYouSurePopupInput input, const std::any& argument);
  std::string Text(const char* key) const;
  void ResizeLossRow();

  Context* _context = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  std::vector<std::shared_ptr<Mediator<>>> _containerMediators;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AreYouSurePopupMediator, "Game.Restaurant.AreYouSurePopupMediator")
