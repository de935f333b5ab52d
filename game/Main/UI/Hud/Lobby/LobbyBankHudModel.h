#pragma once
// What the lobby bank button shows: the store's shared currency model and the
// current map's coin sprite.
#include <memory>

#include "Main/Core/Observable.h"
#include "Main/Managers/SpriteManager/AsyncSprite.h"
#include "Main/Managers/StorageManager/CurrencyModel.h"

namespace game {

class LobbyBankHudModel : public Observable {
 public:
  std::shared_ptr<game::CurrencyModel> CurrencyModel;
  std::shared_ptr<AsyncSprite> CoinsIcon;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::LobbyBankHudModel, "Game.UI.LobbyBankHudModel")
