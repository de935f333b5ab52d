#pragma once
// The booster bag's view ("Popups/BoosterPack"): a title, the pooled bag
// items ("Factory") and a continue button that acts as the close button.
#include "Main/UI/Windows/BaseWindowViewWithModel.h"
#include "Restaurant/Level/UI/Popups/BoosterPack/BoosterPackInput.h"
#include "Restaurant/Level/UI/Popups/BoosterPack/BoosterPackPopupModel.h"

namespace engine {
class Button;
class FieldList;
class Text;
}  // namespace engine

namespace game {

class ComponentPoolFactory;

class BoosterPackPopupView : public BaseWindowViewWithModel<BoosterPackPopupModel, BoosterPackInput> {
 public:
  ComponentPoolFactory* Factory() const { return _factory; }
  engine::Text* TitleText() const { return _titleText; }
  engine::Text* ContinueText() const { return _continueText; }
  engine::Button* ContinueButton() const { return _continueButton; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(BoosterPackPopupModel* model) override;

 private:
  ComponentPoolFactory* _factory = nullptr;
  engine::Text* _titleText = nullptr;
  engine::Button* _continueButton = nullptr;
  engine::Text* _continueText = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BoosterPackPopupView, "Game.Restaurant.BoosterPackPopupView")
