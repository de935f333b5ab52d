#include "Main/UI/SplashView.h"

#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "Main/Core/SceneName.h"
#include "engine/Core/MainThreadQueue.h"
#include "engine/Resources/ComponentRegistry.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Scene/GameObject.h"

namespace game {

void SplashView::OnStart() {
  if (engine::Object::IsAlive(_goLoading)) _goLoading->SetActive(true);
  // Replacing the scene destroys this view: that happens at the start of the
  // next frame, when no scene code is running.
  engine::MainThreadQueue::Post([] {
    const std::string scene = engine::EnumName(SceneName::Main);
    if (engine::SceneLoader::Load(scene) == nullptr) Log::Error(Channel::Core, "No scene " + scene + " to load");
  });
}

void SplashView::DeclareFields(engine::FieldList& f) {
  f.Add("_goLoading", &SplashView::_goLoading);
}

}  // namespace game

PD_COMPONENT(game::SplashView, "SplashView")
