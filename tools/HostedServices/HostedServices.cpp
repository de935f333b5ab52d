/*
 * Answers the game's online requests from content prepared in memory, files on disk and a mounted
 * database server, all on one TLS listener. Start loads the content, registers the database's
 * routes and then its own, binds the port and runs the accept loop on a thread; Stop ends that
 * thread before the server is destroyed. A request meets PreRoute first, which may answer it at
 * once; otherwise a route builds an Answer and Reply applies body faults, sends it and logs it.
 * The prepared bodies are written before the listener runs and only read by the handlers, so they
 * need no lock, while the fault list may change at run time and is guarded by _faultsMutex.
 */
#include "HostedServices/HostedServices.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>

#include "DatabaseServer/DatabaseServer.h"
#include "HostedServices/HttpDate.h"
#include "HostedServices/ServedFolder.h"
#include "engine/Cloud/SignedToken.h"
#include "engine/Device/Device.h"
#include "engine/Render/ImageCodec.h"
#include "engine/Render/PixelBuffer.h"
#include "engine/Zip/ZipWriter.h"

namespace tools {

namespace {

// Each part needs its Config/<part>.json, or LoadContent fails and the server does not start.
constexpr std::array<std::string_view, 3> kParts = {"generaldata", "adsdata", "dda"};
constexpr std::string_view kBundlesPrefix = "AddressableAssets/Android/";
constexpr std::string_view kAvatarsFolder = "avatars";

// Nothing means the file could not be opened; an empty file gives an empty text instead.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The callers pass fixed texts here; details about a refused path or token go to the log and not
// to the client.
std::string ErrorBody(std::string_view reason) {
  return nlohmann::json{{"error", reason}}.dump();
}

// The closing slash is part of the test, so "/database" or a bare "/db" counts as an ordinary path
// with the small body limit.
bool IsDatabasePath(const std::string& path) {
  return path.starts_with("/auth/") || path.starts_with("/db/");
}

// Decides whether a storage segment is a bundle version: "12" passes, "1.2" and an empty text do
// not.
bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A request path fit for a log line: control characters and anything
// beyond plain ASCII become '?', and a very long one is cut.
std::string LoggedPath(const std::string& path) {
  std::string out;
  // Bytes from 0x80 up fail this test whether char is signed or not, and a line break becomes '?',
  // so a path cannot spread over two log lines.
  for (char c : path.substr(0, 300)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  if (path.size() > 300) out += "...";
  return out;
}

std::string PlaceholderPicture() {
  engine::PixelBuffer pixels(64, 64, engine::Rgba8{120, 144, 168, 255});
  for (int y = 16; y < 48; ++y) {
    for (int x = 16; x < 48; ++x) pixels.Set(x, y, engine::Rgba8{236, 240, 244, 255});
  }
  std::vector<uint8_t> png = engine::ImageCodec::EncodePng(pixels);
  return std::string(png.begin(), png.end());
}

}  // namespace

// _guard reads _options.listener, not the moved-from parameter; this relies on _options being
// declared before _guard in the class. The database gets its options here but no port of its own,
// since Start mounts it on the shared server.
HostedServices::HostedServices(Options options) : _options(std::move(options)), _guard(_options.listener) {
  if (_options.appVersion.empty()) _options.appVersion = engine::Device::AppVersion();
  _faults = _options.faults;
  DatabaseServer::Options database;
  database.certificateFile = _options.certificateFile;
  database.keyFile = _options.keyFile;
  database.folder = _options.folder;
  database.signingSecret = _options.signingSecret;
  database.log = [this](const std::string& line) { Log(line); };
  _database = std::make_unique<DatabaseServer>(std::move(database));
}

// Destroying a thread that is still joinable would end the process, so the listener is stopped
// first.
HostedServices::~HostedServices() {
  Stop();
}

// Handlers call this from the listener's worker threads, so a log function given in the options
// must bear calls from several threads.
void HostedServices::Log(const std::string& line) const {
  if (_options.log) {
    _options.log(line);
  } else {
    std::cout << line << std::endl;
  }
}

// An IPv6 address needs brackets to keep its colons apart from the port: "::1" with port 8443
// gives "[::1]:8443". The port is known only after a successful Start.
std::string HostedServices::Host() const {
  std::string host = _options.bind.find(':') != std::string::npos ? "[" + _options.bind + "]" : _options.bind;
  return host + ":" + std::to_string(_port);
}

std::string HostedServices::Url() const {
  return "https://" + Host();
}

void HostedServices::SetFaults(std::vector<HostedFault> faults) {
  std::lock_guard lock(_faultsMutex);
  _faults = std::move(faults);
}

// The first fault whose path is a prefix wins, so a narrow one must stand before a wider one:
// "/time" also matches "/times". A copy is returned because SetFaults may replace the list once
// the lock is released.
std::optional<HostedFault> HostedServices::FaultFor(const std::string& path) const {
  std::lock_guard lock(_faultsMutex);
  for (const HostedFault& fault : _faults) {
    if (path.starts_with(fault.path)) return fault;
  }
  return std::nullopt;
}

// Tests whether a fixed time is present, not its value, so a fixed time of 0 is honoured.
std::string HostedServices::DateText() const {
  return HttpDate::Format(_options.fixedTime ? *_options.fixedTime : HttpDate::Now());
}

// Runs before the server exists, so faulty content is reported without taking the port. It stops
// at the first problem.
bool HostedServices::LoadContent(std::string* error) {
  auto fail = [&](std::string reason) {
    if (error != nullptr) *error = std::move(reason);
    return false;
  };
  const std::filesystem::path content = _options.contentFolder;
  std::optional<std::string> folders = ReadText(content / "RemoteConfig.json");
  // With exceptions off, malformed JSON gives a discarded value, which then fails the object test
  // below instead of throwing.
  nlohmann::json folderJson = nlohmann::json::parse(folders.value_or(""), nullptr, false);
  // The object test must come first, since value() throws on other types. The null default makes a
  // missing key fail is_string().
  if (!folderJson.is_object() || !folderJson.value("ReleaseFolder", nlohmann::json()).is_string() ||
      !folderJson.value("DifficultyFolder", nlohmann::json()).is_string())
    return fail("RemoteConfig.json of " + content.string() +
                " is not an object with the texts ReleaseFolder and DifficultyFolder");
  _releaseFolder = folderJson["ReleaseFolder"].get<std::string>();
  _ddaFolder = folderJson["DifficultyFolder"].get<std::string>();
  // Both names become segments of storage paths, and Storage refuses segments that are not plain,
  // so such a folder could never be fetched.
  if (!ServedFolder::IsSafeSegment(_releaseFolder) || !ServedFolder::IsSafeSegment(_ddaFolder))
    return fail("a folder of RemoteConfig.json is not a plain name");

  std::string versionKey = "v_";
  // Dots become underscores: version "1.0.12" gives the key "v_1_0_12".
  for (char c : _options.appVersion) versionKey += c == '.' ? '_' : c;
  _remoteConfigBody =
      nlohmann::json{{versionKey, _releaseFolder}, {std::string(kDDAConfigName), _ddaFolder}}.dump();

  std::optional<std::string> versions = ReadText(content / "Versions.json");
  nlohmann::json cell = nlohmann::json::parse(versions.value_or(""), nullptr, false);
  if (!cell.is_object()) return fail("Versions.json of " + content.string() + " is not a JSON object");
  // The cell's object is dumped to text and placed as a string in a grid of one row and one
  // column, so a client parses twice: first the reply, then the cell.
  _versionCellBody = nlohmann::json{{"range", std::string(kVersionsRange)},
                                    {"majorDimension", "ROWS"},
                                    {"values", nlohmann::json::array({nlohmann::json::array({cell.dump()})})}}
                         .dump();

  // Start may run again after Stop; clearing drops archives filed under folder names that have
  // since changed.
  _archives.clear();
  for (std::string_view part : kParts) {
    std::string name = std::string(part) + ".json";
    std::optional<std::string> text = ReadText(content / "Config" / name);
    if (!text) return fail("no " + (content / "Config" / name).string());
    engine::ZipWriter zip;
    zip.Add(name, *text);
    std::string reason;
    std::optional<std::vector<uint8_t>> bytes = zip.Finish(&reason);
    if (!bytes) return fail("the " + std::string(part) + " archive cannot be made: " + reason);
    // With release folder "r1" and difficulty folder "d1" the keys are "r1/generaldata",
    // "r1/adsdata" and "d1/dda", the form Storage looks up.
    const std::string& folder = part == "dda" ? _ddaFolder : _releaseFolder;
    _archives[folder + "/" + std::string(part)] = std::string(bytes->begin(), bytes->end());
  }
  _placeholderPicture = PlaceholderPicture();
  return true;
}

bool HostedServices::Start(std::string* error) {
  auto fail = [&](std::string reason) {
    if (error != nullptr) *error = std::move(reason);
    return false;
  };
  // A second Start while the thread exists changes nothing and reports success.
  if (_thread.joinable()) return true;
  if (!LoadContent(error)) return false;
  _server = std::make_unique<httplib::SSLServer>(_options.certificateFile.c_str(), _options.keyFile.c_str());
  if (!_server->is_valid()) return fail("the server certificate or key is not accepted");
  // The largest body is a database value.
  _server->set_payload_max_length(DatabaseServer::Options().maxValueBytes + 1);
  _guard.Apply(*_server, [this](const httplib::Request& request, httplib::Response& response) {
    return PreRoute(request, response);
  });
  // Mount gets `error` itself, so its failure is returned as it is. It comes before Route because
  // the library tries handlers in order of registration: a database GET route wins over the broad
  // "/<id>/picture" pattern.
  if (!_database->Mount(*_server, error)) return false;
  Route();
  // The two bind calls report differently, one with a port number and one with a bool; both are
  // brought to a port that is positive only on success.
  if (_options.port == 0) {
    _port = _server->bind_to_any_port(_options.bind);
  } else {
    _port = _server->bind_to_port(_options.bind, _options.port) ? _options.port : -1;
  }
  if (_port > 0) _guard.Listening();
  if (_port <= 0) {
    return fail("cannot listen on " + _options.bind +
                (_options.port ? ":" + std::to_string(_options.port) : std::string()));
  }
  // Binding was done on the caller's thread so that Start could return its failure; only the
  // accept loop runs here.
  _thread = std::thread([this] { _server->listen_after_bind(); });
  // The socket listens already; wait until the accept loop runs so that
  // Stop() cannot miss it.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!_server->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  return true;
}

// The join must precede the reset, since the thread and its handlers still use the server. Calling
// this twice or after a failed Start does no harm, and the database object stays alive for
// Database().
void HostedServices::Stop() {
  if (_thread.joinable()) {
    _server->stop();
    _thread.join();
  }
  _server.reset();
}

bool HostedServices::IsRunning() const {
  return _server && _server->is_running();
}

// The limit is inclusive: an announced length of 16384 goes on, 16385 gets 413. Database paths
// skip this test and are held only by the server's payload limit.
bool HostedServices::PreRoute(const httplib::Request& request, httplib::Response& response) const {
  // Before the body is read: its announced length (or a chunked body of
  // unknown length) decides.
  if (!IsDatabasePath(request.path) &&
      (request.has_header("Transfer-Encoding") ||
       std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10) > kMaxOtherBodyBytes)) {
    Reply(request, response, {413, ErrorBody("the request body is too large"), "application/json", ""});
    return true;
  }
  std::optional<HostedFault> fault = FaultFor(request.path);
  // Only faults with a status are answered here. Truncation and corruption wait for Reply, and a
  // false date for the post-routing handler.
  if (!fault || fault->status == 0) return false;
  Reply(request, response, {fault->status, "scripted fault", "text/plain", "scripted fault"});
  return true;
}

void HostedServices::Route() {
  // The library calls this for error answers as well as routed ones, so they carry the same clock
  // or scripted date.
  _server->set_post_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    std::optional<HostedFault> fault = FaultFor(request.path);
    response.set_header("Date", fault && fault->date ? *fault->date : DateText());
  });
  // The group also takes slashes, so one route receives the whole storage path and Storage splits
  // it.
  const std::string bucket = "/" + std::string(kBucket) + "/(.*)";
  _server->Get(bucket, [this](const httplib::Request& request, httplib::Response& response) {
    Reply(request, response, Storage(request, request.matches[1].str()));
  });
  _server->Get("/remote-config", [this](const httplib::Request& request, httplib::Response& response) {
    Reply(request, response, RemoteConfig(request));
  });
  _server->Get(R"(/v4/spreadsheets/([^/]+)/values/([^/]+))",
               [this](const httplib::Request& request, httplib::Response& response) {
                 Reply(request, response, VersionCell(request, request.matches[1].str(), request.matches[2].str()));
               });
  // The content type is emptied on purpose: an Answer defaults to JSON, and Reply would then set
  // content on a reply that has no body.
  _server->Get("/time", [this](const httplib::Request& request, httplib::Response& response) {
    Reply(request, response, {204, "", "", ""});
  });
  _server->Get(R"(/([^/]+)/picture)", [this](const httplib::Request& request, httplib::Response& response) {
    Reply(request, response, Picture(request, request.matches[1].str()));
  });
  _server->set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
    // Unknown paths, bodies over the limit and the like get a JSON reason
    // too; the answers of the routes have theirs (and their log line).
    if (!response.body.empty() || response.status == 204) return;
    std::string reason = response.status == 413 ? "the request body is too large" : "no such resource";
    response.set_content(ErrorBody(reason), "application/json");
    Log(request.method + " " + LoggedPath(request.path) + " -> " + std::to_string(response.status));
  });
}

