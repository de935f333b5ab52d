// pd_database_server: the game's cloud server (realtime database and sign-in)
// on this machine, for playing and testing with linked accounts.
//
//   pd_database_server [--folder <dir>] [--port <n>]
//
// Keeps its database and its own certificate authority in the folder
// (default: "<persistent folder>/DatabaseServer") and listens on 127.0.0.1
// (default port 8443; 0 picks a free one). The signing secret of the sign-in
// tokens is the app configuration key SignInTokenSecret, read like the game
// reads it (the persistent folder's AppConfig.json, or the environment
// variable PANTRYDASH_SIGN_IN_TOKEN_SECRET); the game must use the same one.
// Prints the DatabaseUrl and HttpExtraCaFile to set in the game's app
// configuration, then serves until interrupted.
#include <signal.h>

#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

#include "DatabaseServer/DatabaseServer.h"
#include "DatabaseServer/ServerAuthority.h"
#include "engine/AppConfig/AppConfig.h"
#include "engine/Core/Paths.h"

namespace {

int Usage() {
  std::cerr << "usage: pd_database_server [--folder <dir>] [--port <n>]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = engine::Paths::Combine(engine::Paths::PersistentFolder(), "DatabaseServer");
  int port = 8443;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--folder" && i + 1 < argc) {
      folder = argv[++i];
    } else if (arg == "--port" && i + 1 < argc) {
      std::string_view text = argv[++i];
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
      if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535)
        return Usage();
    } else {
      return Usage();
    }
  }

  engine::AppConfig config = engine::AppConfig::LoadFromFolders();
  std::string secret = config.GetString(engine::AppConfig::kSignInTokenSecret);
  if (secret.empty()) {
    std::cerr << "pd_database_server: no signing secret. Set SignInTokenSecret in "
              << engine::Paths::Combine(engine::Paths::PersistentFolder(), "AppConfig.json")
              << " or the environment variable "
              << engine::AppConfig::EnvironmentName(engine::AppConfig::kSignInTokenSecret) << ".\n";
    return 1;
  }

  tools::ServerAuthority authority(folder);
  std::string error;
  if (!authority.Ensure(&error)) {
    std::cerr << "pd_database_server: " << error << " in " << folder << "\n";
    return 1;
  }

  // SIGINT and SIGTERM are taken by the main thread below, not by the
  // server's threads.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  tools::DatabaseServer::Options options;
  options.certificateFile = authority.CertificateFile();
  options.keyFile = authority.KeyFile();
  options.folder = folder;
  options.signingSecret = secret;
  options.port = port;
  tools::DatabaseServer server(options);
  if (!server.Start(&error)) {
    std::cerr << "pd_database_server: " << error << "\n";
    return 1;
  }
  std::cout << "Database server on " << server.Url() << ", data in " << server.DatabaseFile() << "\n"
            << "Set in the game's app configuration ("
            << config.SourceOf(engine::AppConfig::kSignInTokenSecret) << " has the signing secret):\n"
            << "  DatabaseUrl=" << server.Url() << "\n"
            << "  HttpExtraCaFile=" << authority.CaFile() << "\n"
            << std::flush;

  int signal = 0;
  sigwait(&stopSignals, &signal);
  std::cout << "Stopping\n";
  server.Stop();
  return 0;
}
