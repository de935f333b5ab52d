#pragma once
// Opens and closes the HUD mediators, the persistent on-screen panels of the
// lobby and the level: one single HUD and any number of additional HUDs, each
// made from the template "Huds/" + its class name with every "HudMediator"
// removed, under the UI root's HUD layer.
//
//   auto level = _hudManager->ShowAdditional<LevelHudMediator>();     // "Huds/Level"
//   auto deal = _hudManager->ShowAdditional<PurchaseDealBottomRightMediator>(BoosterType::BurnProofer);
//   _hudManager->HideAdditional<LevelHudMediator>();                  // and every subclass, last first
//   _hudManager->HideAdditional(*deal);                               // only that exact class
//   _hudManager->ShowSingle<LobbyHudMediator>();                       // replaces the open single HUD
//
// A mediator is built from the given constructor arguments, injected, then
// mediated from its template, loaded at once. A template that does not load,
// or whose root lacks the mediator's view class, logs "Not found mediator at
// path " + its name on Hud, and nothing is listed, shown or returned. A second
// ShowAdditional of an open class logs its full name + " is already opened"
// and returns the open one. SINGLE_HUD_OPENED, HUD_OPENED and HUD_CLOSED (with
// the mediator's own class) are raised before the call returns.
// Injected: GameView, Injector, PrefabManager. Main thread only.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Event.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Injector.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/Managers/PrefabManager/PrefabManager.h"
#include "Main/UI/GameView.h"
#include "engine/Core/TypeNames.h"

namespace game {

class HudManager : public virtual IInjectable {
 public:
  static constexpr const char* kHudsPath = "Huds/{0}";
  static constexpr const char* kSuffix = "HudMediator";

  Event<bool> SINGLE_HUD_OPENED;
  Event<std::type_index> HUD_OPENED;
  Event<std::type_index> HUD_CLOSED;

  // "Huds/" + the simple class name with every "HudMediator" removed.
  static std::string TemplateName(const std::string& className);
  template <class T>
  static std::string TemplateName() {
    return TemplateName(engine::TypeNames::SimpleOf<T>());
  }

  // Closes the open single HUD first; null when the template is not found.
  template <class T, class... Args>
  std::shared_ptr<T> ShowSingle(Args&&... args) {
    if (_openedHud) HideSingle();
    auto hud = std::make_shared<T>(std::forward<Args>(args)...);
    _openedHud = hud;
    _injector->Inject(hud.get());
    if (!Open(*hud, TemplateName<T>())) {
      if (_openedHud == hud) _openedHud.reset();
      return nullptr;
    }
    SINGLE_HUD_OPENED.Invoke(true);
    return hud;
  }
  void HideSingle();
  // A single HUD is open.
  bool IsOpened() const { return _openedHud != nullptr; }

  // The open T (the first found) with a warning, or a new one; null when the
  // template is not found.
  template <class T, class... Args>
  std::shared_ptr<T> ShowAdditional(Args&&... args) {
    for (const auto& open : _additionalHuds) {
      if (auto typed = std::dynamic_pointer_cast<T>(open)) {
        Log::Warning(Channel::Hud, engine::TypeNames::FullOf<T>() + " is already opened");
        return typed;
      }
    }
    auto hud = std::make_shared<T>(std::forward<Args>(args)...);
    _additionalHuds.push_back(hud);
    _injector->Inject(hud.get());
    if (!Open(*hud, TemplateName<T>())) {
      Forget(hud.get());
      return nullptr;
    }
    HUD_OPENED.Invoke(typeid(*hud));
    return hud;
  }
  // Closes every additional T and subclass of T, last opened first.
  template <class T>
  void HideAdditional() {
    HideWhere([](const Mediator<>& hud) { return dynamic_cast<const T*>(&hud) != nullptr; });
  }
  // Closes the additional HUDs of exactly the class of `target`, last first.
  void HideAdditional(const Mediator<>& target);
  // Closes every additional HUD, last opened first.
  void HideAllAdditionals();

  // The single HUD or some additional HUD is a T.
  template <class T>
  bool IsShowed() const {
    if (dynamic_cast<const T*>(_openedHud.get()) != nullptr) return true;
    for (const auto& hud : _additionalHuds)
      if (dynamic_cast<const T*>(hud.get()) != nullptr) return true;
    return false;
  }

  const std::shared_ptr<Mediator<>>& OpenedHud() const { return _openedHud; }
  const std::vector<std::shared_ptr<Mediator<>>>& AdditionalHuds() const { return _additionalHuds; }

 protected:
  PD_INJECT(IInjectable, &HudManager::_gameView, &HudManager::_injector, &HudManager::_prefabManager)

  GameView* _gameView = nullptr;
  Injector* _injector = nullptr;
  PrefabManager* _prefabManager = nullptr;

 private:
  // Loads the template and mediates and shows the HUD; false (logged) when
  // the template is not loaded or lacks the view.
  bool Open(Mediator<>& hud, const std::string& templateName);
  void Forget(const Mediator<>* hud);
  template <class Predicate>
  void HideWhere(Predicate matches) {
    for (size_t i = _additionalHuds.size(); i-- > 0;) {
      if (i >= _additionalHuds.size()) continue;  // a close handler took HUDs away
      std::shared_ptr<Mediator<>> hud = _additionalHuds[i];
      if (!matches(*hud)) continue;
      Close(hud);
    }
  }
  void Close(const std::shared_ptr<Mediator<>>& hud);

  std::shared_ptr<Mediator<>> _openedHud;
  std::vector<std::shared_ptr<Mediator<>>> _additionalHuds;
};

}  // namespace game

PD_TYPE_NAME(game::HudManager, "Game.Managers.HudManager")
