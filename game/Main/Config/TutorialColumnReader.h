#pragma once
// Reads one tutorial column: name, trigger, trigger value, then blocks of an
// action type followed by its arguments, blocks separated by one or more
// empty cells. Trigger and action types are lenient cells.
#include <string>
#include <vector>

#include "Main/Config/ConfigCells.h"

namespace game {

class TutorialColumnReader {
 public:
  template <class Info, class TriggerEnum, class Action, class ActionEnum>
  static Info Read(const std::vector<std::string>& data) {
    Info info;
    info.Name = ConfigCells::Cell(data, 0);
    info.Trigger = ConfigCells::ParseLenient<TriggerEnum>(ConfigCells::Cell(data, 1));
    info.TriggerValue = ConfigCells::Cell(data, 2);
    bool expectAction = true;
    bool open = false;
    Action current;
    for (size_t i = 3; i < data.size(); ++i) {
      const std::string& entry = data[i];
      if (entry.empty()) {
        if (open) info.Actions.push_back(std::move(current));
        open = false;
        expectAction = true;
      } else if (expectAction) {
        current = Action{ConfigCells::ParseLenient<ActionEnum>(entry), {}};
        open = true;
        expectAction = false;
      } else {
        current.Args.push_back(entry);
      }
    }
    if (open) info.Actions.push_back(std::move(current));
    return info;
  }
};

}  // namespace game
