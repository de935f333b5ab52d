/*
 * Offers extra level coins for watching a rewarded ad, a limited number of times. Show records the
 * coins earned so far and listens for the end of the win animations, which is when clicks begin to
 * count. A click asks for an ad; the watched event adds the coins to the level model, and
 * UpdateView reports them and moves on to the next step. Hide undoes the subscriptions, using the
 * view remembered by Show.
 */
#include "Restaurant/Level/UI/Popups/LevelWin/DoubleCoinsMediator.h"

#include "Main/Config/GameConfig.h"
#include "Main/Core/Context.h"
#include "Main/Managers/AdsManager/AdsManager.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Restaurant/Domain/GameModel.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/TransformTweens.h"
#include "engine/Tween/Tweens.h"

namespace game {

void DoubleCoinsMediator::CollectInjectFields(Inject& inject) const {
  IInjectable::CollectInjectFields(inject);
  inject.Fields(&DoubleCoinsMediator::_adsManager, &DoubleCoinsMediator::_context,
                &DoubleCoinsMediator::_localizationManager, &DoubleCoinsMediator::_gameConfig);
}

engine::GameObject* DoubleCoinsMediator::SceneObject() const {
  DoubleCoinsView* view = View();
  return view != nullptr ? view->GetGameObject() : nullptr;
}

// Used both to request the ad and to recognise its reward, so the two agree as long as the config
// does not change in between.
std::string DoubleCoinsMediator::Placement() const {
  return _gameConfig != nullptr ? _gameConfig->LevelWinDoubleCoinsInfo().Name : std::string(kCapPlacement);
}

void DoubleCoinsMediator::Show() {
  DoubleCoinsView* view = View();
  // Keeps the button invisible until AnimateButton scales it in.
  if (view != nullptr) view->GetTransform()->SetLocalScale(engine::Vector3::Zero());
  _gameManager = _context != nullptr && _context->Contains<GameManager>() ? _context->Get<GameManager>() : nullptr;
  if (_gameManager != nullptr) {
    // Taken once here because each reward raises the model's totals; later steps would otherwise
    // be computed from coins that already include earlier rewards.
    _initialCoinsAmount = _gameManager->Model().Coins();
    _initialComboCoinsAmount = _gameManager->Model().ComboCoins();
    _gameManager->LEVEL_WIN_ANIMATIONS_FINISHED.Add({this, &DoubleCoinsMediator::OnLevelWinAnimationsFinished});
  }
  _model = std::make_shared<DoubleCoinsModel>();
  _model->LocalizationClaim =
      _localizationManager != nullptr ? _localizationManager->Get(KLocalizationKeyClaim) : KLocalizationKeyClaim;
  if (view != nullptr) view->SetModel(_model);
  if (_adsManager != nullptr) _adsManager->REWARDED_ADS_WATCHED.Add({this, &DoubleCoinsMediator::OnRewardedAdsWatched});
  _subscribedView = view;
  _subscribed = true;
}

// Stops an earlier run and starts again from zero, so repeated calls do not compete over the
// scale.
void DoubleCoinsMediator::AnimateButton() {
  engine::Tweens::Kill(this);
  DoubleCoinsView* view = View();
  if (view == nullptr) return;
  engine::Transform* transform = view->GetTransform();
  transform->SetLocalScale(engine::Vector3::Zero());
  engine::TransformTweens::Scale(transform, engine::Vector3::One(), kAnimateDuration)
      .SetEase(engine::Ease::OutElastic, kAnimateAmplitude)
      .SetId(this);
}

void DoubleCoinsMediator::OnLevelWinAnimationsFinished() {
  // Removes itself, as one notification is enough to enable the click.
  if (_gameManager != nullptr)
    _gameManager->LEVEL_WIN_ANIMATIONS_FINISHED.Remove({this, &DoubleCoinsMediator::OnLevelWinAnimationsFinished});
  // The flag prevents a second CLICK subscription and tells Hide whether there is one to remove.
  if (_subscribedView != nullptr && !_armed) {
    _armed = true;
    _subscribedView->CLICK.Add({this, &DoubleCoinsMediator::OnClick});
  }
}

void DoubleCoinsMediator::OnClick() {
  if (_adsManager != nullptr) _adsManager->TryToShowRewarded(Placement());
}

void DoubleCoinsMediator::OnRewardedAdsWatched(std::string key) {
  // The event is raised for other placements too, so the key is compared. The progress check also
  // keeps the coefficient index below the number of steps.
  if (key != Placement() || _progress >= kStepsAmount || _gameManager == nullptr) return;
  const float coefficient = _rewardsCoefficient[static_cast<size_t>(_progress)];
  // Fractions are cut off separately for the two kinds. With a coefficient of 0.5, 25 coins and 5
  // combo coins give 12 and 2, so 14 are reported.
  const int coins = static_cast<int>(coefficient * static_cast<float>(_initialCoinsAmount));
  const int comboCoins = static_cast<int>(coefficient * static_cast<float>(_initialComboCoinsAmount));
  GameModel& model = _gameManager->Model();
  model.AddCoins(coins);
  model.AddComboCoins(comboCoins);
  UpdateView(coins + comboCoins);
}

void DoubleCoinsMediator::UpdateView(int amount) {
  DoubleCoinsView* view = View();
  engine::Vector3 start;
  // Gives the coins' starting point; without a live icon the default vector is passed.
  if (view != nullptr && engine::Object::IsAlive(view->GetTransformIcon())) start = view->GetTransformIcon()->Position();
  // Kept alive across the call: the win popup's listener may do anything.
  GameManager* gameManager = _gameManager;
  gameManager->FireUpdateCoinsAmount(amount, true, start);
  ++_progress;
  if (_model) _model->SetChanged();
  // The cap is set once, after the first reward, and under the fixed kCapPlacement name and not
  // the configured placement.
  if (_progress == 1 && _adsManager != nullptr) _adsManager->SetCap(kCapPlacement);
  // The button stays up while steps remain and goes away after the last one.
  if (view != nullptr) view->GetGameObject()->SetActive(_progress < kStepsAmount);
}

void DoubleCoinsMediator::Hide() {
  // Comes before the subscription check because AnimateButton can have started a tween regardless
  // of it.
  engine::Tweens::Kill(this);
  // Makes a second Hide, or one without a Show, harmless to the subscriptions.
  if (!_subscribed) return;
  _subscribed = false;
  if (_gameManager != nullptr)
    _gameManager->LEVEL_WIN_ANIMATIONS_FINISHED.Remove({this, &DoubleCoinsMediator::OnLevelWinAnimationsFinished});
  if (_adsManager != nullptr)
    _adsManager->REWARDED_ADS_WATCHED.Remove({this, &DoubleCoinsMediator::OnRewardedAdsWatched});
  if (DoubleCoinsView* view = View()) view->SetModel(nullptr);
  // The click was added to the remembered view, so it is removed from that one even if View() now
  // returns another or none.
  if (_subscribedView != nullptr && _armed) _subscribedView->CLICK.Remove({this, &DoubleCoinsMediator::OnClick});
  _armed = false;
  _subscribedView = nullptr;
}

}  // namespace game
