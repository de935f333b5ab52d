#include "Main/Managers/Data/SlotJson.h"

#include "engine/Core/JsonDepth.h"

namespace game {

nlohmann::json SlotJson::Parse(std::string_view text) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    throw SlotJsonError(std::string("Unreadable JSON: ") + e.what());
  }
  // The reader walks and quotes values recursively.
  if (!engine::JsonDepth::Within(json))
    throw SlotJsonError("Unreadable JSON: " + engine::JsonDepth::TooDeepMessage());
  return json;
}

}  // namespace game
