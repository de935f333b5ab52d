/*
 * Sends one saved log file over HTTP and reports each outcome through UPLOAD_RESPONSE. UploadFile
 * checks the configuration and reads the file before it marks the sender busy, so an early error
 * leaves it ready for another try. Once the request is posted, only Complete makes it ready again.
 */
#include "DevTools/Console/ConsoleLogSender.h"

#include <nlohmann/json.hpp>

#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/Files.h"

namespace game::DevTools {

namespace {
constexpr const char* kUploadPath = "/2/files/upload";
}

ConsoleLogSender::ConsoleLogSender(engine::HttpClient* client) : _client(client) {}

// Ignored while an upload runs, because Complete reports _fileName and must name the file that was
// sent.
void ConsoleLogSender::SetFileName(std::string name) {
  if (_canSend) _fileName = std::move(name);
}

void ConsoleLogSender::SetFilePath(std::string path) {
  if (_canSend) _fullFilePath = std::move(path);
}

void ConsoleLogSender::UploadFile() {
  if (!_canSend) {
    UPLOAD_RESPONSE.Invoke(Result{"An upload is already running"}, _fileName);
    return;
  }
  const engine::AppConfig& config = engine::AppConfig::Current();
  const std::string host = config.GetString(engine::AppConfig::kLogUploadHost);
  const std::string token = config.GetString(engine::AppConfig::kLogUploadToken);
  if (host.empty() || token.empty()) {
    UPLOAD_RESPONSE.Invoke(Result{"No upload host or token in the app configuration"}, _fileName);
    return;
  }
  std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadBytes(_fullFilePath);
  if (!bytes) {
    UPLOAD_RESPONSE.Invoke(Result{"Cannot read the log file"}, _fileName);
    return;
  }
  // The target, in the order the file store documents its fields.
  const std::string target = "{\"path\":" + nlohmann::json("/Logs/" + _fileName).dump() +
                             ",\"mode\":\"add\",\"autorename\":true,\"mute\":false,\"strict_conflict\":false}";
  engine::HttpHeaders headers;
  headers.Set("Authorization", "Bearer " + token);
  headers.Set("Dropbox-API-Arg", target);
  headers.Set("Content-Type", "application/octet-stream");
  engine::HttpClient& client = _client != nullptr ? *_client : engine::HttpClient::Shared();
  _canSend = false;
  // The request can outlive the sender, so the callback holds a weak reference and drops the
  // answer when the sender is gone. The sender must be owned by a shared_ptr, or this reference is
  // empty from the start.
  std::weak_ptr<ConsoleLogSender> self = weak_from_this();
  client.Post("https://" + host + kUploadPath, std::move(*bytes), std::move(headers),
              [self](engine::HttpResponse response) {
                std::shared_ptr<ConsoleLogSender> sender = self.lock();
                if (sender == nullptr) return;
                Result result;
                if (!response.Ok()) result.error = response.errorMessage;
                sender->Complete(result);
              });
}

void ConsoleLogSender::Complete(const Result& result) {
  // Ready before the listeners run, so one of them can start the next upload from its handler.
  _canSend = true;
  UPLOAD_RESPONSE.Invoke(result, _fileName);
}

}  // namespace game::DevTools
