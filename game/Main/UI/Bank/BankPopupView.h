#pragma once
// The bank popup ("Popups/Bank"): the gems and boosters tab buttons, the
// area where the tabs' pages go, the player's currencies and the close
// button.
//
// Template fields, beside the window view's: "_tabs" (TabItemView, gems
// first), "_tabContainer", "_currencyView", "_txtGems", "_txtBoosters",
// "_txtRemoveAds".
#include <vector>

#include "Main/UI/Bank/BankInput.h"
#include "Main/UI/Windows/BaseWindowView.h"
#include "Main/UI/Windows/IWindowWithTabs.h"

namespace engine {
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class CurrencyView;
class TabItemView;
class TextOverride;

class BankPopupView : public BaseWindowView<BankInput>, public IWindowWithTabs {
 public:
  static constexpr float kDistance = 0.3f;
  static constexpr float kDuration = 0.2f;

  std::vector<TabItemView*> Tabs() const override { return _tabs; }
  engine::Transform* TabContainer() const { return _tabContainer; }
  game::CurrencyView* CurrencyView() const { return _currencyView; }
  void SetTexts(const std::string& gems, const std::string& boosters, const std::string& removeAds);

  static void DeclareFields(engine::FieldList& f);

 private:
  std::vector<TabItemView*> _tabs;
  engine::Transform* _tabContainer = nullptr;
  game::CurrencyView* _currencyView = nullptr;
  TextOverride* _txtGems = nullptr;
  TextOverride* _txtBoosters = nullptr;
  TextOverride* _txtRemoveAds = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BankPopupView, "Game.UI.BankPopupView")
