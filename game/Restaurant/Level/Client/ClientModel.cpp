/*
 * Sets order and animation together before the one notification, so observers find both new.
 */
#include "Restaurant/Level/Client/ClientModel.h"

namespace game {

void ClientModel::PlayAnimation(ClientAnimation animation, int order) {
  Order = order;
  CurrentAnimation = animation;
  SetChanged();
}

}  // namespace game
