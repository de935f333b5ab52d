/*
 * Counts up over the active texts; inactive ones use up no number. Starting at 3, two active texts
 * leave numeration at 5.
 */
#include "DevTools/MapTools/LevelDotsNumerator.h"

#include <string>
#include <vector>

#include "engine/Render/WorldText.h"

namespace game::DevTools {

void LevelDotsNumerator::DoNumeration() {
  numeration = startNumber;
  for (engine::WorldText* text : GetComponentsInChildren<engine::WorldText>()) {
    if (!text->IsActiveAndEnabled()) continue;
    text->SetText(std::to_string(numeration));
    ++numeration;
  }
}

}  // namespace game::DevTools
