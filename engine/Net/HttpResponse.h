#pragma once
// The outcome of one request, handed to its callback on the main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Core/EnumNames.h"
#include "engine/Net/HttpErrorKind.h"
#include "engine/Net/HttpHeaders.h"

namespace engine {

struct HttpResponse {
  long status = 0;  // 0 when no answer arrived
  HttpHeaders headers;
  std::vector<uint8_t> body;
  HttpErrorKind error = HttpErrorKind::None;
  std::string errorMessage;  // free of secrets
  std::string url;           // the request's address with credentials redacted

  bool Ok() const { return error == HttpErrorKind::None; }
  std::string Text() const { return std::string(body.begin(), body.end()); }
  // "Connection error: ... (https://host/path?key=***)"; safe to log.
  std::string Describe() const {
    if (Ok()) return "HTTP " + std::to_string(status) + " (" + url + ")";
    return EnumName(error) + " error: " + errorMessage + " (" + url + ")";
  }
};

}  // namespace engine
