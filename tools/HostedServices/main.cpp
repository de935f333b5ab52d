// pd_hosted_services: every hosted service the game calls (configuration
// download, remote config, version cell, network time, bundles, avatars and
// the player database with its sign-in) as one HTTPS server on this machine,
// for playing online and for the online checks.
//
//   pd_hosted_services [--folder <dir>] [--content <dir>] [--port <n>] [--bind <loopback address>]
//                      [--ready-file <file>] [--time <YYYY-MM-DDTHH:MM:SSZ>]
//
// --folder (default "<persistent folder>/HostedServices") keeps the
// server's own authority and certificate for 127.0.0.1 and localhost, the
// database, and the signing secret of the sign-in tokens when the app
// configuration sets none (made once, owner-only, never printed: whoever
// runs the game against this server reads it from there). --content is what
// the build puts in "<build>/hosted" (default: the "hosted" folder beside
// the tools folder of this program). --port 0 picks a free port (default
// 8443). --bind takes only a loopback address (tests that need another one).
// --ready-file gets {"url": ..., "port": ...} once the server listens.
// --time fixes every Date header (default: the real clock).
//
// The app configuration (read like the game reads it) may set
// SignInTokenSecret, RemoteConfigApiKey, SheetsSpreadsheetId and
// SheetsApiKey; keys set there are asked for. Serves until SIGINT or
// SIGTERM.
#include <arpa/inet.h>
#include <openssl/rand.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "DatabaseServer/ServerAuthority.h"
#include "HostedServices/HostedServices.h"
#include "HostedServices/HttpDate.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/Paths.h"

namespace {

int Usage() {
  std::cerr << "usage: pd_hosted_services [--folder <dir>] [--content <dir>] [--port <n>]"
               " [--bind <loopback address>] [--ready-file <file>] [--time <YYYY-MM-DDTHH:MM:SSZ>]\n";
  return 2;
}

bool IsLoopback(const std::string& address) {
  in_addr v4{};
  if (::inet_pton(AF_INET, address.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  return address == "::1";
}

// Writes a file under a temporary name, owner-only, then moves it into place.
bool WriteOwnerOnly(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::path temp = path.string() + ".new";
  FILE* file = std::fopen(temp.c_str(), "wb");
  if (file == nullptr) return false;
  ::chmod(temp.c_str(), 0600);
  bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  ok = std::fclose(file) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

// The folder's signing secret, made on first use.
std::string FolderSecret(const std::filesystem::path& folder) {
  std::filesystem::path file = folder / "signing-secret";
  std::ifstream in(file, std::ios::binary);
  std::string secret((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  while (!secret.empty() && (secret.back() == '\n' || secret.back() == '\r')) secret.pop_back();
  if (!secret.empty()) return secret;
  unsigned char bytes[32];
  if (RAND_bytes(bytes, sizeof(bytes)) != 1) return {};
  static constexpr char kDigits[] = "0123456789abcdef";
  for (unsigned char b : bytes) {
    secret += kDigits[b >> 4];
    secret += kDigits[b & 15];
  }
  return WriteOwnerOnly(file, secret) ? secret : std::string();
}

std::string DefaultContentFolder(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  return (self.parent_path().parent_path() / "hosted").string();
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = engine::Paths::Combine(engine::Paths::PersistentFolder(), "HostedServices");
  std::string content = DefaultContentFolder(argv[0]);
  std::string readyFile;
  tools::HostedServices::Options options;
  options.port = 8443;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (i + 1 >= argc) return Usage();
    std::string value = argv[++i];
    if (arg == "--folder") {
      folder = value;
    } else if (arg == "--content") {
      content = value;
    } else if (arg == "--ready-file") {
      readyFile = value;
    } else if (arg == "--bind") {
      if (!IsLoopback(value)) {
        std::cerr << "pd_hosted_services: --bind takes a loopback address only\n";
        return 2;
      }
      options.bind = value;
    } else if (arg == "--time") {
      options.fixedTime = tools::HttpDate::ParseIso8601(value);
      if (!options.fixedTime) return Usage();
    } else if (arg == "--port") {
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.port);
      if (error != std::errc() || end != value.data() + value.size() || options.port < 0 ||
          options.port > 65535)
        return Usage();
    } else {
      return Usage();
    }
  }

  std::error_code made;
  std::filesystem::create_directories(folder, made);
  ::chmod(folder.c_str(), 0700);
  engine::AppConfig config = engine::AppConfig::LoadFromFolders();
  options.signingSecret = config.GetString(engine::AppConfig::kSignInTokenSecret);
  if (options.signingSecret.empty()) options.signingSecret = FolderSecret(folder);
  if (options.signingSecret.empty()) {
    std::cerr << "pd_hosted_services: no signing secret could be made in " << folder << "\n";
    return 1;
  }
  options.remoteConfigApiKey = config.GetString(engine::AppConfig::kRemoteConfigApiKey);
  options.sheetsApiKey = config.GetString(engine::AppConfig::kSheetsApiKey);
  if (config.IsSet(engine::AppConfig::kSheetsSpreadsheetId))
    options.spreadsheetId = config.GetString(engine::AppConfig::kSheetsSpreadsheetId);

  tools::ServerAuthority authority(folder);
  std::string error;
  if (!authority.Ensure(&error)) {
    std::cerr << "pd_hosted_services: " << error << " in " << folder << "\n";
    return 1;
  }

  // SIGINT and SIGTERM are taken by the main thread below, not by the
  // server's threads.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  options.certificateFile = authority.CertificateFile();
  options.keyFile = authority.KeyFile();
  options.folder = folder;
  options.contentFolder = content;
  tools::HostedServices services(options);
  if (!services.Start(&error)) {
    std::cerr << "pd_hosted_services: " << error << "\n";
    return 1;
  }
  std::cout << "Hosted services on " << services.Url() << ", content from " << content << "\n"
            << "Set in the game's app configuration: StorageHost=" << services.Host()
            << " GraphHost=" << services.Host() << " DatabaseUrl=" << services.Url()
            << " SheetsBaseAddress=" << services.Url() << " SheetsSpreadsheetId=" << options.spreadsheetId
            << " RemoteConfigUrl=" << services.Url() << "/remote-config TimeUrl=" << services.Url() << "/time"
            << " HttpExtraCaFile=" << authority.CaFile() << " (and the signing secret)\n"
            << std::flush;
  if (!readyFile.empty()) {
    nlohmann::json ready = {{"url", services.Url()}, {"port", services.Port()}};
    if (!WriteOwnerOnly(readyFile, ready.dump() + "\n")) {
      std::cerr << "pd_hosted_services: cannot write " << readyFile << "\n";
      services.Stop();
      return 1;
    }
  }

  int signal = 0;
  sigwait(&stopSignals, &signal);
  std::cout << "Stopping\n" << std::flush;
  services.Stop();
  return 0;
}
