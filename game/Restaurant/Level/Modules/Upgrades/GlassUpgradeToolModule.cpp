/*
 * Turns the shop level of the view's item into an index into its per-level lists, then hands the
 * pictures found there to the renderers and glasses.
 */
#include "Restaurant/Level/Modules/Upgrades/GlassUpgradeToolModule.h"

#include "Main/Managers/ShopManager/ShopManager.h"
#include "Restaurant/Level/Modules/Tools/Drink/BaseGlassView.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

void GlassUpgradeToolModule::Initialize() {
  const LevelInfo& info = _gameManager->Model().Info;
  const int level = _shopManager->GetLevel(_view->ItemUpgradeType, info);
  if (_shopManager->IsExistItem(_view->ItemUpgradeType, info) || level < 0) return;
  // Negative levels have already returned, so the cast cannot wrap to a huge index.
  const auto index = static_cast<size_t>(level);
  // Each list is bounded separately: at level 1 with no front and back records but three fills,
  // this block is skipped and fill 1 is still applied.
  if (index < _view->GlassContentsFrontAndBack.size()) {
    const GlassContentFrontAndBack& pictures = _view->GlassContentsFrontAndBack[index];
    if (pictures.BackSpriteRenderer != nullptr) pictures.BackSpriteRenderer->SetSprite(pictures.BackSprite);
    if (pictures.FrontSpriteRenderer != nullptr)
      pictures.FrontSpriteRenderer->SetSprite(pictures.FrontSprite);
  }
  if (index >= _view->GlassContents.size()) return;
  for (BaseGlassView* glass : _view->Glasses)
    if (glass != nullptr) glass->ApplyContent(_view->GlassContents[index]);
}

}  // namespace game
