/*
 * Sets up a scene where reward popups are opened by window id and then examined through their
 * mediators and views. SetUp builds on the window scene, adds the services and injects the sprite
 * manager last, when the coin services it needs are in place. Tests then call Open, let frames
 * pass and use the static helpers to read what is shown. A derived fixture that wants no event
 * service must clear withEvents before SetUp runs.
 */
#pragma once
// The reward popups on the window test scene, with the services they look up
// when they show: sprites (US coins as the current kind), a coin converter
// that turns every country's coins into French ones, and the event service
// (a stand-in still, which logs each event collected).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Main/Core/Entity.h"
#include "Main/Core/Injector.h"
#include "Main/Managers/EventsManager/EventsManager.h"
#include "Main/Managers/SpriteManager/ICoinsConverter.h"
#include "Main/Managers/SpriteManager/ICurrentCoinsProvider.h"
#include "Main/Managers/SpriteManager/ImageOverrideSpinnerManager.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/EntityType.h"
#include "Main/Managers/WindowManager/WindowTestSupport.h"
#include "Main/UI/Popups/CollectReward/BaseCollectRewardPopupMediator.h"
#include "Main/UI/Popups/CollectReward/CollectRewardPopupView.h"
#include "Main/UI/Rewards/PurchaseCompleteView.h"
#include "engine/Scene/GameObject.h"
#include "engine/Tween/Tweens.h"

namespace collecttest {

using game::EntityType;
using Rewards = std::vector<std::shared_ptr<game::Entity>>;

class UsaCoins : public game::ICurrentCoinsProvider {
 public:
  EntityType GetCurrentCoinsType() const override { return EntityType::CoinsUSA; }
};

// Recognises US and Italian coins only; anything else passes through as the same shared entity.
class FrenchCoins : public game::ICoinsConverter {
 public:
  EntityList ConvertCoinsToCurrentMoney(const EntityList& entities) const override {
    EntityList out;
    for (const auto& e : entities) {
      const bool coins = e->Id == EntityType::CoinsUSA || e->Id == EntityType::CoinsItaly;
      // Coins become a new entity with the count unchanged (500 US coins give 500 French ones), so
      // the caller's list and its entities are not altered.
      out.push_back(coins ? std::make_shared<game::Entity>(EntityType::CoinsFrance, e->Count) : e);
    }
    return out;
  }
};

// Keeps the order given and makes one entity per pair, so two pairs of the same type stay two
// separate rewards.
inline Rewards Make(std::initializer_list<std::pair<EntityType, int>> list) {
  Rewards out;
  for (const auto& [type, count] : list) out.push_back(std::make_shared<game::Entity>(type, count));
  return out;
}

class CollectRewardScene : public windowtest::WindowScene {
 protected:
  void SetUp() override {
    WindowScene::SetUp();
    sprites = std::make_shared<game::SpriteManager>();
    context->Install(std::make_shared<game::ImageOverrideSpinnerManager>(), sprites);
    context->InstallByType<game::ICurrentCoinsProvider>(std::make_shared<UsaCoins>());
    context->InstallByType<game::ICoinsConverter>(std::make_shared<FrenchCoins>());
    if (withEvents) context->Install(std::make_shared<game::EventsManager>());
    // The sprite manager was created by hand, so it is injected explicitly, after both coin
    // services have been installed.
    context->Get<game::Injector>()->Inject(sprites.get());
  }

  game::BaseCollectRewardPopupMediator* Mediator(game::WindowPopUp id) const {
    // Gives null when the window's mediator is not a reward popup's, which View passes on instead
    // of dereferencing.
    return dynamic_cast<game::BaseCollectRewardPopupMediator*>(windows->GetMediatorByWindowType(id));
  }
  game::CollectRewardPopupView* View(game::WindowPopUp id) const {
    auto* mediator = Mediator(id);
    return mediator != nullptr ? mediator->View() : nullptr;
  }
  // The list travels inside Arguments, the form in which the popup unpacks it.
  void Open(game::WindowPopUp id, const Rewards& rewards) { windows->Open(id, game::Arguments(rewards)); }
  // Asks about the whole chain of parents, so an item under a hidden group counts as hidden. Null
  // counts as hidden as well, which lets tests ask about optional parts.
  static bool Shown(const engine::Component* component) {
    return component != nullptr && component->GetGameObject()->ActiveInHierarchy();
  }
  static bool Shown(const engine::GameObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
  }
  static int ConfettiShown(const game::CollectRewardPopupView& view) {
    int shown = 0;
    for (const engine::GameObject* confetti : view.Confetti()) shown += Shown(confetti) ? 1 : 0;
    return shown;
  }
  // Switching a burst off lets a test tell the next burst from the one before.
  static void HideConfetti(const game::CollectRewardPopupView& view) {
    for (engine::GameObject* confetti : view.Confetti()) confetti->SetActive(false);
  }
  // The count texts of the items shown, in their order.
  static std::vector<std::string> Counts(const game::BaseCollectRewardPopupMediator& mediator);
  // The pop-in times of the items shown.
  static std::vector<float> Times(const game::BaseCollectRewardPopupMediator& mediator) {
    std::vector<float> out;
    for (const auto* item : mediator.Items()) out.push_back(item->Model()->TimeToShow);
    return out;
  }

  // The loop belongs to the base class, so it exists before this subscription and outlives it.
  std::array<engine::Loop::Subscription, 2> tweens = engine::Tweens::AttachToLoop(loop);
  bool withEvents = true;
  std::shared_ptr<game::SpriteManager> sprites;
};

inline std::vector<std::string> CollectRewardScene::Counts(
    const game::BaseCollectRewardPopupMediator& mediator) {
  std::vector<std::string> out;
  // Reads the text from each item's model, not from the text component on screen.
  for (const auto* item : mediator.Items()) out.push_back(item->Model()->CountText);
  return out;
}

}  // namespace collecttest
