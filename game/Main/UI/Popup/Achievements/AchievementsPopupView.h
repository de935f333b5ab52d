#pragma once
// The achievements popup's view: the title, the gems panel (a currency view
// whose button opens the bank) and the pool of achievement rows.
//
// Template fields, beside the window view's: "_titleText", "_currencyView",
// "_gemsButton", "_factory" (the rows' pool, placing them in its content).
#include "Main/UI/Popup/Achievements/AchievementsInput.h"
#include "Main/UI/Popup/Achievements/AchievementsPopupModel.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace engine {
class Button;
class FieldList;
}  // namespace engine

namespace game {

class ComponentPoolFactory;
class CurrencyView;
class TextOverride;

class AchievementsPopupView : public BaseWindowViewWithModel<AchievementsPopupModel, AchievementsInput> {
 public:
  static void DeclareFields(engine::FieldList& f);

  ComponentPoolFactory* Factory() const { return _factory; }
  engine::Button* GemsButton() const { return _gemsButton; }

 protected:
  void OnComponentEnabled() override;
  void OnModelChanged(AchievementsPopupModel* model) override;

 private:
  TextOverride* _titleText = nullptr;
  CurrencyView* _currencyView = nullptr;
  engine::Button* _gemsButton = nullptr;
  ComponentPoolFactory* _factory = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AchievementsPopupView, "Game.UI.AchievementsPopupView")
