/*
 * Requests each listed sprite by its formatted path and drops the result, since only the request
 * matters here.
 */
#include "Main/Lobby/Modules/SpritePreLoaderModule.h"

#include <string>

#include "Main/Utils/StringUtil.h"
#include "engine/Core/EnumNames.h"

namespace game {

void SpritePreLoaderModule::Initialize() {
  for (EntityType type : CurrencyForLoad) {
    _spriteManager->GetSprite(StringUtil::Format(kCurrency, {engine::EnumName(type)}));
  }
  // kMaxBadge is an exclusive bound: with 3, badges 1 and 2 are requested.
  for (int badge = 1; badge < kMaxBadge; ++badge) {
    _spriteManager->GetSprite(StringUtil::Format(kJarBadge, {std::to_string(badge)}));
  }
}

}  // namespace game
