#pragma once
// A text that types itself out in a set time (the hint bubbles): Play
// reveals the rich text's characters one by one (tags count) over
// `_duration` seconds and raises COMPLETE_ANIMATION at the end; Stop shows
// all at once and raises it. An optional plain text mirrors what shows.
// Enabling or disabling the view hides the text again until the next Play.
#include <string>

#include "Main/Core/BehaviourComponent.h"
#include "Main/Core/OneListener.h"
#include "Main/UI/Hints/IHintTextEffect.h"
#include "engine/Tween/TweenHandle.h"

namespace engine {
class FieldList;
class Text;
}  // namespace engine

namespace game {

class ShowEffectWithDurationTMPView : public BehaviourComponent, public IHintTextEffect {
 public:
  OneListener<> COMPLETE_ANIMATION;

  void Play() override;
  void Stop();

  // The rich text's string; setting writes the plain text (when there is
  // one), then the rich text.
  std::string Text() const;
  void SetText(const std::string& text);
  void SetMaxVisibleCharacters(int count);
  int CountText() const { return _countText; }
  void SetCountText(int count) { _countText = count; }
  float Duration() const { return _duration; }

  static void DeclareFields(engine::FieldList& f);

 protected:
  void OnComponentEnabled() override { Reset(); }
  void OnComponentDisabled() override { Reset(); }

 private:
  void Reset();
  int Length() const;

  engine::Text* _tmpText = nullptr;
  engine::Text* _text = nullptr;
  float _duration = 1.0f;
  int _countText = 0;
};

}  // namespace game

#include "engine/Core/TypeNames.h"
PD_TYPE_NAME(game::ShowEffectWithDurationTMPView, "Game.UI.ShowEffectWithDurationTMPView")
