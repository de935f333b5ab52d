#pragma once
// The apple tree button ("Huds/AppleTree"): the countdown text, aligned left
// while it runs and centred otherwise.
//
// Template fields: BaseLobbyHudView's, "_txtTime".
#include "Main/Core/ModelBoundView.h"
#include "Main/UI/Hud/Lobby/AppleTreeHudModel.h"
#include "Main/UI/Hud/Lobby/BaseLobbyHudView.h"

namespace engine {
class Text;
}

namespace game {

class AppleTreeHudView : public ModelBoundView<BaseLobbyHudView, AppleTreeHudModel> {
 public:
  engine::Text* TimeText() const { return _txtTime; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnModelChanged(AppleTreeHudModel* model) override;

 private:
  engine::Text* _txtTime = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::AppleTreeHudView, "Game.UI.AppleTreeHudView")
