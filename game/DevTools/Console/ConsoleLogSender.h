#pragma once
// Uploads one saved log file to the testers' cloud file store: a POST of the
// file's bytes to "https://" + LogUploadHost + "/2/files/upload" with the
// bearer token LogUploadToken (both app configuration; the token is a secret,
// never logged) and the target "/Logs/<file name>". The server's certificate
// is checked as for every request of the game. One upload per sender at a
// time; UPLOAD_RESPONSE (on the main thread) carries the answer and the
// file name.
//
//   auto sender = std::make_shared<ConsoleLogSender>();
//   sender->SetFileName("01-02-26_10-00-00.txt");
//   sender->SetFilePath(path);
//   sender->UPLOAD_RESPONSE.Add([](const ConsoleLogSender::Result& r, const std::string& name) { ... });
//   sender->UploadFile();
#include <memory>
#include <string>

#include "Main/Core/Event.h"
#include "engine/Net/HttpClient.h"

namespace game::DevTools {

class ConsoleLogSender : public std::enable_shared_from_this<ConsoleLogSender> {
 public:
  // Empty error: uploaded.
  struct Result {
    std::string error;
    bool Ok() const { return error.empty(); }
  };

  // The shared client of the game, unless tests give one.
  explicit ConsoleLogSender(engine::HttpClient* client = nullptr);

  void SetFileName(std::string name);
  void SetFilePath(std::string path);
  const std::string& FileName() const { return _fileName; }
  bool CanSend() const { return _canSend; }

  // Reads the file and sends it. Without a host or token, an unreadable
  // file, or while an upload runs, the answer is an error at once.
  void UploadFile();

  Event<const Result&, const std::string&> UPLOAD_RESPONSE;

 private:
  void Complete(const Result& result);

  engine::HttpClient* _client;
  std::string _fileName;
  std::string _fullFilePath;
  bool _canSend = true;
};

}  // namespace game::DevTools
