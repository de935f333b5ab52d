/*
 * Names, loads, shows and tears down HUD mediators for the templates in the header. ShowSingle and
 * ShowAdditional record a new mediator before they call Open and drop it again if Open returns
 * false. Closing hides the mediator first, then unmediates it, and raises the event last.
 */
#include "Main/Managers/HudManager/HudManager.h"

#include <algorithm>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"

namespace game {

std::string HudManager::TemplateName(const std::string& className) {
  std::string name = className;
  const std::string suffix = kSuffix;
  // The search resumes at the cut, where the rest of the name has moved up:
  // "LevelHudMediatorHudMediator" loses both parts and leaves "Level".
  for (size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix, at))
    name.erase(at, suffix.size());
  std::string path = kHudsPath;
  path.replace(path.find("{0}"), 3, name);
  return path;
}

bool HudManager::Open(Mediator<>& hud, const std::string& templateName) {
  std::shared_ptr<PrefabResult> result = _prefabManager->Get(templateName, true, PrefabPriority::Normal);
  if (!result || result->IsError() || !result->Asset || !hud.IsTemplateOfView(*result)) {
    Log::Warning(Channel::Hud, "Not found mediator at path " + templateName);
    return false;
  }
  hud.Mediate(result, _gameView != nullptr ? _gameView->HudsLayer() : nullptr);
  hud.InternalShow();
  return true;
}

void HudManager::Forget(const Mediator<>* hud) {
  auto it = std::find_if(_additionalHuds.begin(), _additionalHuds.end(),
                         [hud](const std::shared_ptr<Mediator<>>& entry) { return entry.get() == hud; });
  if (it != _additionalHuds.end()) _additionalHuds.erase(it);
}

void HudManager::HideSingle() {
  if (!_openedHud) return;
  // Moved to a local first, so IsOpened is already false while the HUD hides and a nested
  // HideSingle returns at once, yet the mediator stays alive to the end.
  std::shared_ptr<Mediator<>> hud = std::move(_openedHud);
  _openedHud.reset();
  hud->InternalHide();
  hud->Unmediate();
  SINGLE_HUD_OPENED.Invoke(false);
}

void HudManager::HideAdditional(const Mediator<>& target) {
  // Copied out before the loop, because closing HUDs may destroy the target itself.
  const std::type_index type = typeid(target);
  HideWhere([type](const Mediator<>& hud) { return std::type_index(typeid(hud)) == type; });
}

void HudManager::HideAllAdditionals() {
  HideWhere([](const Mediator<>&) { return true; });
}

void HudManager::Close(const std::shared_ptr<Mediator<>>& hud) {
  hud->InternalHide();
  hud->Unmediate();
  // Unlisted before the event, so a listener no longer finds it in AdditionalHuds. The caller must
  // pass its own pointer, as HideWhere does, and not a reference into the list, which this erase
  // would invalidate.
  Forget(hud.get());
  HUD_CLOSED.Invoke(typeid(*hud));
}

}  // namespace game