// Takes the answer by value because faults alter its body, while the prepared bodies must stay
// whole for later requests.
void HostedServices::Reply(const httplib::Request& request, httplib::Response& response, Answer answer) const {
  std::optional<HostedFault> fault = FaultFor(request.path);
  if (fault && fault->status == 0 && !answer.body.empty() && answer.status == 200) {
    // Truncation comes first, so the flipped byte lies in what is left: a body of 9 bytes is cut
    // to 4, then the byte at index 2 changes.
    if (fault->truncate) answer.body.resize(answer.body.size() / 2);
    if (fault->corrupt) answer.body[answer.body.size() / 2] ^= 0x5a;
    if (fault->truncate || fault->corrupt) answer.note = "scripted fault";
  }
  response.status = answer.status;
  if (!answer.body.empty() || !answer.contentType.empty()) response.set_content(answer.body, answer.contentType);
  std::string line = request.method + " " + LoggedPath(request.path) + " -> " + std::to_string(answer.status);
  if (!answer.note.empty()) line += " (" + answer.note + ")";
  Log(line);
}

// The client sees the same 404 as for a missing resource; the true reason is only logged, ahead of
// the request line that Reply adds.
HostedServices::Answer HostedServices::Refuse(const httplib::Request& request, const std::string& reason) const {
  Log("Refused " + LoggedPath(request.path) + ": " + reason);
  return {404, ErrorBody("no such resource"), "application/json", ""};
}

