#pragma once
// The base of the map views (the region maps and the world map): a view of
// its model that owns the map's scroller, forwards the scroller's
// MAP_SCROLLING while it is enabled, and gets and sets the scroll position.
#include "Main/Core/BehaviourWithModel.h"
#include "Main/Core/IDisposable.h"
#include "Main/Core/OneListener.h"
#include "Main/Map/MapScrolling.h"
#include "engine/Scene/Object.h"

namespace game {

template <class T>
class BaseMapView : public BehaviourWithModel<T>, public virtual IDisposable {
 public:
  OneListener<bool> MAP_SCROLLING;

  MapScrolling* Scrolling() const { return _mapScrolling; }

  void Dispose() override {
    if (engine::Object::IsAlive(_mapScrolling)) _mapScrolling->Dispose();
  }
  virtual void SetMapPosition(float xPosition) {
    if (engine::Object::IsAlive(_mapScrolling)) _mapScrolling->SetPosition(xPosition);
  }
  virtual float GetMapPosition() const {
    return engine::Object::IsAlive(_mapScrolling) ? _mapScrolling->GetPosition() : 0.0f;
  }

 protected:
  void OnComponentEnabled() override {
    if (engine::Object::IsAlive(_mapScrolling) && !_isForwarding) {
      _mapScrolling->MAP_SCROLLING.Add({this, &BaseMapView::OnMapScrolling});
      _isForwarding = true;
    }
  }
  void OnComponentDisabled() override {
    if (engine::Object::IsAlive(_mapScrolling) && _isForwarding)
      _mapScrolling->MAP_SCROLLING.Remove({this, &BaseMapView::OnMapScrolling});
    _isForwarding = false;
  }

  MapScrolling* _mapScrolling = nullptr;

 private:
  void OnMapScrolling(bool isScrolling) { MAP_SCROLLING.Invoke(isScrolling); }

  bool _isForwarding = false;
};

}  // namespace game
