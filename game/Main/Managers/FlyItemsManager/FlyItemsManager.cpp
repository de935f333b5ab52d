/*
 * Finds the size factor for an item from the names of its sprites. Initialize loads the text asset
 * and Parse turns it into _itemSizesMap; GetSizeFactor only reads that map, so it must come after
 * Initialize to find anything. Bad data is logged and never stops the game: the lookup falls back
 * to 1.
 */
#include "Main/Managers/FlyItemsManager/FlyItemsManager.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "engine/Render/Sprite.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"

namespace game {

void FlyItemsManager::Initialize(const GameConfig* gameConfig) {
  Manager::Initialize(gameConfig);
  // Cleared before loading, so a repeated Initialize keeps no old factors, even if the asset is
  // now missing.
  _itemSizesMap.clear();
  auto text = engine::Resources::Load<engine::TextAsset>(kNameSizes);
  if (!text) {
    Log::Error(Channel::Config, std::string("The item size table \"") + kNameSizes +
                                    "\" is missing; every item flies at factor 1");
    return;
  }
  Parse(text->Text());
}

void FlyItemsManager::Parse(const std::string& text) {
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // either, so the one check below catches both cases.
  const nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
  if (!table.is_object()) {
    Log::Error(Channel::Config,
               std::string("The item size table \"") + kNameSizes +
                   "\" is not a JSON object of sprite names and factors; every item flies at "
                   "factor 1");
    return;
  }
  for (const auto& [name, factor] : table.items()) {
    if (!factor.is_number()) {
      Log::Error(Channel::Config, std::string("The item size table \"") + kNameSizes +
                                      "\": the factor of \"" + name + "\" is not a number; skipped");
      continue;
    }
    _itemSizesMap[name] = factor.get<float>();
  }
}

float FlyItemsManager::GetSizeFactor(const std::vector<engine::SpriteRenderer*>& renderers) const {
  std::string names;
  for (size_t i = 0; i < renderers.size(); ++i) {
    const engine::SpriteRenderer* renderer = renderers[i];
    const engine::Sprite* sprite = renderer != nullptr ? renderer->GetSprite().get() : nullptr;
    if (sprite != nullptr) {
      auto it = _itemSizesMap.find(sprite->Name());
      // The order of the renderers decides: the first listed sprite wins and later ones are not
      // looked at.
      if (it != _itemSizesMap.end()) return it->second;
    }
    // The comma depends on the position, not on a name being there: sprites "a", none, "b" are
    // reported as "a,,b".
    if (i > 0) names += ",";
    if (sprite != nullptr) names += sprite->Name();
  }
  Log::Warning(Channel::Config, "Can`t find size for " + names);
  return 1.0f;
}

}  // namespace game
