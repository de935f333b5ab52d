#pragma once
// The show-up popup's view ("Popups/TemporaryBoosterShowUp"): the list of the
// level's timed boosters, pooled by "Factory" under the content object
// "_obj". When it gets its model every element pops in from scale zero over
// kBoosterScaleDuration; the mediator fades the canvas group "_canvGroup".
#include "Main/UI/Windows/BaseWindowViewWithModel.h"
#include "Restaurant/Level/UI/Popups/TemporaryBoosterShowUp/TemporaryBoosterShowUpInput.h"
#include "Restaurant/Level/UI/Popups/TemporaryBoosterShowUp/TemporaryBoosterShowUpModel.h"

namespace engine {
class CanvasGroup;
class FieldList;
class GameObject;
}  // namespace engine

namespace game {

class ComponentPoolFactory;

class TemporaryBoosterShowUpPopupView
    : public BaseWindowViewWithModel<TemporaryBoosterShowUpModel, TemporaryBoosterShowUpInput> {
 public:
  static constexpr float kBoosterScaleDuration = 1.0f;

  ComponentPoolFactory* Factory() const { return _factory; }
  void SetObjectActive(bool active);
  void SetCanvasGroupAlpha(float alpha);
  engine::GameObject* Content() const { return _obj; }
  engine::CanvasGroup* CanvasGroup() const { return _canvGroup; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnModelChanged(TemporaryBoosterShowUpModel* model) override;

 private:
  ComponentPoolFactory* _factory = nullptr;
  engine::GameObject* _obj = nullptr;
  engine::CanvasGroup* _canvGroup = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::TemporaryBoosterShowUpPopupView, "Game.Restaurant.TemporaryBoosterShowUpPopupView")
