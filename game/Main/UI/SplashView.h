#pragma once
// The first screen: shows its loading indicator at its first frame and
// replaces the splash scene with the "Main" scene at the start of the next.
#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
class GameObject;
}  // namespace engine

namespace game {

class SplashView : public BehaviourComponent {
 public:
  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnStart() override;

 private:
  engine::GameObject* _goLoading = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SplashView, "Game.UI.SplashView")
