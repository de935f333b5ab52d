#pragma once
// The version label ("v:1.0.12"), shown in development builds only.
#include "Main/Core/BehaviourComponent.h"

namespace engine {
class FieldList;
class Text;
}  // namespace engine

namespace game {

class ApplicationVersionView : public BehaviourComponent {
 public:
  static constexpr const char* kPrefix = "v:";
  static void DeclareFields(engine::FieldList& f);

 protected:
  void Awake() override;

 private:
  engine::Text* _txt = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ApplicationVersionView, "Game.UI.ApplicationVersionView")
