#pragma once
// A popup that shows one of several pages chosen by tab buttons. T is a
// window view implementing IWindowWithTabs; T1 the tab enumeration (a named
// enumeration with a member of value 0). The page of a tab is made the first
// time the tab is chosen (CreateMediator) and kept while the popup stays open;
// Hide, at the start of the close, releases every page.
//
//   class BankPopupMediator : public BaseWindowMediatorWithTabs<BankPopupView, BankTab> {
//    protected:
//     void Show() override {
//       BaseWindowMediatorWithTabs::Show();        // binds the tabs, opens the lowest one
//       SwitchToTab(_startTab);
//     }
//     std::shared_ptr<Mediator<>> CreateMediator(BankTab tab) override {
//       auto page = std::make_shared<BankPageMediator>(tab);
//       page->Mediate(_prefabManager->Get("Popups/BankPage", true, PrefabPriority::Normal),
//       _view->Content()); return page;                               // the base injects it
//     }
//   };
//
// A tab choice (a tab button or SwitchToTab): nothing when
// IsAccessSwitchToTab refuses it; otherwise the current page is hidden, the
// chosen one made when it has none (a tab may have none), the buttons
// re-marked (ChangeTabs), the tab made current and its page shown. Choosing
// the current tab again hides and shows its page. The current tab survives
// closing.
#include <map>
#include <memory>
#include <vector>

#include "LogLib/Log.h"
#include "Main/Core/Callback.h"
#include "Main/Core/Channel.h"
#include "Main/Core/Inject.h"
#include "Main/Core/Injector.h"
#include "Main/Core/Mediator/Mediator.h"
#include "Main/UI/Windows/BaseWindowMediator.h"
#include "Main/UI/Windows/IWindowWithTabs.h"
#include "Main/UI/Windows/TabItemView.h"
#include "Main/Utils/EnumUtils.h"
#include "engine/Core/EnumNames.h"

namespace game {

template <class T, engine::NamedEnum T1>
class BaseWindowMediatorWithTabs : public BaseWindowMediator<T> {
 public:
  BaseWindowMediatorWithTabs() : _tabs(EnumUtils::GetValues<T1>()) {}

  // Chooses a tab as if its button had been clicked.
  void SwitchToTab(T1 tab) { OnTabClicked(tab); }
  // Hides and releases every page made so far.
  void DisposeAllMediators() {
    auto pages = std::move(_mediatorsMap);
    _mediatorsMap.clear();
    for (auto& [tab, page] : pages) {
      page->InternalHide();
      page->Unmediate();
    }
  }

  T1 CurrentTab() const { return _currentTab; }
  // The page of a tab (null before it is made).
  Mediator<>* PageOf(T1 tab) const {
    auto found = _mediatorsMap.find(tab);
    return found != _mediatorsMap.end() ? found->second.get() : nullptr;
  }

 protected:
  PD_INJECT(BaseWindowMediator<T>, &BaseWindowMediatorWithTabs::_injector)

  // Binds every tab button to its value, deselected, and opens the lowest tab.
  void Show() override {
    const std::vector<TabItemView*> buttons = Buttons();
    if (buttons.size() < _tabs.size()) {
      Log::Error(Channel::Window, this->ViewType() + " has " + std::to_string(buttons.size()) +
                                      " tab buttons for " + std::to_string(_tabs.size()) + " tabs");
    }
    for (size_t i = 0; i < _tabs.size() && i < buttons.size(); ++i) {
      if (buttons[i] == nullptr) continue;
      buttons[i]->Tab = _tabs[i];
      buttons[i]->SetSelected(false);
      buttons[i]->TAB_CLICKED.Add(TabHandler());
    }
    if (!_tabs.empty()) OnTabClicked(_tabs.front());
  }

  // Releases every page and unbinds the tab buttons.
  void Hide() override {
    DisposeAllMediators();
    for (TabItemView* button : Buttons())
      if (button != nullptr) button->TAB_CLICKED.Remove(TabHandler());
  }

  // Deselects the button of `previousTab`, selects that of `newTab`.
  virtual void ChangeTabs(T1 previousTab, T1 newTab) {
    const std::vector<TabItemView*> buttons = Buttons();
    const int previous = IndexOf(previousTab);
    const int next = IndexOf(newTab);
    if (previous >= 0 && previous < static_cast<int>(buttons.size()) && buttons[previous] != nullptr)
      buttons[previous]->SetSelected(false);
    if (next >= 0 && next < static_cast<int>(buttons.size()) && buttons[next] != nullptr)
      buttons[next]->SetSelected(true);
  }
  // False refuses a switch to the tab.
  virtual bool IsAccessSwitchToTab(T1 tab) { return ((void)tab, true); }
  // The page of a tab, made and mediated under the view's content (null for
  // a tab without one).
  virtual std::shared_ptr<Mediator<>> CreateMediator(T1 tab) = 0;

  Injector* _injector = nullptr;

 private:
  Callback<engine::EnumValue> TabHandler() {
    return Callback<engine::EnumValue>(this, &BaseWindowMediatorWithTabs::OnTabValueClicked);
  }
  void OnTabValueClicked(engine::EnumValue value) { OnTabClicked(static_cast<T1>(value.Value())); }

  void OnTabClicked(T1 tab) {
    if (!IsAccessSwitchToTab(tab)) return;
    if (Mediator<>* current = PageOf(_currentTab)) current->InternalHide();
    if (PageOf(tab) == nullptr) {
      if (std::shared_ptr<Mediator<>> page = CreateMediator(tab)) {
        if (_injector != nullptr) _injector->Inject(page.get());
        _mediatorsMap[tab] = std::move(page);
      }
    }
    ChangeTabs(_currentTab, tab);
    _currentTab = tab;
    if (Mediator<>* page = PageOf(tab)) page->InternalShow();
  }

  std::vector<TabItemView*> Buttons() const {
    const T* view = this->View();
    return view != nullptr ? view->Tabs() : std::vector<TabItemView*>();
  }
  int IndexOf(T1 tab) const {
    for (size_t i = 0; i < _tabs.size(); ++i)
      if (_tabs[i] == tab) return static_cast<int>(i);
    return -1;
  }

  std::map<T1, std::shared_ptr<Mediator<>>> _mediatorsMap;
  T1 _currentTab{};
  std::vector<T1> _tabs;
};

}  // namespace game
