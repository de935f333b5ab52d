#pragma once
// One scheduled local notification: its explicit id, the channel it goes
// on, its texts, when it fires and its two icons.
#include <string>

#include "engine/Core/DateTime.h"

namespace engine {

struct LocalNotification {
  int id = 0;
  std::string channel;
  std::string title;
  std::string text;
  DateTime fireTime;
  std::string smallIcon;
  std::string largeIcon;
};

}  // namespace engine
