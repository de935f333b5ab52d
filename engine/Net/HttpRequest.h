#pragma once
// One request for the HTTPS client.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Net/HttpHeaders.h"

namespace engine {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  HttpHeaders headers;
  std::vector<uint8_t> body;
  // Limit on the whole request in seconds; 0 leaves only the client's
  // connect time-out and low-speed limit (a slow healthy download goes on).
  double timeoutSeconds = 0;
  // Largest body accepted; 0 means the client's limit. A larger body fails
  // the request with a data-processing error.
  size_t maxBodyBytes = 0;

  static HttpRequest Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
  }
  static HttpRequest Post(std::string url, std::vector<uint8_t> body, std::string contentType) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(body);
    if (!contentType.empty()) request.headers.Set("Content-Type", std::move(contentType));
    return request;
  }
  static HttpRequest Post(std::string url, std::string_view text, std::string contentType) {
    return Post(std::move(url), std::vector<uint8_t>(text.begin(), text.end()), std::move(contentType));
  }
};

}  // namespace engine
