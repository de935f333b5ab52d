#pragma once
// The more-lives popup's view: the lives (a count, or the infinity icon
// while unlimited lives run) with the line to the next life, the start,
// refill and free-life buttons, the unlimited-lives panel with its prices,
// discount badge and cool-down timer, and beside them either the plain side
// window or the running purchase deal's panel (a BankPackView whose extra
// reward icons come from the boosters pool).
//
// Template fields, beside the window view's: "_titleTxt", "_livesCountTxt",
// "_infinityIcon", "_timerLine", "_timerTxt", "_startBtn", "_startTxt",
// "_refillBtn", "_refillTxt", "_refillPriceTxt", "_freeLifeBtn",
// "_freeLifeTxt", "_unlimitedPanel", "_unlimitedTitleTxt", "_dailyLimitTxt",
// "_unlimitedTimerFrame", "_unlimitedTimerTxt", "_unlimitedBuyBtn",
// "_unlimitedCurrentPriceTxt", "_unlimitedOldPriceTxt", "_oldPrice",
// "_discount", "_discountTxt", "_sideWindow", "_dealPanel", "_packView",
// "_dealGetTxt", "_boostersFactory", "_effects" (objects kept inactive).
#include <string>
#include <vector>

#include "Main/UI/Popup/MoreLives/MoreLivesPopupInput.h"
#include "Main/UI/Popup/MoreLives/MoreLivesPopupModel.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace engine {
class Button;
class FieldList;
class GameObject;
}  // namespace engine

namespace game {

class BankPackView;
class ComponentPoolFactory;
class TextOverride;

class MoreLivesPopupView : public BaseWindowViewWithModel<MoreLivesPopupModel, MoreLivesPopupInput> {
 public:
  static constexpr const char* kPatternCount = "X{0}";
  static constexpr const char* kPatternDiscount = "{0}%";
  static constexpr float kDisabledAlpha = 0.5f;
  static constexpr float kNoLivesAlpha = 0.7f;

  // "{0:00m} {1:00s}" below an hour (or with no hours component), else "{0:00h} {1:00m}".
  static std::string UnlimitedTimeText(engine::TimeSpan time);
  // Every word's first letter in upper case.
  static std::string TitleCase(std::string text);

  BankPackView* PackView() const { return _packView; }
  ComponentPoolFactory* BoostersFactory() const { return _boostersFactory; }
  engine::Button* StartButton() const { return _startBtn; }
  engine::Button* RefillButton() const { return _refillBtn; }
  engine::Button* FreeLifeButton() const { return _freeLifeBtn; }
  engine::Button* UnlimitedBuyButton() const { return _unlimitedBuyBtn; }
  TextOverride* LivesCountText() const { return _livesCountTxt; }
  TextOverride* TimerText() const { return _timerTxt; }
  TextOverride* UnlimitedTimerText() const { return _unlimitedTimerTxt; }
  engine::GameObject* TimerLine() const { return _timerLine; }
  engine::GameObject* InfinityIcon() const { return _infinityIcon; }
  engine::GameObject* UnlimitedPanel() const { return _unlimitedPanel; }
  engine::GameObject* SideWindow() const { return _sideWindow; }
  engine::GameObject* DealPanel() const { return _dealPanel; }
  engine::GameObject* DiscountBadge() const { return _discount; }
  engine::GameObject* OldPrice() const { return _oldPrice; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnApplyModel(MoreLivesPopupModel* model) override;
  void OnModelChanged(MoreLivesPopupModel* model) override;

 private:
  void HideEffects();

  TextOverride* _titleTxt = nullptr;
  TextOverride* _livesCountTxt = nullptr;
  engine::GameObject* _infinityIcon = nullptr;
  engine::GameObject* _timerLine = nullptr;
  TextOverride* _timerTxt = nullptr;
  engine::Button* _startBtn = nullptr;
  TextOverride* _startTxt = nullptr;
  engine::Button* _refillBtn = nullptr;
  TextOverride* _refillTxt = nullptr;
  TextOverride* _refillPriceTxt = nullptr;
  engine::Button* _freeLifeBtn = nullptr;
  TextOverride* _freeLifeTxt = nullptr;
  engine::GameObject* _unlimitedPanel = nullptr;
  TextOverride* _unlimitedTitleTxt = nullptr;
  TextOverride* _dailyLimitTxt = nullptr;
  engine::GameObject* _unlimitedTimerFrame = nullptr;
  TextOverride* _unlimitedTimerTxt = nullptr;
  engine::Button* _unlimitedBuyBtn = nullptr;
  TextOverride* _unlimitedCurrentPriceTxt = nullptr;
  TextOverride* _unlimitedOldPriceTxt = nullptr;
  engine::GameObject* _oldPrice = nullptr;
  engine::GameObject* _discount = nullptr;
  TextOverride* _discountTxt = nullptr;
  engine::GameObject* _sideWindow = nullptr;
  engine::GameObject* _dealPanel = nullptr;
  BankPackView* _packView = nullptr;
  TextOverride* _dealGetTxt = nullptr;
  ComponentPoolFactory* _boostersFactory = nullptr;
  std::vector<engine::GameObject*> _effects;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::MoreLivesPopupView, "Game.UI.MoreLivesPopupView")
