#pragma once
// A download of the configuration parts, as the authorization state holds
// it: it subscribes to COMPLETE(success) and unsubscribes when it is
// disposed, and may read the texts received per part.
#include <string>

#include "Main/Core/Callback.h"

namespace game {

class IDownloadConfigAction {
 public:
  virtual ~IDownloadConfigAction() = default;

  virtual void SubscribeComplete(const Callback<bool>& callback) = 0;
  virtual void UnsubscribeComplete(const Callback<bool>& callback) = 0;
  // The texts received per part; empty until received.
  virtual const std::string& JsonGeneralData() const = 0;
  virtual const std::string& JsonAds() const = 0;
  virtual const std::string& JsonInternal() const = 0;
  virtual const std::string& JsonDDA() const = 0;
};

}  // namespace game