HostedServices::Answer HostedServices::Storage(const httplib::Request& request, const std::string& rest) {
  std::vector<std::string> segments = ServedFolder::Split(rest);
  // Every segment is checked before any is compared or joined to a folder, so the branches below
  // work on plain names alone.
  for (const std::string& segment : segments) {
    if (!ServedFolder::IsSafeSegment(segment))
      return Refuse(request, "a path segment that is not a plain name");
  }
  const std::filesystem::path content = _options.contentFolder;
  std::string reason;
  // jsons/<folder>/<part>.zip
  if (segments.size() == 3 && segments[0] == "jsons" && segments[2].ends_with(".zip")) {
    // Drops the four characters of ".zip": "jsons/d1/dda.zip" looks up "d1/dda".
    std::string part = segments[2].substr(0, segments[2].size() - 4);
    auto it = _archives.find(segments[1] + "/" + part);
    if (it == _archives.end()) return {404, ErrorBody("no such archive"), "application/json", ""};
    return {200, it->second, "application/zip", ""};
  }
  // The closing slash is cut before splitting, leaving the two folder names. The size test must
  // precede std::equal, which reads as many segments as the prefix has.
  const std::vector<std::string> prefix = ServedFolder::Split(kBundlesPrefix.substr(0, kBundlesPrefix.size() - 1));
  if (segments.size() == 4 && std::equal(prefix.begin(), prefix.end(), segments.begin())) {
    std::optional<std::string> bytes;
    if (segments[2] == kAvatarsFolder) {
      if (!segments[3].ends_with(".png")) return {404, ErrorBody("no such avatar"), "application/json", ""};
      // Only the file name is passed on, as the folder on disk is spelled differently from the
      // URL. Bundles keep the version too: ".../12/a.bundle" is read from Bundles/12/a.bundle.
      bytes = ServedFolder(content / "Avatars").Read(std::span(segments).subspan(3), &reason);
    } else if (IsDigits(segments[2])) {
      bytes = ServedFolder(content / "Bundles").Read(std::span(segments).subspan(2), &reason);
    } else {
      return {404, ErrorBody("no such resource"), "application/json", ""};
    }
    if (!bytes) {
      // Depends on the exact reason text from ServedFolder::Read; if that wording changes,
      // ordinary missing files will be logged as refusals.
      if (reason == "no such file") return {404, ErrorBody("no such resource"), "application/json", ""};
      return Refuse(request, reason);
    }
    bool picture = segments[2] == kAvatarsFolder;
    return {200, std::move(*bytes), picture ? "image/png" : "application/octet-stream", ""};
  }
  return {404, ErrorBody("no such resource"), "application/json", ""};
}

