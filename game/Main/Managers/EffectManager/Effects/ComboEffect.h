#pragma once
// The combo banner of a level (UI): the combo size (hidden for 0), the coins
// won ("+ 120", or "- 0"), beams and a burst in the colour of the combo (its
// own for 3, 4 and 5, opaque black otherwise). The background part and the
// main part pop in and fade out; COMPLETE comes 1.8 s after Init.
#include <memory>

#include "Main/Core/Arguments.h"
#include "Main/Core/OneListener.h"
#include "Main/Managers/EffectManager/BaseEffectView.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "engine/Math/Color.h"
#include "engine/Tween/Sequence.h"

namespace engine {
class CanvasGroup;
class FieldList;
class GameObject;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class ImageOverride;

class ComboEffect : public BaseEffectView {
 public:
  static constexpr float kTime = 0.25f;
  static constexpr float kDelayMainContentAppear = 0.3f;
  static constexpr float kStartScale = 0.2f;
  static constexpr float kFirstScaleUp = 1.2f;
  static constexpr float kFirstScaleDown = 0.9f;
  static constexpr float kSecondScaleUp = 1.1f;

  OneListener<> COMPLETE;

  // args = [dishes (int), coins (int), coin sprite (std::shared_ptr<AsyncSprite>)].
  void Init(const Arguments& args);
  void SetImage(std::shared_ptr<AsyncSprite> sprite);
  // The colour of a combo of that size on the dishes text, the beams and the burst.
  void ChangeComboColor(int value);
  void SetParticlesColorAndPlay(const engine::Color& color);
  engine::Color ComboColor(int value) const;

  // Clears the coin icon.
  void Dispose() override;

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentDisabled() override;

 private:
  engine::Text* _txtDishes = nullptr;
  engine::Text* _txtCoins = nullptr;
  engine::CanvasGroup* _content = nullptr;
  engine::CanvasGroup* _mainContent = nullptr;
  ImageOverride* _imageOverride = nullptr;
  engine::GameObject* _comboObject = nullptr;
  engine::ParticleSystem* _beamsEffects = nullptr;
  engine::ParticleSystem* _hitEffects = nullptr;
  engine::Color _x3Color = engine::Color::Black();
  engine::Color _x4Color = engine::Color::Black();
  engine::Color _x5Color = engine::Color::Black();
  engine::Sequence _mainContentSequence;
  engine::Sequence _contentSequence;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ComboEffect, "Game.Managers.ComboEffect")
