#pragma once
// What every UI event hands its handlers: the event system it comes from and
// whether a handler has used it.
namespace engine {

class EventSystem;
class GameObject;

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem = nullptr) : _eventSystem(eventSystem) {}
  virtual ~BaseEventData() = default;

  EventSystem* GetEventSystem() const { return _eventSystem; }
  // The event system's selected object (null without one).
  GameObject* SelectedObject() const;
  void SetSelectedObject(GameObject* object);

  bool Used() const { return _used; }
  void Use() { _used = true; }
  void Reset() { _used = false; }

 private:
  EventSystem* _eventSystem;
  bool _used = false;
};

}  // namespace engine