HostedServices::Answer HostedServices::RemoteConfig(const httplib::Request& request) const {
  // An empty key in the options turns the check off. The note for the log says that the key failed
  // without repeating it.
  if (!_options.remoteConfigApiKey.empty() &&
      request.get_header_value("X-Api-Key") != _options.remoteConfigApiKey) {
    return {401, ErrorBody("a missing or wrong API key"), "application/json", "no valid key"};
  }
  return {200, _remoteConfigBody, "application/json", ""};
}

HostedServices::Answer HostedServices::VersionCell(const httplib::Request& request, const std::string& id,
                                                   const std::string& range) const {
  // The order decides the status: an unknown spreadsheet gives 404 even with a wrong key, while a
  // wrong key gives 403 before the range is looked at.
  if (id != _options.spreadsheetId) return {404, ErrorBody("no such spreadsheet"), "application/json", ""};
  if (!_options.sheetsApiKey.empty() && request.get_param_value("key") != _options.sheetsApiKey)
    return {403, ErrorBody("a missing or wrong API key"), "application/json", "no valid key"};
  if (range != kVersionsRange) return {404, ErrorBody("no such range"), "application/json", ""};
  return {200, _versionCellBody, "application/json", ""};
}

// A valid token is not enough: its account must equal the id in the path. Each failure gives the
// same 401 body, and the particular reason goes to the log note.
HostedServices::Answer HostedServices::Picture(const httplib::Request& request, const std::string& id) const {
  std::string header = request.get_header_value("Authorization");
  constexpr std::string_view kBearer = "Bearer ";
  std::string reason = "no bearer token";
  if (std::string_view(header).starts_with(kBearer)) {
    std::optional<engine::SignedToken::Claims> claims = engine::SignedToken::Verify(
        std::string_view(header).substr(kBearer.size()), _options.signingSecret,
        engine::SignedToken::NowUnixSeconds(), &reason);
    if (claims && claims->accountId == id) return {200, _placeholderPicture, "image/png", ""};
    if (claims) reason = "the token names another account";
  }
  return {401, ErrorBody("no valid token"), "application/json", "refused: " + reason};
}

}  // namespace tools
