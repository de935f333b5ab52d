#pragma once
// The registry entry of a window whose presenter the game does not have yet.
// It names the window's template through its view type, so opening it looks
// for that template; none is shipped, and the open ends with the manager's
// "Not found mediator at path" warning without changing anything. Closing it
// takes the manager's path for a window that is not open.
#include <string>

#include "Main/UI/Windows/BaseWindowMediator.h"

namespace game {

class PendingWindowMediator : public BaseWindowMediator<> {
 public:
  // `viewType`: the view class the window will have ("ShopWindowView").
  explicit PendingWindowMediator(std::string viewType) : _viewType(std::move(viewType)) {}

  std::string ViewType() const override { return _viewType; }
  // No view class exists yet: no template is one of its views.
  bool IsTemplateOfView(const PrefabResult&) const override { return false; }
  int GetSiblingIndex() const override { return -1; }
  void SetAsLastSibling() override {}

  void Mediate(std::shared_ptr<PrefabResult>, engine::Transform*) override {}
  void Unmediate() override {}
  void InternalShow() override {}
  void InternalHide() override {}

 protected:
  void OnBackButton() override {}

 private:
  std::string _viewType;
};

}  // namespace game
