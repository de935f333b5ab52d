#pragma once
// The achievements popup (AchievementsPopUp): every achievement as a row,
// those whose step is ready first (each group in table order). Collecting a
// ready row pays its gems, moves it to its next step and reports the
// achievement's name; the row stays in place until the popup opens again.
// The last ready row's collect button is the tutorials' CollectAchievements
// link. Hiding also closes the achievement notification (it opened this one).
// The gems panel opens the bank.
#include <memory>
#include <vector>

#include "Main/Core/Inject.h"
#include "Main/UI/Popup/Achievements/AchievementsPopupView.h"
#include "Main/UI/Popup/Achievements/AchievementsTaskView.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "engine/Scene/Object.h"

namespace game {

class AchievementsManager;
class LocalizationManager;
class OfflineModeManager;
class SpriteManager;
class StorageManager;
class UILinkManager;

class AchievementsPopupMediator : public BaseWindowMediator<AchievementsPopupView> {
 public:
  static constexpr std::string_view kTitle = "achievements_title";
  static constexpr std::string_view kCollect = "achievements_task_collect";
  static constexpr std::string_view kComplete = "achievements_task_complete";
  static constexpr std::string_view kTrophy = "Achievements/{0}";

  const std::vector<AchievementsTaskView*>& TaskViews() const { return _achievementsTaskViews; }
  const std::vector<std::shared_ptr<AchievementsTaskModel>>& TaskModels() const {
    return _achievementsTaskModels;
  }
  // What a row's collect does (honoured only while its step is ready).
  void Collect(AchievementsTaskModel* model);

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void OnInputReceived(AchievementsInput input, const std::any& arg);
  void BuildRows();
  void ReleaseRows();
  void Fill(AchievementsTaskModel& model) const;
  std::string Text(std::string_view key) const;

  AchievementsManager* _achievementsManager = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  SpriteManager* _spriteManager = nullptr;
  StorageManager* _storageManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;
  OfflineModeManager* _offlineModeManager = nullptr;

  std::vector<AchievementsTaskView*> _achievementsTaskViews;
  // The same rows, read null once the scene has destroyed them (the popup
  // closed while the game quits).
  std::vector<engine::WeakRef<AchievementsTaskView>> _liveTaskViews;
  std::vector<std::shared_ptr<AchievementsTaskModel>> _achievementsTaskModels;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AchievementsPopupMediator, "Game.UI.AchievementsPopupMediator")
