#pragma once
// Where the design spreadsheet is read from: the spreadsheet service's
// address, the workbook id and its API key, all from the app configuration.
#include <string>

namespace engine {
class HttpClient;
}

namespace game {

struct SpreadsheetSettings {
  engine::HttpClient* client = nullptr;  // null: the shared client
  std::string baseAddress;               // scheme + host; empty: no service
  std::string spreadsheetId;
  std::string apiKey;  // a secret: never logged

  static SpreadsheetSettings FromAppConfig();
};

}  // namespace game
