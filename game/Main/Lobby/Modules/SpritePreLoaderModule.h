#pragma once
// Warms the sprite cache at start: the currency icons and the jar badges the
// first screens show are asked for once, so they are loaded when a window
// needs them.
#include <array>
#include <string_view>

#include "Main/Core/Inject.h"
#include "Main/Core/Module.h"
#include "Main/Managers/SpriteManager/SpriteManager.h"
#include "Main/Managers/StorageManager/EntityType.h"

namespace game {

class SpritePreLoaderModule : public Module<> {
 public:
  static constexpr std::array<EntityType, 5> CurrencyForLoad = {EntityType::Key, EntityType::Gems,
                                                                EntityType::CoinsFrance,
                                                                EntityType::CoinsItaly, EntityType::CoinsUSA};
  static constexpr std::string_view kCurrency = "Currency/{0}";
  static constexpr std::string_view kJarBadge = "Jar/Badge/{0}";
  static constexpr int kMaxBadge = 3;

  void Initialize() override;
  void Dispose() override {}

 protected:
  PD_INJECT(Module<>, &SpritePreLoaderModule::_spriteManager)

  SpriteManager* _spriteManager = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SpritePreLoaderModule, "Game.Lobby.SpritePreLoaderModule")
