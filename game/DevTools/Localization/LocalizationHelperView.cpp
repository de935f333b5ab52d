/*
 * Switches the language of a running game by translating the visible texts back to their keys and
 * looking those keys up again. OnEnable ties each button to its index, SwitchLanguage finds the
 * localization through the "/Controller" object, and Remember and Relocalise do the work before
 * and after the switch, once for UI texts and once for world texts.
 */
#include "DevTools/Localization/LocalizationHelperView.h"

#include <string>
#include <utility>

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Context.h"
#include "Main/Managers/LocalizationManager/LocalizationManager.h"
#include "Main/Start/GameStartBehaviour.h"
#include "engine/Render/WorldText.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace game::DevTools {

namespace {

// Every text component of the loaded scenes, UI and world space alike.
template <class T>
void CollectTexts(std::vector<T*>& out) {
  for (engine::Scene* scene : engine::Scene::Loaded()) {
    for (engine::Transform* root : scene->Roots()) root->GetGameObject()->GetComponentsInChildren<T>(out, true);
  }
}

template <class T>
void Relocalise(LocalizationManager& localization, const std::vector<std::pair<T*, std::string>>& remembered) {
  for (const auto& [text, key] : remembered) text->SetText(localization.Get(key));
}

// The keys of the texts on screen, leaving out those under `own` (the
// developer panel the helper sits in keeps its literal labels).
template <class T>
std::vector<std::pair<T*, std::string>> Remember(const LocalizationManager& localization, const engine::Transform* own) {
  std::vector<T*> texts;
  CollectTexts(texts);
  std::vector<std::pair<T*, std::string>> remembered;
  for (T* text : texts) {
    if (text->GetTransform()->IsChildOf(own)) continue;
    // A text without a known key, such as a number or a name, is not remembered and so stays as it
    // is.
    if (std::optional<std::string> key = localization.GetKey(text->GetText())) remembered.emplace_back(text, *key);
  }
  return remembered;
}

}  // namespace

void LocalizationHelperView::OnEnable() {
  for (const engine::WeakRef<engine::Button>& button : _buttons) {
    // The listener count before the push equals the button's index. An entry whose button is gone
    // still takes its number, so the buttons after it keep their languages.
    const int number = static_cast<int>(_listeners.size());
    _listeners.push_back(std::make_unique<ButtonListener<int>>(
        button.Get(), [this](const int& i) { SwitchLanguage(i); }, number));
  }
}

void LocalizationHelperView::OnDisable() {
  // The listeners' callbacks hold a plain pointer to this component, so they are disposed of while
  // it is disabled; clearing the list also restarts the numbering at 0 for the next OnEnable.
  for (auto& listener : _listeners) listener->Dispose();
  _listeners.clear();
}

void LocalizationHelperView::SwitchLanguage(const int& number) {
  engine::GameObject* controller = engine::GameObject::Find("/Controller");
  auto* start = controller != nullptr ? controller->GetComponent<GameStartBehaviour>() : nullptr;
  Context* context = start != nullptr ? start->GetContext() : nullptr;
  auto* localization = context != nullptr ? context->Get<LocalizationManager>() : nullptr;
  if (localization == nullptr) {
    Log::Warning(Channel::Debug, "No running game: the language cannot be switched");
    return;
  }
  const engine::Transform* own = GetTransform()->Root();
  // The keys must be collected before SetLocalization, while the shown texts still match the
  // language in use. The remembered pointers are not kept beyond this call.
  auto uiTexts = Remember<engine::Text>(*localization, own);
  auto worldTexts = Remember<engine::WorldText>(*localization, own);
  localization->SetLocalization(number, false);
  Relocalise(*localization, uiTexts);
  Relocalise(*localization, worldTexts);
}

}  // namespace game::DevTools
