#pragma once
// The presenter shared by the reward popups: opened with one argument, the
// list of rewards (std::vector<std::shared_ptr<Entity>>), it shows the gift
// box and, when asked (OnGetGift), the reward items one after another, each
// 0.2 s after the one before, with the collecting sound, then confetti.
// A customer is shown as its figure ("Customers/{name}" at a third of its
// size) instead of an item. Closing plays the reward closing sound; the
// grant itself is the opener's.
//
//   Show      low-performance devices lose the view's effects; the view's
//             GET_GIFT and inputs are heard; the model gets the title; the
//             delayed calls tick after every frame
//   Hide      the model cleared, nothing heard any more, pending calls dropped
//   HideEnd   every customer figure and item given back
//
// The sprite, performance and coin services are looked up when the popup
// shows; without one its part is left out with an error line.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Main/Core/Entity.h"
#include "Main/Core/TimerDelayer.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/UI/Popups/CollectReward/CollectRewardPopupView.h"
#include "Main/UI/Rewards/PurchaseCompleteModel.h"
#include "Main/UI/Windows/BaseWindowMediator.h"

namespace engine {
class GameObject;
}

namespace game {

class AudioManager;
class Context;
class LocalizationManager;
class PrefabManager;
class PurchaseCompleteView;
class Timer;

class BaseCollectRewardPopupMediator : public BaseWindowMediator<CollectRewardPopupView> {
 public:
  using EntityList = std::vector<std::shared_ptr<Entity>>;

  static constexpr float kDelay = 0.2f;
  static constexpr float kTime = 1.2f;
  static constexpr float kCustomersScale = 0.3f;
  // A list longer than a page shows its first page, then the rest.
  static constexpr int kPageSize = 4;
  // Confetti after a full first page.
  static constexpr float kFirstPageConfetti = 2.0f;
  static constexpr const char* kLocalizationTapToContinue = "tap_to_continue";
  static constexpr const char* kLocalizationCongratulations = "congratulations";
  static constexpr const char* kIconPath = "Currency/{0}";
  static constexpr const char* kCustomersPath = "Customers/{0}";
  static constexpr const char* kBoosterCount = "x{0}";
  static constexpr const char* kCount = "{0}";
  static constexpr const char* kMinutes = "{0}m";

  SoundType CloseSound() const override { return SoundType::RewardCollectClosingPopup; }
  // Keeps args[0], the rewards to show (none when it is missing or of
  // another type, with an error line).
  void Initialize(const Arguments& args) override;

  const EntityList& Entities() const { return _entities; }
  const std::shared_ptr<CollectRewardModel>& Model() const { return _model; }
  const std::vector<PurchaseCompleteView*>& Items() const { return _items; }
  const std::vector<engine::GameObject*>& CustomerFigures() const { return _customers; }

 protected:
  void CollectInjectFields(Inject& inject) const override;
  void Show() override;
  void Hide() override;
  void HideEnd() override;

  // The localisation key of the title.
  virtual const char* TitleKey() const = 0;
  // GetGiftInput: everything is to be shown (Exit).
  virtual void OnInputReceived(WelcomeBackInput input, const std::any& arg);
  // The view asks for the items.
  virtual void OnGetGift() {}

  // The model with the title and "tap to continue", box closed; kept as _model.
  std::shared_ptr<CollectRewardModel> CreateModel(const std::string& titleKey);
  // One reward shown, popping in after `timeToShow` seconds.
  void CreateContent(EntityType type, int count, float timeToShow);
  std::shared_ptr<PurchaseCompleteModel> CreateEntityModel(EntityType type, int count, float timeToShow);
  // Shows the rewards from the model's RewardIndex on, each at its own place
  // in the 0.2 s rhythm, counting RewardIndex up. True when a list longer
  // than a page passed the page's last item; `stopThere` ends the run there.
  bool CreateItemsFromRewardIndex(bool stopThere);
  // The item views of the last page back to the pool.
  void ReleaseItems();
  void ShowConfettiAfter(float delay);
  void ProcessPerformance();
  void SubscribeTick();
  // The model notified.
  void Notify();
  std::string Localize(const std::string& key) const;

  EntityList _entities;
  std::shared_ptr<CollectRewardModel> _model;
  TimerDelayer _delayer;
  Context* _context = nullptr;
  LocalizationManager* _localizationManager = nullptr;
  Timer* _timer = nullptr;
  AudioManager* _audioManager = nullptr;
  PrefabManager* _prefabManager = nullptr;

 private:
  void OnPostTick();
  void OnItemStartAnimation();
  void OnGetGiftEvent() { OnGetGift(); }
  void OnInput(WelcomeBackInput input, const std::any& arg) { OnInputReceived(input, arg); }
  void Unsubscribe();

  std::vector<PurchaseCompleteView*> _items;
  std::vector<std::shared_ptr<PurchaseCompleteModel>> _itemModels;
  std::vector<engine::GameObject*> _customers;
  bool _tickSubscribed = false;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BaseCollectRewardPopupMediator, "Game.UI.BaseCollectRewardPopupMediator")
