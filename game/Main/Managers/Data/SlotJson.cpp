#include "Main/Managers/Data/SlotJson.h"

namespace game {

nlohmann::json SlotJson::Parse(std::string_view text) {
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    throw SlotJsonError(std::string("Unreadable JSON: ") + e.what());
  }
}

}  // namespace game
