/*
 * Plans the web request for one social-network profile picture, which AvatarLoaderBase receives
 * from PlanRequest. The checks run in a fixed order, name, then host, then login, and the first to
 * fail returns a plan with no request and its reason in whyNot. A refused name also sets
 * nameRefused, which sets it apart from a missing host or token.
 */
#include "Main/Managers/PrefabManager/AsyncAvatarLoader.h"

#include "Main/Managers/PrefabManager/PrefabResult.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Net/UrlEscape.h"

namespace game {

AsyncAvatarLoader::AsyncAvatarLoader(engine::HttpClient* client)
    : AvatarLoaderBase(Texts{kAvatarPath, "Download FB avatar error: ", "Could not load FB avatar: ",
                             "FB avatar file does not exist on path: "},
                       client) {}

AvatarLoaderBase::RequestPlan AsyncAvatarLoader::PlanRequest(const PrefabResult& result) const {
  RequestPlan plan;
  const std::string& path = result.PrefabPath;
  // With no slash, npos plus 1 wraps to 0 and the whole path is the file name. "Avatars/FB_123"
  // gives "FB_123", then the id "123".
  const std::string file = path.substr(path.find_last_of('/') + 1);
  const std::string id = file.rfind(kFBPrefix, 0) == 0 ? file.substr(3) : std::string();
  if (!IsSafeName(id)) {
    plan.whyNot = "refused social id";
    plan.nameRefused = true;
    return plan;
  }
  const std::string base = HttpsBase(engine::AppConfig::Current().GetString(engine::AppConfig::kGraphHost));
  if (base.empty()) {
    plan.whyNot = "no https graph host is configured";
    return plan;
  }
  const std::string token =
      _facebookManager != nullptr ? _facebookManager->CurrentAccessToken() : std::string();
  if (token.empty()) {
    plan.whyNot = "no social-network login";
    return plan;
  }
  engine::HttpRequest request =
      engine::HttpRequest::Get(base + "/" + engine::UrlEscape::Segment(id) + kPicturePath);
  request.headers.Set("Authorization", "Bearer " + token);
  plan.request = std::move(request);
  return plan;
}

}  // namespace game
