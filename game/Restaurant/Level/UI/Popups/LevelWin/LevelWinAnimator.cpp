/*
 * Starts the scale without a fade, and only if BeginAnimation(false) allows it.
 */
#include "Restaurant/Level/UI/Popups/LevelWin/LevelWinAnimator.h"

namespace game {

void LevelWinAnimator::DoScale(const engine::Vector3& source, const engine::Vector3& target) {
  if (BeginAnimation(false)) StartWithoutFade(source, target);
}

}  // namespace game
