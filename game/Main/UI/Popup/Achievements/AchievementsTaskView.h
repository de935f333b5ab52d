#pragma once
// One row of the achievements popup: trophy, three stars, title, description
// (with the step's requirement), a progress bar with "{0}/{1}", and either the
// step's gems, the collect button (step reached) or the complete mark (every
// step done). A new star replays the trophy-up effects; the first display
// does not.
//
// Template fields: "_titleText", "_descriptionText", "_progressText",
// "_collectText", "_completedText", "_gemsText" (texts), "_collectButton",
// "_trophyImage", "_stars" (toggles), "_progressBar", "_progressGroup",
// "_collectRewardsGroup", "_rewardsGemsGroup", "_completeMark",
// "_endTaskGroup", "_trophyUpEffects" (objects).
#include <string_view>
#include <vector>

#include "Main/Core/BehaviourWithModel.h"
#include "Main/Core/Event.h"
#include "Main/UI/Popup/Achievements/AchievementsTaskModel.h"

namespace engine {
class Button;
class FieldList;
class GameObject;
class Slider;
class Toggle;
}  // namespace engine

namespace game {

class ImageOverride;
class TextOverride;

class AchievementsTaskView : public BehaviourWithModel<AchievementsTaskModel> {
 public:
  static constexpr std::string_view kPatternCountGems = "x{0}";
  static constexpr std::string_view kPatternProgress = "{0}/{1}";

  Event<AchievementsTaskModel*> COLLECT;

  static void DeclareFields(engine::FieldList& f);

  engine::Button* CollectButton() const { return _collectButton; }
  engine::Slider* ProgressBar() const { return _progressBar; }
  TextOverride* ProgressText() const { return _progressText; }
  TextOverride* DescriptionText() const { return _descriptionText; }
  int LitStars() const;
  int TrophyUpReplays() const { return _trophyUpReplays; }
  void InitLastLevel(int level) { _lastLevel = level; }
  // The bar's share: a finished achievement (requirement 0) is drawn full.
  static float BarValue(int current, int end);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(AchievementsTaskModel* model) override;

 private:
  TextOverride* _titleText = nullptr;
  TextOverride* _descriptionText = nullptr;
  TextOverride* _progressText = nullptr;
  TextOverride* _collectText = nullptr;
  TextOverride* _completedText = nullptr;
  TextOverride* _gemsText = nullptr;
  engine::Button* _collectButton = nullptr;
  ImageOverride* _trophyImage = nullptr;
  std::vector<engine::Toggle*> _stars;
  engine::Slider* _progressBar = nullptr;
  engine::GameObject* _progressGroup = nullptr;
  engine::GameObject* _collectRewardsGroup = nullptr;
  engine::GameObject* _rewardsGemsGroup = nullptr;
  engine::GameObject* _completeMark = nullptr;
  engine::GameObject* _endTaskGroup = nullptr;
  std::vector<engine::GameObject*> _trophyUpEffects;
  int _lastLevel = 0;
  int _trophyUpReplays = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AchievementsTaskView, "Game.UI.AchievementsTaskView")
