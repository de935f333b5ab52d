#pragma once
// What the drink machines with one model per glass or per round share: their
// services, the drink, the shop values of the machine item (glass count and
// make time, none without the restaurant's rows), the drink's price and the
// first half of every serve (an order that takes the drink, the glass's
// pulse).
//
//   class DrinkMakerLogic2Module : public DrinkToolModule<DrinkMakerLogic2View> { ... };
//   ReadShop();                                   // at Initialize: rows checked, drink priced
//   model->Duration = FreshDuration();            // T x the cooking factor, T read again
//   if (!FindOrder(*glass, scale, order, dish)) return;
//
// Injected: GameManager, InputManager, Timer, ShopManager, AudioManager,
// UILinkManager. Main thread only.
#include <algorithm>
#include <array>

#include "Main/Config/Ingredient.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Timer.h"
#include "Main/Managers/AudioManager/AudioManager.h"
#include "Main/Managers/InputManager/InputManager.h"
#include "Main/Managers/ShopManager/ShopManager.h"
#include "Main/Managers/UILinkManager/UILinkManager.h"
#include "Restaurant/Domain/DrinkMakerModel.h"
#include "Restaurant/Level/LevelTweens.h"
#include "Restaurant/Level/Modules/Tools/KitchenToolModule.h"
#include "Restaurant/Level/Modules/Tools/ToolShop.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/GameObject.h"

namespace game {

template <class TView>
class DrinkToolModule : public KitchenToolModule<TView> {
 public:
  DrinkToolModule(Kitchen& kitchen, TView* view)
      : KitchenToolModule<TView>(kitchen, view), _ingredient(view->Ingredient) {}

 protected:
  void CollectInjectFields(Inject& inject) const override {
    KitchenToolModule<TView>::CollectInjectFields(inject);
    inject.Fields(&DrinkToolModule::_gameManager, &DrinkToolModule::_inputManager, &DrinkToolModule::_timer,
                  &DrinkToolModule::_shopManager, &DrinkToolModule::_audioManager,
                  &DrinkToolModule::_uiLinkManager);
  }

  RestaurantType Restaurant() const { return _gameManager->Model().Info.Type; }

  // Checks the machine's and the glasses' rows and prices the drink.
  void ReadShop() {
    const TView& view = *this->_view;
    _hasShopRows = ToolShop::HasRow(*_shopManager, view.ToolType, Restaurant(), view) &&
                   ToolShop::HasRow(*_shopManager, view.GlassToolType, Restaurant(), view);
    _gameManager->Model().PricesMap[view.Ingredient] =
        _hasShopRows ? _shopManager->GetPrice(view.GlassToolType, Restaurant()) : 0;
  }

  // The shop amount, at most the scene's items.
  int Amount(size_t items) const {
    if (!_hasShopRows) return 0;
    return std::clamp(_shopManager->GetAmount(this->_view->ToolType, Restaurant()), 0,
                      static_cast<int>(items));
  }

  float MakeTime() const {
    return _hasShopRows ? _shopManager->GetTime(this->_view->ToolType, Restaurant()) : 0;
  }
  float FreshDuration() const { return MakeTime() * static_cast<float>(_gameManager->Model().CookingFactor); }

  // An order that takes the drink; the tapped glass pulses. False (and
  // nothing changed) when nobody wants it.
  bool FindOrder(const engine::SpriteRenderer& glass, float scale, int& orderIndex, int& dishIndex) const {
    const std::array<Ingredient, 1> drink = {_ingredient};
    if (!_gameManager->CheckOnFinishOrder(orderIndex, dishIndex, drink)) return false;
    LevelTweens::SelectItem(glass, scale);
    return true;
  }

  void GiveDish() const {
    const std::array<Ingredient, 1> drink = {_ingredient};
    _gameManager->FireGiveDish(drink);
  }

  // The countdown runs out in a step of that length.
  static bool Completes(const DrinkMakerModel& model, float step) {
    return model.Duration >= 0 && model.Duration - step < 0;
  }

  // Views with a machine over each glass (DrinkMakers[i] fills Glasses[i]):
  // the glass whose fill renderer is the one given, the first glass shown,
  // and everything bound or registered for the first _count pairs undone.
  int GlassIndexOf(const engine::Renderer* fill) const {
    for (int i = 0; i < _count; ++i)
      if (this->_view->Glasses[i]->SrFillStage == fill) return i;
    return -1;
  }
  int FirstShownGlass() const {
    for (int i = 0; i < _count; ++i)
      if (this->_view->Glasses[i]->GetGameObject()->ActiveInHierarchy()) return i;
    return -1;
  }
  void ReleasePairs() const {
    for (int i = 0; i < _count; ++i) {
      auto& glass = *this->_view->Glasses[i];
      LevelTweens::Kill(glass);
      LevelTweens::Kill(*glass.SrFillStage);
      LevelTweens::Kill(*this->_view->DrinkMakers[i]);
      glass.SetModel(nullptr);
      this->_view->DrinkMakers[i]->SetModel(nullptr);
      _inputManager->Unregister(glass.SrFillStage);
    }
  }

  GameManager* _gameManager = nullptr;
  InputManager* _inputManager = nullptr;
  Timer* _timer = nullptr;
  ShopManager* _shopManager = nullptr;
  AudioManager* _audioManager = nullptr;
  UILinkManager* _uiLinkManager = nullptr;

  game::Ingredient _ingredient;
  int _count = 0;

 private:
  bool _hasShopRows = false;
};

}  // namespace game
