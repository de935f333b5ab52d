/*
 * Hooks the developer tools into the game and writes their log on request. Load installs the input
 * recorder's hook and a scene listener, the listener builds the console when the "Main" scene
 * loads, and SaveAllLogs later finds that console by its path. Unload undoes both installations
 * but leaves a console already built in its scene.
 */
#include "DevTools/DevToolsModule.h"

#include <memory>

#include "DevTools/Console/ConsoleActivator.h"
#include "DevTools/Console/DebugCommandReceiver.h"
#include "DevTools/FPS/FPSDisplay.h"
#include "DevTools/Recorder/ExtendedInputHook.h"
#include "LogLib/Log.h"
#include "Main/Core/Channel.h"
#include "engine/Core/Files.h"
#include "engine/Device/Device.h"
#include "engine/Resources/SceneLoader.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace game::DevTools {

namespace {

// The listener's id doubles as the loaded flag: 0 means not loaded.
int& Listener() {
  static int id = 0;
  return id;
}

void OnSceneLoaded(engine::Scene* scene) {
  if (scene->Name() != "Main") return;
  // SaveAllLogs looks for "/Console", so the two names must change together.
  engine::GameObject* console = scene->CreateGameObject("Console");
  console->AddComponent<ConsoleActivator>();
  console->AddComponent<FPSDisplay>();
  if (engine::GameObject* controller = engine::GameObject::Find("/Controller")) {
    // A controller that already has a receiver keeps it; a second one would register every command
    // twice.
    if (controller->GetComponent<DebugCommandReceiver>() == nullptr) controller->AddComponent<DebugCommandReceiver>();
  }
}

}  // namespace

void DevToolsModule::Load() {
  if (!engine::Device::IsDevelopmentBuild() || IsLoaded()) return;
  // Installed before the listener, so the hook is in place when the first console is created.
  InputRecorderHook::Install(std::make_shared<ExtendedInputHook>());
  Listener() = engine::SceneLoader::AddLoadedListener(OnSceneLoaded);
}

void DevToolsModule::Unload() {
  if (!IsLoaded()) return;
  engine::SceneLoader::RemoveLoadedListener(Listener());
  Listener() = 0;
  InputRecorderHook::Install(nullptr);
}

bool DevToolsModule::IsLoaded() {
  return Listener() != 0;
}

bool DevToolsModule::SaveAllLogs(const std::string& path) {
  engine::GameObject* console = engine::GameObject::Find("/Console");
  auto* activator = console != nullptr ? console->GetComponent<ConsoleActivator>() : nullptr;
  // Without a loaded "Main" scene there is no console, and the save fails with a logged error.
  if (activator == nullptr) {
    Log::Error(Channel::Debug, "No developer console: the recording cannot be written");
    return false;
  }
  if (!engine::Files::WriteAtomic(path, activator->GetAllLogs())) {
    Log::Error(Channel::Debug, "The recording could not be written to " + path);
    return false;
  }
  return true;
}

}  // namespace game::DevTools
