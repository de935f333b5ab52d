#pragma once
// The chest popup's view: the title, the keys collected for the chest and
// the gems in it, and the find button that points at the level to play.
//
// Template fields, beside the window view's: "_findBtn" (button),
// "_countKeysTxt", "_countGemsTxt", "_titleTxt", "_findTxt" (texts).
#include "Main/UI/Popup/LobbyMap/UnlockChestOnMapInput.h"
#include "Main/UI/Popup/LobbyMap/UnlockChestOnMapModel.h"
#include "Main/UI/Windows/BaseWindowViewWithModel.h"

namespace engine {
class Button;
class FieldList;
}  // namespace engine

namespace game {

class TextOverride;

class UnlockChestOnMapPopupView : public BaseWindowViewWithModel<UnlockChestOnMapModel, UnlockChestOnMapInput> {
 public:
  engine::Button* FindButton() const { return _findBtn; }
  TextOverride* CountKeysText() const { return _countKeysTxt; }
  TextOverride* CountGemsText() const { return _countGemsTxt; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  void OnModelChanged(UnlockChestOnMapModel* model) override;

 private:
  engine::Button* _findBtn = nullptr;
  TextOverride* _countKeysTxt = nullptr;
  TextOverride* _countGemsTxt = nullptr;
  TextOverride* _titleTxt = nullptr;
  TextOverride* _findTxt = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::UnlockChestOnMapPopupView, "Game.UI.UnlockChestOnMapPopupView")
