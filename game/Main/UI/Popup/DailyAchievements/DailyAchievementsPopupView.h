#pragma once
// The daily-tasks popup's view: the title, the rows' container, the gift bar
// (0 to 3 points; one point is drawn at 0.8 so its marker reads right) with
// its gift markers and collect button, the countdown to the next tasks
// ("hh:mm:ss") and the currencies.
//
// Template fields, beside the window view's: "_titleText", "_timerText",
// "TasksContainer", "GiftViews", "_giftBar", "_collectGiftButton",
// "_currencyView".
#include <vector>

#include "Main/UI/Popup/DailyAchievements/DailyAchievementsGiftView.h"
#include "Main/UI/Popup/DailyAchievements/DailyAchievementsInput.h"
#include "Main/UI/Popup/DailyAchievements/DailyAchievementsPopupModel.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace engine {
class Button;
class FieldList;
class Slider;
class Transform;
}  // namespace engine

namespace game {

class CurrencyView;
class TextOverride;

class DailyAchievementsPopupView
    : public BaseWindowViewWithModel<DailyAchievementsPopupModel, DailyAchievementsInput> {
 public:
  static constexpr float kSliderCorrestion = 0.8f;

  static void DeclareFields(engine::FieldList& f);
  static float GiftBarValue(float progress);

  engine::Transform* TasksContainer() const { return _tasksContainer; }
  const std::vector<DailyAchievementsGiftView*>& GiftViews() const { return _giftViews; }
  engine::Slider* GiftBar() const { return _giftBar; }
  engine::Button* CollectGiftButton() const { return _collectGiftButton; }
  TextOverride* TimerText() const { return _timerText; }

 protected:
  void OnComponentEnabled() override;
  void OnModelChanged(DailyAchievementsPopupModel* model) override;

 private:
  TextOverride* _titleText = nullptr;
  TextOverride* _timerText = nullptr;
  engine::Transform* _tasksContainer = nullptr;
  std::vector<DailyAchievementsGiftView*> _giftViews;
  engine::Slider* _giftBar = nullptr;
  engine::Button* _collectGiftButton = nullptr;
  CurrencyView* _currencyView = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DailyAchievementsPopupView, "Game.UI.DailyAchievementsPopupView")
