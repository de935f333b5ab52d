#pragma once
// One pack of the bank (and of the more-lives popup): its name, price
// labels, icon, reward icons and buy button. A tap raises CLICK_BUY with the
// pack's row. Packs with a discount show the current price, the crossed-out
// price and the discount object instead of the plain price; the MorePack
// view never does.
//
// Template fields: "_content" (where pooled reward icons go),
// "_mainRewardEntityView", "_textNamePack", "_textShadowName",
// "_textPrices" (list), "_timer", "_txtCurrentPrice", "_txtOldPrice",
// "_txtDiscount", "_icon", "_button", "_oldPrice", "_discount",
// "_currentPrice", "_priceWithoutDiscount" (all optional).
#include <memory>
#include <vector>

#include "Main/Config/PacksInfo.h"
#include "Main/Core/BehaviourWithModel.h"
#include "Main/Core/OneListener.h"
#include "Main/UI/Bank/BankPackModel.h"

namespace engine {
class Button;
class FieldList;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ImageOverride;
class RewardEntityView;
class TextOverride;

class BankPackView : public BehaviourWithModel<BankPackModel> {
 public:
  static constexpr float kTime = 0.2f;
  static constexpr const char* kPatternDiscount = "-{0}%";

  OneListener<std::shared_ptr<const PacksInfo>> CLICK_BUY;

  engine::Transform* Content() const { return _content; }
  RewardEntityView* MainRewardEntityView() const { return _mainRewardEntityView; }
  bool IsTimer() const { return _timer != nullptr; }
  engine::Button* BuyButton() const { return _button; }
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(BankPackModel* model) override;
  void OnComponentEnabled() override;
  void OnComponentDisabled() override;

 private:
  void OnBuyClicked();

  engine::Transform* _content = nullptr;
  RewardEntityView* _mainRewardEntityView = nullptr;
  TextOverride* _textNamePack = nullptr;
  TextOverride* _textShadowName = nullptr;
  std::vector<TextOverride*> _textPrices;
  TextOverride* _timer = nullptr;
  TextOverride* _txtCurrentPrice = nullptr;
  TextOverride* _txtOldPrice = nullptr;
  TextOverride* _txtDiscount = nullptr;
  ImageOverride* _icon = nullptr;
  engine::Button* _button = nullptr;
  engine::GameObject* _oldPrice = nullptr;
  engine::GameObject* _discount = nullptr;
  engine::GameObject* _currentPrice = nullptr;
  engine::GameObject* _priceWithoutDiscount = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BankPackView, "Game.UI.BankPackView")
