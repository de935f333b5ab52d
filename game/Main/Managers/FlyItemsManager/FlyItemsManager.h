#pragma once
// The scale at which a kitchen item's flying copy is drawn, from the shipped
// text "nameSizes": one JSON object, sprite name -> size factor.
//
//   float scale = _flyItemsManager->GetSizeFactor(item->Renderers());
//
// A table that cannot be read (missing, not JSON, not an object) is logged as
// an error on Config and leaves the table empty; an entry whose value is not a
// number is logged and skipped. Every item then flies at factor 1, with a
// warning per flight. Main thread only.
#include <string>
#include <unordered_map>
#include <vector>

#include "Main/Core/Manager.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

class FlyItemsManager : public Manager {
 public:
  static constexpr const char* kNameSizes = "nameSizes";

  // Marks the service initialised and reads the table (the configuration is
  // not used).
  void Initialize(const GameConfig* gameConfig) override;
  void Dispose() override {}

  // The factor of the first renderer whose sprite is listed; otherwise the
  // warning "Can`t find size for " + every renderer's sprite name joined
  // with "," on Config, and 1. A renderer without a sprite matches nothing.
  float GetSizeFactor(const std::vector<engine::SpriteRenderer*>& renderers) const;

  size_t Count() const { return _itemSizesMap.size(); }

 private:
  void Parse(const std::string& text);

  std::unordered_map<std::string, float> _itemSizesMap;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::FlyItemsManager, "Game.Managers.FlyItemsManager")
