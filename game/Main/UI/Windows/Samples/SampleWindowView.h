#pragma once
// The sample full-screen window of the window tests ("Windows/Sample"): a
// panel with a title, an OK button reported as OkInput and a close button,
// animated like the shop and customers windows (WindowAnimator).
#include <memory>

#include "Main/UI/Windows/BaseWindowView.h"
#include "Main/UI/Windows/Samples/SampleWindowInput.h"

namespace engine {
class Button;
class FieldList;
}  // namespace engine

namespace game {

class SampleWindowView : public BaseWindowView<SampleWindowInput> {
 public:
  engine::Button* OkButton() const { return _okButton; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override;
  std::unique_ptr<WindowPopupAnimator> CreateAnimator() override;

 private:
  engine::Button* _okButton = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SampleWindowView, "Game.UI.SampleWindowView")
