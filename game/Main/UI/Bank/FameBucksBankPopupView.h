#pragma once
// The fame-bucks bank ("Popups/FameBucksBank"): its packs in the holders of
// the first and of later pages, the title, the player's currencies and a
// coming-soon panel that stands after the packs.
//
// Template fields, beside the window view's: "_bankContent",
// "_bankMoreContent", "_startPosition", "_startMorePosition" (transforms),
// "_boosterFactory" (ComponentPoolFactory), "_currencyView", "_txtTitle",
// "_txtComingSoon" (texts), "_comingSoon" (CanvasGroup of the panel).
#include "Main/UI/Bank/BankInput.h"
#include "Main/UI/Bank/FameBucksPopupModel.h"
#include "Main/UI/Bank/IBankView.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace engine {
class CanvasGroup;
class FieldList;
class Transform;
}  // namespace engine

namespace game {

class ComponentPoolFactory;
class CurrencyView;
class TextOverride;

class FameBucksBankPopupView : public BaseWindowViewWithModel<FameBucksPopupModel, BankInput>,
                               public IBankView {
 public:
  ComponentPoolFactory* BoosterFactory() const override { return _boosterFactory; }
  engine::Transform* GetContentTransform(bool isShowMore) const override;
  void SetBankMoreViews(float width) override;
  engine::Transform* GetStartPosition() const override { return _startPosition; }
  engine::Transform* GetStartMorePosition() const override { return _startMorePosition; }
  game::CurrencyView* CurrencyView() const { return _currencyView; }
  engine::CanvasGroup* ComingSoon() const { return _comingSoon; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(FameBucksPopupModel* model) override;
  // The bank's own fade and slide (BankPopupAnimator.h).
  std::unique_ptr<WindowPopupAnimator> CreateAnimator() override;

 private:
  engine::Transform* _bankContent = nullptr;
  engine::Transform* _bankMoreContent = nullptr;
  engine::Transform* _startPosition = nullptr;
  engine::Transform* _startMorePosition = nullptr;
  ComponentPoolFactory* _boosterFactory = nullptr;
  game::CurrencyView* _currencyView = nullptr;
  TextOverride* _txtTitle = nullptr;
  TextOverride* _txtComingSoon = nullptr;
  engine::CanvasGroup* _comingSoon = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FameBucksBankPopupView, "Game.UI.FameBucksBankPopupView")
