/*
 * Plans the storage download for one bot picture, which AvatarLoaderBase receives from
 * PlanRequest. The name is reduced to its bare form and checked before the host is looked at;
 * either failure returns a plan with no request and the reason in whyNot.
 */
#include "Main/Managers/PrefabManager/AsyncBotAvatarLoader.h"

#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Net/UrlEscape.h"

namespace game {

AsyncBotAvatarLoader::AsyncBotAvatarLoader(engine::HttpClient* client)
    : AvatarLoaderBase(Texts{kAvatarPath, "Download bot avatar error: ", "Could not load bot avatar: ",
                             "Bot avatar file does not exist on path: "},
                       client) {}

AvatarLoaderBase::RequestPlan AsyncBotAvatarLoader::PlanRequest(const PrefabResult& result) const {
  RequestPlan plan;
  static constexpr std::string_view kSprites = "Sprites/";
  std::string name = result.Name;
  // The search restarts from the beginning after each cut, because a cut can join the pieces
  // around it into a new match: "SprSprites/ites/Avatar1" becomes "Sprites/Avatar1" and then
  // "Avatar1".
  for (size_t at = name.find(kSprites); at != std::string::npos; at = name.find(kSprites)) {
    name.erase(at, kSprites.size());
  }
  if (!IsSafeName(name)) {
    plan.whyNot = "refused bot avatar name";
    plan.nameRefused = true;
    return plan;
  }
  const engine::AppConfig& config = engine::AppConfig::Current();
  const std::string base = HttpsBase(config.GetString(engine::AppConfig::kStorageHost));
  if (base.empty()) {
    plan.whyNot = "no https storage host is configured";
    return plan;
  }
  plan.request = engine::HttpRequest::Get(
      base + "/" + engine::UrlEscape::Segment(config.GetString(engine::AppConfig::kStorageBucket)) + "/" +
      kAvatarsFolder + "/" + engine::UrlEscape::Segment(name) + kFileOnDiskExtension);
  return plan;
}

}  // namespace game
