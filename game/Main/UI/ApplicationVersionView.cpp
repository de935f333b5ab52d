/*
 * Writes the app version into the label on Awake and lets the build kind decide whether it shows.
 */
#include "Main/UI/ApplicationVersionView.h"

#include <string>

#include "engine/Device/Device.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Text.h"

namespace game {

void ApplicationVersionView::Awake() {
  if (!engine::Object::IsAlive(_txt)) return;
  _txt->GetGameObject()->SetActive(engine::Device::IsDevelopmentBuild());
  // The text is set in every build; outside development builds its object is merely inactive.
  _txt->SetText(std::string(kPrefix) + engine::Device::AppVersion());
}

void ApplicationVersionView::DeclareFields(engine::FieldList& f) {
  f.Add("_txt", &ApplicationVersionView::_txt);
}

}  // namespace game

PD_COMPONENT(game::ApplicationVersionView, "ApplicationVersionView")
