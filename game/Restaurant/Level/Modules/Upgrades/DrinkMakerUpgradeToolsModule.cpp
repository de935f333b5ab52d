/*
 * Uses the shop level of the view's item as an index into DrinkMakerContents and hands that single
 * row to the machines of the linked stations. It runs once, in Initialize, and keeps no state, so
 * Dispose has nothing to undo.
 */
#include "Restaurant/Level/Modules/Upgrades/DrinkMakerUpgradeToolsModule.h"

#include <vector>

#include "Main/Managers/ShopManager/ShopManager.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic1View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic2View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic3View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerLogic4View.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerView.h"
#include "Restaurant/Level/Modules/Tools/Drink/DrinkMakerWithTimerView.h"
#include "Restaurant/Managers/GameManager.h"

namespace game {

void DrinkMakerUpgradeToolsModule::Initialize() {
  const LevelInfo& info = _gameManager->Model().Info;
  const int level = _shopManager->GetLevel(_view->ItemUpgradeType, info);
  if (_shopManager->IsExistItem(_view->ItemUpgradeType, info)) return;
  // Guards the index below: with three rows, levels 0 to 2 pass, while -1 or 3 leaves the machines
  // unchanged. An empty list always stops here.
  if (level < 0 || level >= static_cast<int>(_view->DrinkMakerContents.size())) return;
  const DrinkMakerContent& content = _view->DrinkMakerContents[static_cast<size_t>(level)];
  if (_view->View1 != nullptr && _view->View1->DrinkMaker != nullptr)
    _view->View1->DrinkMaker->ApplyContent(content);
  // View2 and View3 hold lists of machines, unlike the single DrinkMaker of View1 and View4; null
  // entries are skipped.
  auto applyAll = [&content](const std::vector<DrinkMakerView*>& machines) {
    for (DrinkMakerView* machine : machines)
      if (machine != nullptr) machine->ApplyContent(content);
  };
  if (_view->View2 != nullptr) applyAll(_view->View2->DrinkMakers);
  if (_view->View3 != nullptr) applyAll(_view->View3->DrinkMakers);
  // The timed machine draws no fill stages: it ignores the row.
  if (_view->View4 != nullptr && _view->View4->DrinkMaker != nullptr)
    _view->View4->DrinkMaker->ApplyContent(content);
}

}  // namespace game
