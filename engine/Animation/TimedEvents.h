#pragma once
// Calls named methods (EventMethods) on components at set times after its
// object is enabled: entries of (time, target component, method name[,
// text argument]) on scaled time. Every enable starts the schedule over, so
// pooled views that are enabled again replay their events. Entries are called
// in time order (entries at the same time in the order given); an entry at 0
// runs in the first Update after the enable.
#include <string>
#include <vector>

#include "engine/Scene/Component.h"

namespace engine {

class FieldList;

class TimedEvents : public Component {
 public:
  void AddEvent(float time, Component* target, std::string method, std::string argument = {});
  void ClearEvents();
  int EventCount() const { return static_cast<int>(_times.size()); }
  // Seconds since the last enable.
  float Elapsed() const { return _elapsed; }

  static void DeclareFields(FieldList& f);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<size_t> Order() const;
  // Parallel lists (what templates set). Targets are weak from the moment
  // they are set: a target destroyed before its time is skipped, never touched.
  std::vector<float> _times;
  std::vector<WeakRef<Component>> _targets;
  std::vector<std::string> _methods;
  std::vector<std::string> _arguments;
  float _elapsed = 0.0f;
  size_t _next = 0;
  std::vector<size_t> _order;
};

}  // namespace engine
