/*
 * Runs HTTP transfers for a client on one worker thread around a libcurl multi handle. Send queues
 * a Transfer in _incoming and wakes the worker; Run configures it with Start, keeps it in _active
 * while curl works, and passes it to Finish, which classifies the outcome and hands the callback
 * to the dispatcher. _mutex guards _incoming, _inFlight and _stop, while _active is touched by the
 * worker alone and needs no lock. A cancelled transfer ends without its callback.
 */
#include "engine/Net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/Console.h"
#include "engine/Core/Files.h"
#include "engine/Core/MainThreadQueue.h"

namespace engine {

// Everything one request needs until it ends. Curl holds raw pointers into this object (request
// body, error buffer, callback data), so it lives on the heap and only its unique_ptr moves
// between the queues. It must be taken out of the multi handle before it is destroyed.
struct HttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  HttpRequest request;
  HttpResponse response;
  std::shared_ptr<HttpOperation> operation;
  Callback callback;
  size_t limit = 0;
  bool overLimit = false;
  bool inMulti = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The handle goes first because curl uses the header list without copying it.
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (headerList != nullptr) curl_slist_free_all(headerList);
  }
};

namespace {

// curl_global_init is meant to run once for the process, however many clients are created and from
// whichever threads.
std::once_flag gCurlInit;

// Guards gShared, both its creation and its replacement.
std::mutex gSharedMutex;
std::unique_ptr<HttpClient> gShared;

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<HttpClient::Transfer*>(user);
  size_t bytes = size * count;
  // Tested before appending, so the body never grows past the limit, even when the server declares
  // no length. The flag lets Finish tell this case from other write errors.
  if (transfer->response.body.size() + bytes > transfer->limit) {
    transfer->overLimit = true;
    return 0;  // ends the transfer with a write error
  }
  transfer->response.body.insert(transfer->response.body.end(), data, data + bytes);
  return bytes;
}

std::string Trim(std::string_view text) {
  size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(start, end - start + 1));
}

// Curl calls this once per header line, line ending included, and treats a return value other than
// the full byte count as an error. Lines without a colon, such as the blank one that ends the
// headers, are accepted and ignored.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<HttpClient::Transfer*>(user);
  size_t bytes = size * count;
  std::string_view line(data, bytes);
  if (line.starts_with("HTTP/")) {
    // A new answer (after a redirect or an interim 1xx): forget the last one's fields.
    transfer->response.headers.Clear();
    return bytes;
  }
  size_t colon = line.find(':');
  if (colon != std::string_view::npos && colon > 0) {
    // Splits at the first colon only, so a line "Time: 10:30" becomes the field Time with the
    // value 10:30.
    transfer->response.headers.Add(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
  return bytes;
}

int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<HttpClient::Transfer*>(user);
  // The total is 0 while the size is unknown. Negative counts are raised to 0 because the cast to
  // unsigned would turn them into huge numbers.
  transfer->operation->SetTransferred(static_cast<uint64_t>(std::max<curl_off_t>(downloaded, 0)),
                                      static_cast<uint64_t>(std::max<curl_off_t>(downloadTotal, 0)));
  // A nonzero return makes curl abort the transfer, so a cancel can take effect in the middle of a
  // download.
  return transfer->operation->IsCancelled() ? 1 : 0;
}

// Returns the text of the first bundle that can be read, trying the path curl was built with
// before the usual Linux locations, or an empty string when none can.
std::string SystemCaBundle() {
  std::vector<std::string> candidates;
  const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
  if (info != nullptr && info->cainfo != nullptr) candidates.emplace_back(info->cainfo);
  candidates.emplace_back("/etc/ssl/certs/ca-certificates.crt");
  candidates.emplace_back("/etc/pki/tls/certs/ca-bundle.crt");
  for (const std::string& path : candidates) {
    if (!Files::Exists(path)) continue;
    if (std::optional<std::string> text = Files::ReadText(path)) return *text;
  }
  return {};
}

}  // namespace

HttpClient::HttpClient() : HttpClient(HttpClientOptions::FromAppConfig(AppConfig::Current())) {}

