#pragma once
// A notification channel as the platform registers it.
#include <string>

namespace engine {

struct NotificationChannelInfo {
  // The platform's default importance.
  static constexpr int kDefaultImportance = 3;

  std::string id;
  std::string name;
  std::string description;
  int importance = kDefaultImportance;
};

}  // namespace engine
