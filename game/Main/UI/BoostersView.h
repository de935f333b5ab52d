#pragma once
// A booster card (bank, level start, shop): icon, name, price and count, a
// buy or a free button, and the unlock level; a booster the player's level
// has not reached shows its icon in black and white. A card whose template
// Type is -1 (None) is a coming-soon card and shows only that name. Binding
// a model fades the card in over 0.2 s after the model's FadeDelayTime.
#include <memory>

#include "Main/Core/BehaviourWithModel.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/UI/BoosterModel.h"

namespace engine {
class Button;
class CanvasGroup;
class FieldList;
class GameObject;
class Material;
class Text;
}  // namespace engine

namespace game {

class ImageOverride;

class BoostersView : public BehaviourWithModel<BoosterModel> {
 public:
  static constexpr const char* kCount = "x";
  static constexpr float kTime = 0.2f;

  // Set in the template; None (-1) marks a coming-soon card.
  EntityType Type = EntityType::None;
  engine::Button* BuyButton = nullptr;
  engine::Button* FreeButton = nullptr;
  engine::Button* InfoButton = nullptr;

  // The button on the card's own object.
  engine::Button* MainButton() const;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnApplyModel(BoosterModel* model) override;
  void OnModelChanged(BoosterModel* model) override;
  void OnComponentDisabled() override;

 private:
  ImageOverride* _icon = nullptr;
  engine::Text* _price = nullptr;
  engine::Text* _priceShadow = nullptr;
  engine::Text* _count = nullptr;
  engine::Text* _name = nullptr;
  engine::Text* _unlockedAtLevel = nullptr;
  engine::Text* _freeLocalization = nullptr;
  engine::Text* _freeLocalizationShadow = nullptr;
  engine::CanvasGroup* _canvasGroup = nullptr;
  engine::GameObject* _goUnlocked = nullptr;
  engine::GameObject* _goLocked = nullptr;
  std::shared_ptr<engine::Material> _blackAndWhite;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BoostersView, "Game.UI.BoostersView")
