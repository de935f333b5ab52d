#pragma once
// The input the UI event system's modules read: touches, mouse and keys. By
// default it forwards to engine::Input; the developer tools' recorder
// derives from it to record and replay what the modules see, and is
// installed with BaseInputModule::SetInputOverride.
#include "engine/Input/KeyCode.h"
#include "engine/Input/Touch.h"
#include "engine/Math/Vector2.h"
#include "engine/Scene/Component.h"

namespace engine {

class EventInput : public Component {
 public:
  virtual bool GetMouseButtonDown(int button);
  virtual bool GetMouseButtonUp(int button);
  virtual bool GetMouseButton(int button);
  virtual Vector2 MousePosition();
  virtual bool MousePresent();
  virtual bool TouchSupported();
  virtual int TouchCount();
  virtual Touch GetTouch(int index);
  virtual bool GetKeyDown(KeyCode key);
};

}  // namespace engine
