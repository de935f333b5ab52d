#pragma once
// The win popup's double coins offer: a claim button that shows a rewarded
// ad; each watched ad adds half of the level's coins and half of its combo
// coins as they stood when the offer was shown (fractions dropped), at most
// three times, and then the button hides. The extra coins go into the
// level's model and fly from the button's coin icon to the win popup's
// coins tile (GameManager::FireUpdateCoinsAmount). Taps count only once the
// win popup's intro has ended (LEVEL_WIN_ANIMATIONS_FINISHED). The ad is
// shown and matched under the configuration's placement name
// (GameConfig::LevelWinDoubleCoinsInfo); the first watch counts one use of
// the "double_coins" cap for the whole offer.
//
// The win popup makes one per showing when the offer is available:
//   auto offer = std::make_shared<DoubleCoinsMediator>();
//   injector->Inject(offer.get());
//   offer->Mediate(prefabManager->Get("Popups/LevelWin/DoubleCoinsView", true, PrefabPriority::Normal),
//                  view->ButtonsContainer());
//   offer->InternalShow();            // at its close: InternalHide, then release SceneObject()
//   offer->AnimateButton();           // when its title goes up
//
// Injected: AdsManager, Context, LocalizationManager, GameConfig.
#include <array>
#include <memory>
#include <string>

#include "Main/Core/Inject.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Restaurant/Level/UI/Popups/LevelWin/DoubleCoinsView.h"

namespace engine {
class GameObject;
}

namespace game {

class AdsManager;
class Context;
class GameConfig;
class GameManager;
class LocalizationManager;

class DoubleCoinsMediator : public Mediator<DoubleCoinsView> {
 public:
  static constexpr int kStepsAmount = 3;
  static constexpr const char* KLocalizationKeyClaim = "claim_with_exclamation_mark";
  // The placement whose caps count the offer's use.
  static constexpr const char* kCapPlacement = "double_coins";
  static constexpr float kAnimateDuration = 0.8f;
  static constexpr float kAnimateAmplitude = 1.5f;

  // Pops the button in (when the win popup's title goes up).
  void AnimateButton();

  // The view's scene object, which the win popup gives back to the template pool.
  engine::GameObject* SceneObject() const;
  int Progress() const { return _progress; }
  bool IsArmed() const { return _armed; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;

 private:
  void OnLevelWinAnimationsFinished();
  void OnClick();
  void OnRewardedAdsWatched(std::string key);
  void UpdateView(int amount);
  std::string Placement() const;

  AdsManager* _adsManager = nullptr;
  Context* _context = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  GameConfig* _gameConfig = nullptr;

  std::shared_ptr<DoubleCoinsModel> _model;
  GameManager* _gameManager = nullptr;
  int _progress = 0;
  int _initialCoinsAmount = 0;
  int _initialComboCoinsAmount = 0;
  std::array<float, kStepsAmount> _rewardsCoefficient = {0.5f, 0.5f, 0.5f};
  DoubleCoinsView* _subscribedView = nullptr;
  bool _armed = false;
  bool _subscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::DoubleCoinsMediator, "Game.Restaurant.DoubleCoinsMediator")
