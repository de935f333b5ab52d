/*
 * Turns a JSON text asset into a checked set of animation names. Load fetches the text and hands
 * it to Parse, which returns either a complete object or null with a reason, so a partly filled
 * set never reaches a caller. Load then logs the failure or gives the asset its name and path. A
 * static initializer registers Load and Exists with the resource system under this type.
 */
#include "Main/UI/Chef/ChefAnimationsRefs.h"

#include <nlohmann/json.hpp>

#include <typeinfo>
#include <utility>

#include "engine/Core/Console.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"
#include "engine/Skeleton/SkeletonData.h"

namespace game {

namespace {

using Member = std::string ChefAnimationsRefs::*;

// Pairs each required JSON key with the member it fills, so Parse can treat them all in one loop.
// A new animation name needs a row here, or it is neither read nor checked.
const std::pair<const char*, Member> kMembers[] = {
    {"GoalAchievedAnimation", &ChefAnimationsRefs::GoalAchievedAnimation},
    {"GoalFailedAnimation", &ChefAnimationsRefs::GoalFailedAnimation},
    {"GoalFailedToIdleTransitionAnimation", &ChefAnimationsRefs::GoalFailedToIdleTransitionAnimation},
    {"IdleHappyAnimation", &ChefAnimationsRefs::IdleHappyAnimation},
    {"IdleNormalAnimation", &ChefAnimationsRefs::IdleNormalAnimation},
    {"IdleSadAnimation", &ChefAnimationsRefs::IdleSadAnimation},
    {"IdleWorriedAnimation", &ChefAnimationsRefs::IdleWorriedAnimation},
    {"LevelStartAnimation", &ChefAnimationsRefs::LevelStartAnimation},
    {"ObjectiveFailedAnimation", &ChefAnimationsRefs::ObjectiveFailedAnimation},
    {"PlayPopupAnimation", &ChefAnimationsRefs::PlayPopupAnimation},
    {"PlayPopupIdleAnimation", &ChefAnimationsRefs::PlayPopupIdleAnimation},
};

}  // namespace

std::shared_ptr<ChefAnimationsRefs> ChefAnimationsRefs::Parse(const std::string& json,
                                                              const std::string& file, std::string* error) {
  // Gives every refusal the same form, the file and then the reason, and allows for a caller that
  // passes no error pointer.
  auto fail = [&](const std::string& why) -> std::shared_ptr<ChefAnimationsRefs> {
    if (error != nullptr) *error = file + ": " + why;
    return nullptr;
  };
  // The false argument turns parse exceptions off; malformed text comes back as a discarded value,
  // tested on the next line.
  nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
  auto refs = std::make_shared<ChefAnimationsRefs>();
  if (root.contains("skeleton")) {
    if (!root["skeleton"].is_string()) return fail("skeleton is not text");
    refs->Skeleton = root["skeleton"].get<std::string>();
  }
  std::shared_ptr<engine::SkeletonData> set;
  // With no skeleton named, set stays null and the loop below checks only that the names are
  // present and not empty.
  if (!refs->Skeleton.empty()) {
    set = engine::SkeletonData::Load(refs->Skeleton);
    if (!set) return fail("skeleton set " + refs->Skeleton + " does not load");
  }
  // Stops at the first bad key, so the error reports one problem at a time, in table order.
  for (const auto& [key, member] : kMembers) {
    if (!root.contains(key) || !root[key].is_string() || root[key].get<std::string>().empty()) {
      return fail(std::string(key) + " is missing");
    }
    refs.get()->*member = root[key].get<std::string>();
    if (set && set->FindAnimation(refs.get()->*member) == nullptr) {
      return fail(std::string(key) + ": " + refs->Skeleton + " has no animation " + refs.get()->*member);
    }
  }
  return refs;
}

std::shared_ptr<ChefAnimationsRefs> ChefAnimationsRefs::Load(const std::string& resourcePath) {
  auto text = engine::Resources::Load<engine::TextAsset>(resourcePath);
  if (!text) {
    engine::Console::Error("No chef animation names at " + resourcePath);
    return nullptr;
  }
  std::string error;
  auto refs = Parse(text->Text(), resourcePath + ".json", &error);
  if (!refs) {
    engine::Console::Error("Chef animation names refused: " + error);
    return nullptr;
  }
  // Keeps what follows the last slash: "Chef/Names" gives "Names". Without a slash, find_last_of
  // returns npos, and adding 1 wraps to 0, which keeps the whole path.
  refs->SetName(resourcePath.substr(resourcePath.find_last_of('/') + 1));
  refs->SetResourcePath(resourcePath);
  return refs;
}

bool ChefAnimationsRefs::Exists(const std::string& resourcePath) {
  return engine::Resources::Exists(resourcePath, engine::AssetKind::Text);
}

void ChefAnimationsRefs::RegisterLoader() {
  engine::Resources::RegisterTypedLoader(
      typeid(ChefAnimationsRefs),
      {[](const std::string& path) -> std::shared_ptr<engine::Asset> { return Load(path); }, &Exists});
}

namespace {
// The comma expression runs the registration during static initialization; the constant exists
// only to trigger it.
[[maybe_unused]] const bool kLoaderRegistered = (ChefAnimationsRefs::RegisterLoader(), true);
}  // namespace

}  // namespace game
