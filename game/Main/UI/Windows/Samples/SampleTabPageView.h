/*
 * Declares a tab page whose single caption pointer is exposed to the template through
 * DeclareFields and written through SetCaption.
 */
#pragma once
// A page of the sample tabbed popup ("Popups/SampleTabsPage"): a caption.
#include <string>

#include "Main/UI/BaseHud.h"

namespace engine {
class FieldList;
}

namespace game {

class TextOverride;

class SampleTabPageView : public BaseHud {
 public:
  void SetCaption(const std::string& caption);
  TextOverride* Caption() const { return _caption; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override {}
  void OnComponentDisabled() override {}

 private:
  // Not owned; stays null when the template leaves the field unset, so callers of Caption() must
  // check it.
  TextOverride* _caption = nullptr;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::SampleTabPageView, "Game.UI.SampleTabPageView")
