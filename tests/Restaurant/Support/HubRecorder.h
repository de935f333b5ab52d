/*
 * Turns the events of one hub into lines of text that a test can compare or count. The constructor
 * passes each event with its name to On, which adds a callback that joins the name and the payload
 * words made by Word, and stores the matching removal for the destructor to run. The lines gather
 * in one list, which is read whole or by prefix and can be emptied between the phases of a test.
 */
#pragma once
// Writes every event of a level hub into a journal, one line each with its
// payload ("READY_FOR_ORDER 2 true", "ORDER_COMPLETE 2 Success",
// "LAST_CLIENT_APPEAR"), in the order they were raised. It subscribes when
// made and unsubscribes when it goes (keeping the hub until then), so it
// hears the events after every listener that subscribed before it.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Main/Core/Callback.h"
#include "Restaurant/Managers/GameManager.h"
#include "engine/Core/EnumNames.h"

namespace game::test {

class HubRecorder {
 public:
  // The shared pointer is moved into _keep first and _hub is then bound to what it holds. This
  // relies on _keep being declared before _hub, since members are initialised in declaration
  // order.
  explicit HubRecorder(std::shared_ptr<GameManager> hub) : _keep(std::move(hub)), _hub(*_keep) {
    On(_hub.LAST_CLIENT_APPEAR, "LAST_CLIENT_APPEAR");
    On(_hub.READY_FOR_ORDER, "READY_FOR_ORDER");
    On(_hub.ORDER_COMPLETE, "ORDER_COMPLETE");
    On(_hub.PAUSED, "PAUSED");
    On(_hub.DISH_COMPLETE, "DISH_COMPLETE");
    On(_hub.SPOT_CLEAR, "SPOT_CLEAR");
    On(_hub.CLIENT_DESTROY, "CLIENT_DESTROY");
    On(_hub.GAME_END, "GAME_END");
    On(_hub.GAME_CONTINUE, "GAME_CONTINUE");
    On(_hub.GAME_END_DECISION, "GAME_END_DECISION");
    On(_hub.ITEM_RECYCLE, "ITEM_RECYCLE");
    On(_hub.COLLECT_INGREDIENT, "COLLECT_INGREDIENT");
    On(_hub.DURATION_OBJECTIVE_VALUE_ADD, "DURATION_OBJECTIVE_VALUE_ADD");
    On(_hub.BOOSTER_SELECTED, "BOOSTER_SELECTED");
    On(_hub.START_BAR_ENDED, "START_BAR_ENDED");
    On(_hub.COMBO_DISHES_REACHED, "COMBO_DISHES_REACHED");
    On(_hub.UPDATE_COINS_AMOUNT, "UPDATE_COINS_AMOUNT");
    On(_hub.LEVEL_WIN_ANIMATIONS_FINISHED, "LEVEL_WIN_ANIMATIONS_FINISHED");
    On(_hub.LEVEL_WIN_REWARDS_ANIMATION_FINISHED, "LEVEL_WIN_REWARDS_ANIMATION_FINISHED");
    On(_hub.COMPLETE_LEVEL_AND_ORDERS, "COMPLETE_LEVEL_AND_ORDERS");
    On(_hub.AUTO_COMPLETE_DISH, "AUTO_COMPLETE_DISH");
    On(_hub.GIVE_DISH, "GIVE_DISH");
    On(_hub.ADD_RAW_INGREDIENT, "ADD_RAW_INGREDIENT");
    On(_hub.SHOW_LEVEL_FAILED, "SHOW_LEVEL_FAILED");
    On(_hub.START_ADD_DURATION_VALUE_ANIMATION, "START_ADD_DURATION_VALUE_ANIMATION");
  }
  // Runs while _keep still holds the hub, so the event references stored in the removals are
  // valid.
  ~HubRecorder() {
    for (const auto& undo : _unsubscribe) undo();
  }
  HubRecorder(const HubRecorder&) = delete;
  HubRecorder& operator=(const HubRecorder&) = delete;

  const std::vector<std::string>& Events() const { return _events; }
  // The lines that start with the text.
  std::vector<std::string> Starting(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const auto& line : _events)
      if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
  }
  // Matches by prefix, not by whole name: "GAME_END" also counts the "GAME_END_DECISION" lines,
  // and "ORDER_COMPLETE 2" would count spot 20 as well.
  int Count(const std::string& prefix) const { return static_cast<int>(Starting(prefix).size()); }
  void Clear() { _events.clear(); }

 private:
  template <class T>
  static std::string Word(const T& value) {
    // Bool is tested before the integral case because it is an integral type too and would come
    // out as 1 or 0.
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
      return std::to_string(value);
    } else if constexpr (engine::NamedEnum<T>) {
      return engine::EnumName(value);
    } else if constexpr (std::is_enum_v<T>) {
      return std::to_string(static_cast<long long>(value));
    } else {
      // A payload with no text form still leaves a mark, so the number of words in the line
      // matches the number of arguments.
      return "*";
    }
  }

  template <class... Args>
  void On(Event<Args...>& event, std::string name) {
    // Keyed by this recorder and the event name, so the copy kept for removal identifies the
    // callback that was added.
    Callback<Args...> callback = Callback<Args...>::Keyed(this, name, [this, name](Args... args) {
      std::string line = name;
      ((line += " " + Word(args)), ...);
      _events.push_back(line);
    });
    event.Add(callback);
    _unsubscribe.push_back([&event, callback] { event.Remove(callback); });
  }

  std::shared_ptr<GameManager> _keep;
  GameManager& _hub;
  std::vector<std::string> _events;
  std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace game::test
