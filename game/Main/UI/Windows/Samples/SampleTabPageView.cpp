/*
 * Registers the page component with its caption field and writes the caption text, doing nothing
 * when the template supplied no caption object.
 */
#include "Main/UI/Windows/Samples/SampleTabPageView.h"

#include "Main/UI/TextOverride.h"
#include "engine/Resources/ComponentRegistry.h"

namespace game {

void SampleTabPageView::DeclareFields(engine::FieldList& f) {
  f.Add("_caption", &SampleTabPageView::_caption);
}

void SampleTabPageView::SetCaption(const std::string& caption) {
  if (_caption != nullptr) _caption->SetText(caption);
}

}  // namespace game

PD_COMPONENT(game::SampleTabPageView, "SampleTabPageView")