// Prepares everything Run reads before starting the worker, so the thread sees complete options
// and a ready multi handle.
HttpClient::HttpClient(HttpClientOptions options) : _options(std::move(options)) {
  std::call_once(gCurlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  if (!_options.dispatcher)
    _options.dispatcher = [](std::function<void()> fn) { MainThreadQueue::Post(std::move(fn)); };
  // Curl takes 0 for either low-speed setting as switching the check off; a minimum of 1 keeps
  // stalled transfers from hanging for good.
  if (_options.lowSpeedTimeSeconds < 1) _options.lowSpeedTimeSeconds = 1;
  if (_options.lowSpeedBytesPerSecond < 1) _options.lowSpeedBytesPerSecond = 1;
  if (!_options.extraCaFile.empty()) {
    std::optional<std::string> extra = Files::ReadText(_options.extraCaFile);
    if (!extra) {
      Console::Warning("HTTPS client: the extra authority file " + _options.extraCaFile +
                       " cannot be read; only the system's authorities are trusted");
    } else {
      // The blob given to curl replaces its default authority file, so the system's authorities
      // are copied in ahead of the extra ones. The line breaks keep the last line of one file from
      // running into the first of the next. Without an extra file _caBundle stays empty and Start
      // leaves curl's default in place.
      _caBundle = SystemCaBundle();
      _caBundle += "\n";
      _caBundle += *extra;
      _caBundle += "\n";
    }
  }
  _multi = curl_multi_init();
  _worker = std::thread([this] { Run(); });
}

// The order matters: set the flag, wake the worker out of its poll, join it, and only then free
// the multi handle, which the worker uses until it returns. Requests still queued or running are
// cancelled by Run on its way out.
HttpClient::~HttpClient() {
  {
    std::lock_guard lock(_mutex);
    _stop = true;
  }
  curl_multi_wakeup(static_cast<CURLM*>(_multi));
  if (_worker.joinable()) _worker.join();
  curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

std::string HttpClient::Redact(std::string_view text) const {
  return _options.redactor ? _options.redactor(text) : AppConfig::RedactUrlQuery(text);
}

// Callable from any thread: the shared state is touched under the lock and the curl work is left
// to the worker. The returned operation is the caller's handle for progress and cancelling.
std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request, Callback onComplete) {
  auto transfer = std::make_unique<Transfer>();
  transfer->operation = std::make_shared<HttpOperation>();
  // Taken before the request is moved away. The response carries this redacted form of the
  // requested address, and a redirect does not change it.
  transfer->response.url = Redact(request.url);
  // A request limit of 0 means the client's own limit.
  transfer->limit = request.maxBodyBytes > 0 ? request.maxBodyBytes : _options.maxBodyBytes;
  transfer->request = std::move(request);
  transfer->callback = std::move(onComplete);
  // Copied out first, because transfer is empty after the push and the worker may finish it before
  // this method returns.
  std::shared_ptr<HttpOperation> operation = transfer->operation;
  {
    std::lock_guard lock(_mutex);
    _incoming.push_back(std::move(transfer));
    ++_inFlight;
  }
  curl_multi_wakeup(static_cast<CURLM*>(_multi));
  return operation;
}

std::shared_ptr<HttpOperation> HttpClient::Get(std::string url, Callback onComplete) {
  return Send(HttpRequest::Get(std::move(url)), std::move(onComplete));
}

std::shared_ptr<HttpOperation> HttpClient::Post(std::string url, std::vector<uint8_t> body,
                                                HttpHeaders headers, Callback onComplete) {
  HttpRequest request = HttpRequest::Post(std::move(url), std::move(body), "");
  for (const auto& [name, value] : headers.Fields()) request.headers.Add(name, value);
  return Send(std::move(request), std::move(onComplete));
}

// Counts queued and running requests. A request leaves the count before its callback runs, so 0
// does not mean that all callbacks have been delivered.
size_t HttpClient::InFlight() const {
  std::lock_guard lock(_mutex);
  return _inFlight;
}

// Applies the request and the client options to a new easy handle without starting any traffic. If
// curl cannot create one, easy stays null, which Run checks for.
void HttpClient::Start(Transfer& transfer) {
  CURL* easy = curl_easy_init();
  transfer.easy = easy;
  if (easy == nullptr) return;
  const HttpRequest& request = transfer.request;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
  // Keeps curl from using signals for timeouts, which is unsuitable in a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  bool secure = request.url.starts_with("https://") || request.url.starts_with("HTTPS://");
  // A request that begins as https may be redirected only to https, so a server cannot move it to
  // an unencrypted connection.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, _options.userAgent.c_str());
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");

  // Certificates are checked the normal way, always.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  // The certificate must also match the host name, not merely come from a known authority.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!_caBundle.empty()) {
    // NOCOPY means curl keeps the pointer, so _caBundle must not change while transfers exist; it
    // is written only in the constructor, before the worker starts.
    curl_blob blob{const_cast<char*>(_caBundle.data()), _caBundle.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
  }

  // At least 1 ms, since 0 would mean curl's own default timeout. A setting of 0.25 seconds
  // becomes 250.
  long connectMs = static_cast<long>(std::lround(std::max(0.001, _options.connectTimeoutSeconds) * 1000.0));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
  // Ends a transfer that stays below this speed for the whole period, so a slow but moving
  // download can go on while a stalled one fails.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, _options.lowSpeedBytesPerSecond);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, _options.lowSpeedTimeSeconds);
  // Without a positive value there is no limit on the total time; the connect and low-speed limits
  // still apply.
  if (request.timeoutSeconds > 0) {
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(std::lround(request.timeoutSeconds * 1000.0)));
  }
  // Refuses a body whose declared size is already too large before it is downloaded; OnBody covers
  // the ones that declare nothing.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.limit));

  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
  // Curl leaves the progress function uncalled unless this is turned off, and both progress and
  // mid-transfer cancelling depend on it.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);

  if (request.method == "GET") {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else if (request.method == "HEAD") {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else {
    if (request.method == "POST") {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
    } else {
      // Other methods, such as PUT or DELETE, send their name as given and carry a body only when
      // there is one.
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    if (request.method == "POST" || !request.body.empty()) {
      static const char kEmpty[] = "";
      // The explicit size lets the body contain zero bytes. Curl does not copy the data, so it
      // must stay in the Transfer until the end. An empty vector may have a null data pointer,
      // which curl would take as a request to read the body through a callback, hence kEmpty.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                       request.body.empty() ? kEmpty : reinterpret_cast<const char*>(request.body.data()));
    }
  }
  for (const auto& [name, value] : request.headers.Fields()) {
    // Curl sends "Name;" as a header with an empty value, while "Name:" with nothing after it
    // would remove the header.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    transfer.headerList = curl_slist_append(transfer.headerList, line.c_str());
  }
  // Removes the Expect header curl may add to larger uploads, which would make it wait for an
  // interim answer before sending the body.
  transfer.headerList = curl_slist_append(transfer.headerList, "Expect:");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);
}

// The worker's loop: take new requests, drop cancelled ones, let curl move data, finish completed
// transfers, then sleep until something happens. Each transfer leaves _inFlight exactly once: here
// when cancelled, in Finish otherwise, or by the reset at shutdown.
void HttpClient::Run() {
  CURLM* multi = static_cast<CURLM*>(_multi);
  while (true) {
    std::deque<std::unique_ptr<Transfer>> fresh;
    {
      std::lock_guard lock(_mutex);
      if (_stop) break;
      // Takes the whole queue in one swap, so Send is not blocked while the handles are set up.
      fresh.swap(_incoming);
    }
    for (auto& transfer : fresh) {
      if (transfer->operation->IsCancelled()) {
        std::lock_guard lock(_mutex);
        --_inFlight;
        continue;
      }
      Start(*transfer);
      if (transfer->easy == nullptr || curl_multi_add_handle(multi, transfer->easy) != CURLM_OK) {
        // Goes through Finish so that a request that could not start still reports an error to its
        // callback.
        Finish(std::move(transfer), CURLE_FAILED_INIT);
        continue;
      }
      transfer->inMulti = true;
      _active.push_back(std::move(transfer));
    }
    // Cancelled transfers end here, without a callback.
    for (auto it = _active.begin(); it != _active.end();) {
      if ((*it)->operation->IsCancelled()) {
        // Must come before the erase, which destroys the Transfer and with it the easy handle.
        curl_multi_remove_handle(multi, (*it)->easy);
        it = _active.erase(it);
        std::lock_guard lock(_mutex);
        --_inFlight;
      } else {
        ++it;
      }
    }
    int running = 0;
    // Does not block; it does whatever work is ready on all transfers, calling OnBody, OnHeader
    // and OnProgress on this thread.
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      // Copied out now because the message is no longer valid once the handle is removed from the
      // multi handle.
      CURL* easy = message->easy_handle;
      CURLcode code = message->data.result;
      auto it = std::find_if(_active.begin(), _active.end(), [&](const auto& t) { return t->easy == easy; });
      if (it == _active.end()) continue;
      // Ownership moves out first, so the erase drops an empty pointer and the transfer lives on
      // for Finish.
      std::unique_ptr<Transfer> transfer = std::move(*it);
      _active.erase(it);
      curl_multi_remove_handle(multi, easy);
      transfer->inMulti = false;
      Finish(std::move(transfer), code);
    }
    // Wakes on socket activity, on Send/destruction (curl_multi_wakeup), or
    // after a tenth of a second to look at cancellations.
    curl_multi_poll(multi, nullptr, 0, 100, nullptr);
  }
  // Shutdown: running transfers are detached from curl and cancelled, then those never started,
  // all without callbacks.
  for (auto& transfer : _active) {
    curl_multi_remove_handle(multi, transfer->easy);
    transfer->operation->Cancel();
  }
  _active.clear();
  std::lock_guard lock(_mutex);
  for (auto& transfer : _incoming) transfer->operation->Cancel();
  _incoming.clear();
  _inFlight = 0;
}

// Turns curl's result into a response and sends it to the dispatcher. It runs on the worker and
// owns the transfer, which is freed on every path out.
void HttpClient::Finish(std::unique_ptr<Transfer> transfer, int curlCode) {
  HttpResponse& response = transfer->response;
  CURLcode code = static_cast<CURLcode>(curlCode);
  if (transfer->easy != nullptr) {
    long status = 0;
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = status;
  }
  bool cancelled = transfer->operation->IsCancelled();
  // Tested first because a body stopped by OnBody arrives as an ordinary write error, which would
  // hide the real cause. The partial body is dropped.
  if (transfer->overLimit || code == CURLE_FILESIZE_EXCEEDED) {
    response.error = HttpErrorKind::DataProcessing;
    response.errorMessage =
        "response body larger than the limit of " + std::to_string(transfer->limit) + " bytes";
    response.body.clear();
  } else if (code == CURLE_OK) {
    // The exchange itself worked, so a 404 is reported as a protocol error with its status,
    // headers and body kept.
    if (response.status >= 400) {
      response.error = HttpErrorKind::Protocol;
      response.errorMessage = "HTTP status " + std::to_string(response.status);
    }
  } else {
    bool dataError = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING ||
                     code == CURLE_FILESIZE_EXCEEDED || code == CURLE_PARTIAL_FILE;
    response.error = dataError ? HttpErrorKind::DataProcessing : HttpErrorKind::Connection;
    // The buffer holds the more specific text but may be empty, in which case curl's general
    // description of the code is used.
    std::string detail = transfer->errorBuffer[0] != '\0' ? std::string(transfer->errorBuffer)
                                                          : std::string(curl_easy_strerror(code));
    // Curl's text can include parts of the address, so it is redacted like the response's url.
    response.errorMessage = Redact(Trim(detail));
  }
  if (code == CURLE_OK && response.status > 0) {
    uint64_t size = response.body.size();
    // Sets both numbers to the final body size, so progress ends complete even if the total was
    // never known.
    transfer->operation->SetTransferred(size, size);
  }
  {
    std::lock_guard lock(_mutex);
    --_inFlight;
  }
  // Returning here destroys the transfer and its callback without calling it.
  if (cancelled) return;
  // The function handed to the dispatcher must be copyable, so the response is shared rather than
  // captured directly, which also avoids copying the body.
  auto shared = std::make_shared<HttpResponse>(std::move(response));
  // The operation and the callback are taken out before the reset below destroys the transfer that
  // holds them.
  std::shared_ptr<HttpOperation> operation = transfer->operation;
  Callback callback = std::move(transfer->callback);
  transfer.reset();  // frees the curl handle on the worker
  _options.dispatcher([operation, callback = std::move(callback), shared]() {
    if (!operation->MarkDone()) return;  // cancelled while waiting in the queue
    if (callback) callback(std::move(*shared));
  });
}

// Creates the client on first use, with options from the current AppConfig. The reference is valid
// until ResetShared, so it should not be kept across one.
HttpClient& HttpClient::Shared() {
  std::lock_guard lock(gSharedMutex);
  if (!gShared) gShared = std::make_unique<HttpClient>();
  return *gShared;
}

void HttpClient::ResetShared() {
  // Declared outside the locked block so that the old client is destroyed after the lock is
  // released. Its destructor waits for the worker, and doing that under the lock would hold up
  // other callers of Shared.
  std::unique_ptr<HttpClient> old;
  {
    std::lock_guard lock(gSharedMutex);
    old = std::move(gShared);
  }
}

}  // namespace engine
