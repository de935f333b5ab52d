#pragma once
// The bank popup ("Popups/Bank"): the gems and boosters tab buttons, the
// area where the tabs' pages go, the player's currencies and the close
// button.
//
// The active tab's button shows the first sprite of its pair and its label
// the second font material, the other button the reverse; a switch drops
// the active button in from 0.3 world units below its rest height and lifts
// the other 0.3 above it (0.2 s, overshooting). On opening both buttons
// wait 1000 units up and drop to their places after the popup's base
// duration; on closing they rise there again.
//
// Template fields, beside the window view's: "_tabs" (TabItemView, gems
// first), "_tabContainer", "_currencyView", "_txtGems", "_txtBoosters",
// "_txtRemoveAds", "_gemsBtn", "_boostersBtn" (the buttons' images),
// "_spriteGemsButtons", "_spriteBoostersButtons" ([0] active, [1] not),
// "_fontAssets" ([0] not active, [1] active), "_upButtonText" (the gems
// and boosters labels).
#include <memory>
#include <vector>

#include "Main/UI/Bank/BankInput.h"
#include "Main/UI/Bank/BankTab.h"
#include "Main/UI/Windows/BaseWindowView.h"
#include "Main/UI/Windows/IWindowWithTabs.h"

namespace engine {
class FieldList;
class Image;
class Material;
class Sprite;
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
  // How far above the tabs wait while the popup opens and closes.
  static constexpr float kHiddenHeight = 1000.0f;

  std::vector<TabItemView*> Tabs() const override { return _tabs; }
  engine::Transform* TabContainer() const { return _tabContainer; }
  game::CurrencyView* CurrencyView() const { return _currencyView; }
  void SetTexts(const std::string& gems, const std::string& boosters, const std::string& removeAds);
  // The tab buttons' look for `tab`, moved into place.
  void SetActiveButton(BankTab tab);
  // Both buttons up out of sight, dropped to their places for `tab` after
  // the popup's base duration (at once above normal speed).
  void PlayOpening(BankTab tab);
  void PlayClosing();

  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;
  void OnComponentDisabled() override;
  // The bank's own fade and slide (BankPopupAnimator.h).
  std::unique_ptr<WindowPopupAnimator> CreateAnimator() override;

 private:
  // The buttons' local offset of kDistance world units.
  float Distance() const;
  // Where button i (0 gems, 1 boosters) rests for the active tab.
  float Place(size_t i, BankTab tab) const;
  engine::Transform* Button(size_t i) const;

  std::vector<TabItemView*> _tabs;
  engine::Transform* _tabContainer = nullptr;
  game::CurrencyView* _currencyView = nullptr;
  TextOverride* _txtGems = nullptr;
  TextOverride* _txtBoosters = nullptr;
  TextOverride* _txtRemoveAds = nullptr;
  engine::Image* _gemsBtn = nullptr;
  engine::Image* _boostersBtn = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> _spriteGemsButtons;
  std::vector<std::shared_ptr<engine::Sprite>> _spriteBoostersButtons;
  std::vector<std::shared_ptr<engine::Material>> _fontAssets;
  std::vector<TextOverride*> _upButtonText;
  float _restHeights[2] = {0.0f, 0.0f};
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::BankPopupView, "Game.UI.BankPopupView")
