/*
 * Shows a combo popup with a dish count, a coin amount and an icon. Init fills in the texts,
 * restarts two parallel tween sequences, one for each canvas group, and then colours the dish text
 * and the beams by the dish count. The main sequence raises COMPLETE at its end. Disabling the
 * component stops both sequences and clears the icon.
 */
#include "Main/Managers/EffectManager/Effects/ComboEffect.h"

#include <cstdlib>
#include <string>

#include "Main/UI/ImageOverride.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"
#include "engine/Tween/UiTweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Text.h"

namespace game {

using engine::Ease;
using engine::TransformTweens;
using engine::UiTweens;

void ComboEffect::DeclareFields(engine::FieldList& f) {
  f.Add("_txtDishes", &ComboEffect::_txtDishes);
  f.Add("_txtCoins", &ComboEffect::_txtCoins);
  f.Add("_content", &ComboEffect::_content);
  f.Add("_mainContent", &ComboEffect::_mainContent);
  f.Add("_imageOverride", &ComboEffect::_imageOverride);
  f.Add("_comboObject", &ComboEffect::_comboObject);
  f.Add("_beamsEffects", &ComboEffect::_beamsEffects);
  f.Add("_hitEffects", &ComboEffect::_hitEffects);
  f.Add("_x3Color", &ComboEffect::_x3Color);
  f.Add("_x4Color", &ComboEffect::_x4Color);
  f.Add("_x5Color", &ComboEffect::_x5Color);
}

// Takes the dish count, the coin amount and the sprite by position. A missing number counts as 0,
// and a missing sprite leaves the image untouched. With no dishes the combo object is hidden and
// its text emptied.
void ComboEffect::Init(const Arguments& args) {
  const int* dishesArg = args.TryGet<int>(0);
  const int* coinsArg = args.TryGet<int>(1);
  const int dishes = dishesArg != nullptr ? *dishesArg : 0;
  const int coins = coinsArg != nullptr ? *coinsArg : 0;
  if (const auto* sprite = args.TryGet<std::shared_ptr<AsyncSprite>>(2)) SetImage(*sprite);
  if (_comboObject != nullptr) _comboObject->SetActive(dishes > 0);
  if (_txtDishes != nullptr) _txtDishes->SetText(dishes > 0 ? std::to_string(dishes) : std::string());
  // The sign is written separately, so the number goes through abs: 5 gives "+ 5" and -3 gives "-
  // 3".
  if (_txtCoins != nullptr) _txtCoins->SetText((coins > 0 ? "+ " : "- ") + std::to_string(std::abs(coins)));

  // Stops the sequences of an earlier Init, which would otherwise go on changing the same scales
  // and alphas and could raise COMPLETE too early.
  _mainContentSequence.Kill();
  _contentSequence.Kill();
  // The animation needs both groups; COMPLETE is scheduled only inside this block.
  if (_content != nullptr && _mainContent != nullptr) {
    engine::Transform* content = _content->GetTransform();
    engine::Transform* main = _mainContent->GetTransform();
    _content->SetAlpha(1.0f);
    _mainContent->SetAlpha(0.0f);
    content->SetLocalScale({kStartScale, kStartScale, kStartScale});
    main->SetLocalScale({kStartScale, kStartScale, kStartScale});

    // The main group waits for kDelayMainContentAppear, then takes four scale steps, a pause and a
    // fade-out of kTime each: the delay plus six kTime in all. The short joined fade makes it
    // visible just as the first step begins.
    _mainContentSequence = engine::Tweens::CreateSequence();
    _mainContentSequence.AppendInterval(kDelayMainContentAppear);
    _mainContentSequence.Append(TransformTweens::Scale(main, kFirstScaleUp, kTime).SetEase(Ease::OutQuad));
    _mainContentSequence.Join(UiTweens::Fade(_mainContent, 1.0f, 0.01f));
    for (float scale : {kFirstScaleDown, kSecondScaleUp, 1.0f})
      _mainContentSequence.Append(TransformTweens::Scale(main, scale, kTime).SetEase(Ease::InOutQuad));
    _mainContentSequence.AppendInterval(kTime);
    _mainContentSequence.Append(UiTweens::Fade(_mainContent, 0.0f, kTime));
    // Captures the view, so the sequence must not outlive it; OnComponentDisabled kills it for
    // that reason.
    _mainContentSequence.AppendCallback([this] { COMPLETE.Invoke(); });
    _mainContentSequence.SetId(this);

    // The first step is longer by the main group's delay, so both groups reach kFirstScaleUp
    // together, share the later steps and fade out at the same time.
    _contentSequence = engine::Tweens::CreateSequence();
    _contentSequence.Append(TransformTweens::Scale(content, kFirstScaleUp, kDelayMainContentAppear + kTime)
                                .SetEase(Ease::OutQuad));
    for (float scale : {kFirstScaleDown, kSecondScaleUp, 1.0f})
      _contentSequence.Append(TransformTweens::Scale(content, scale, kTime).SetEase(Ease::InOutQuad));
    _contentSequence.AppendInterval(kTime);
    _contentSequence.Append(UiTweens::Fade(_content, 0.0f, kTime));
    _contentSequence.SetId(this);
  }
  ChangeComboColor(dishes);
}

void ComboEffect::SetImage(std::shared_ptr<AsyncSprite> sprite) {
  if (_imageOverride != nullptr) _imageOverride->SetAsyncSprite(std::move(sprite));
}

// Only 3, 4 and 5 have colours of their own; 2 or 6, for example, gives black.
engine::Color ComboEffect::ComboColor(int value) const {
  switch (value) {
    case 3:
      return _x3Color;
    case 4:
      return _x4Color;
    case 5:
      return _x5Color;
    default:
      return engine::Color::Black();
  }
}

void ComboEffect::ChangeComboColor(int value) {
  const engine::Color color = ComboColor(value);
  if (_txtDishes != nullptr) _txtDishes->SetColor(color);
  SetParticlesColorAndPlay(color);
}

// The start colour is set before Play so that the first beam particles already have it. The hit
// particles keep their own colour.
void ComboEffect::SetParticlesColorAndPlay(const engine::Color& color) {
  if (_beamsEffects != nullptr) {
    _beamsEffects->Main().startColor = color;
    _beamsEffects->Play();
  }
  if (_hitEffects != nullptr) _hitEffects->Play();
}

void ComboEffect::OnComponentDisabled() {
  _mainContentSequence.Kill();
  _contentSequence.Kill();
  engine::Tweens::Kill(this, false, engine::TweenMatch::Id);
  Dispose();
}

// Clears only the icon; the tweens are stopped in OnComponentDisabled, which then calls this.
void ComboEffect::Dispose() {
  SetImage(nullptr);
}

}  // namespace game

PD_COMPONENT(game::ComboEffect, "ComboEffect")
