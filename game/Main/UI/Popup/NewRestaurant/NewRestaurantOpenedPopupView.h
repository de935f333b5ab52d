#pragma once
// The new-restaurant popup's view: the new restaurant's picture and title,
// fireworks, and the welcome gifts (unlimited lives for some minutes, gems,
// one booster), which appear only once the window's opening animation has
// ended: the caption fades in, the gift pictures pop in one after another and
// the Play button grows in, then ALL_ANIMATION_FINISHED.
//
// Template fields, beside the window view's: "FireworksParticleSystems",
// "_titleText", "_giftsText", "_livesTimeText", "_gemsText", "_boosterText",
// "_playText" (texts), "_boosterImage", "_nextRestaurantPreviewImage"
// (images), "_playButton", "_rewardsTxtCanvasGroup", "_rewardsImageCanvasGroups".
#include <string>
#include <string_view>
#include <vector>

#include "Main/Core/Event.h"
#include "Main/UI/Popup/NewRestaurant/NewRestaurantOpenedInput.h"
#include "Main/UI/Popup/NewRestaurant/NewRestaurantOpenedModel.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace engine {
class Button;
class CanvasGroup;
class FieldList;
class ParticleSystem;
}  // namespace engine

namespace game {

class ImageOverride;
class TextOverride;

class NewRestaurantOpenedPopupView
    : public BaseWindowViewWithModel<NewRestaurantOpenedModel, NewRestaurantOpenedInput> {
 public:
  static constexpr std::string_view kTimeFormat = "{0:00}{1}";
  static constexpr float kDuration = 0.3f;
  static constexpr float kDelay = 0.15f;
  static constexpr float kMaxScale = 1.15f;
  static constexpr float kPlayDelay = 0.6f;

  Event<> ALL_ANIMATION_FINISHED;

  static void DeclareFields(engine::FieldList& f);
  // Two-digit minutes followed by the word: "05 min".
  static std::string LivesTimeText(int minutes, const std::string& word);

  const std::vector<engine::ParticleSystem*>& FireworksParticleSystems() const { return _fireworks; }
  bool IsStartAnimationEnded() const { return _isStartAnimationEnded; }
  engine::Button* PlayButton() const { return _playButton; }
  TextOverride* TitleText() const { return _titleText; }
  TextOverride* GiftsText() const { return _giftsText; }
  TextOverride* LivesTimeText() const { return _livesTimeText; }
  TextOverride* GemsText() const { return _gemsText; }
  TextOverride* BoosterText() const { return _boosterText; }
  TextOverride* PlayText() const { return _playText; }

 protected:
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;
  void OnModelChanged(NewRestaurantOpenedModel* model) override;

 private:
  void OnOpenAnimationEnded();
  void GiveGifts(const NewRestaurantOpenedModel& model);

  std::vector<engine::ParticleSystem*> _fireworks;
  TextOverride* _titleText = nullptr;
  TextOverride* _giftsText = nullptr;
  TextOverride* _livesTimeText = nullptr;
  TextOverride* _gemsText = nullptr;
  TextOverride* _boosterText = nullptr;
  TextOverride* _playText = nullptr;
  ImageOverride* _boosterImage = nullptr;
  ImageOverride* _nextRestaurantPreviewImage = nullptr;
  engine::Button* _playButton = nullptr;
  engine::CanvasGroup* _rewardsTxtCanvasGroup = nullptr;
  std::vector<engine::CanvasGroup*> _rewardsImageCanvasGroups;
  bool _isStartAnimationEnded = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::NewRestaurantOpenedPopupView, "Game.UI.NewRestaurantOpenedPopupView")
