// The database server under load, in this process on 127.0.0.1: 5 KB
// profile writes of clients each on their own key, on databases of 10 and
// 10,000 accounts, sign-ins at 16 live sessions per account, the first
// answers of 200 clients at once, and the server's memory. Prints the disk's
// sync time first, since every answered write waits for one. Run from a
// Release build:
//
//   build/bench/bench/bench_database_server [--quick]
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DatabaseServer/DatabaseServer.h"
#include "DatabaseServer/ServerAuthority.h"
#include "engine/Cloud/SignedToken.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::SignedToken;

// Measures a database server that runs inside this process, with client threads reaching it over
// TLS on the loopback address. For each database size, main() builds a Bench, fills it through
// direct Put calls, then lets Writes() drive signed-in clients and prints their rates and
// latencies; the larger size also gets the memory, 200-client and sign-in runs. This secret is
// shared by the server's options and by SignIn(), which signs its own tokens, so both must use the
// same value.
constexpr const char* kSecret = "bench-sign-in-secret";

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Sorts its own copy and takes the value at index p * n, rounded down and clamped to the last.
// With 100 values, p 0.5 reads index 50, and p 1.0 gives 100, clamped to 99, the maximum. An empty
// list gives 0.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t i = std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())));
  return values[i];
}

// The index fills the last twelve hex digits, so 255 ends in 0000000000ff. The id is 36 characters
// long and fits the buffer with its terminator.
std::string ProfileId(int i) {
  char text[40];
  std::snprintf(text, sizeof(text), "00000000-0000-4000-8000-%012x", i);
  return text;
}

std::string Account(int i) {
  return "acc" + std::to_string(i);
}

// UserId is the ProfileId() of the same index, which ties account i to profile i.
std::string Link(int i) {
  return nlohmann::json{{"DeviceName", "Bench phone"},
                        {"UserId", ProfileId(i)},
                        {"LastUpdateTime", "2024-05-01T12:00:00+02:00"},
                        {"PreviousUserId", ""}}
      .dump();
}

// Pads the JSON to exactly 5,120 bytes whatever the digits of its numbers. For round 0 and owner 0
// the opening is 28 bytes, so 5,090 pad characters and the 2 closing ones complete it.
std::string Profile(int i, int round) {
  std::string value =
      "{\"round\":" + std::to_string(round) + ",\"owner\":" + std::to_string(i) + ",\"pad\":\"";
  value += std::string(5 * 1024 - value.size() - 2, 'p');
  return value + "\"}";
}

// Returns the one-minute average, or -1 when the system gives none.
double LoadAverage() {
  double load[3] = {0, 0, 0};
  return getloadavg(load, 3) > 0 ? load[0] : -1;
}

// The kernel reports VmRSS in kB, so 204800 becomes 200. Returns -1 when the line cannot be found.
long RssMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6)) / 1024;
  }
  return -1;
}

// The time one small write and its fdatasync take on the disk the database is on.
void SyncTime(const std::string& folder) {
  std::string path = folder + "/sync-probe";
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::string block(4096, 's');
  std::vector<double> times;
  for (int i = 0; i < 100; ++i) {
    Clock::time_point start = Clock::now();
    // The offsets cycle through eight 4 KB blocks, so write 9 lands at 4096 and the file stops
    // growing at 32 KB. A failed write ends the probe, and the figures then cover only the samples
    // taken so far.
    if (::pwrite(fd, block.data(), block.size(), static_cast<off_t>(i % 8) * 4096) < 0) break;
    ::fdatasync(fd);
    times.push_back(Ms(Clock::now() - start));
  }
  ::close(fd);
  ::unlink(path.c_str());
  std::printf("disk sync (4 KB write + fdatasync): p50 %.2f ms, p99 %.2f ms; load average %.1f\n",
              Percentile(times, 0.5), Percentile(times, 0.99), LoadAverage());
}

// Owns the server and the certificate files it runs on. The constructor needs an existing folder
// and throws when the certificates or the server cannot be set up. Ensure() comes before the file
// paths are handed to the options, and _server is declared last so that it is destroyed first.
class Bench {
 public:
  explicit Bench(const std::string& folder) : _folder(folder), _authority(folder) {
    std::string error;
    if (!_authority.Ensure(&error)) throw std::runtime_error(error);
    tools::DatabaseServer::Options options;
    options.certificateFile = _authority.CertificateFile();
    options.keyFile = _authority.KeyFile();
    options.folder = folder;
    options.signingSecret = kSecret;
    options.log = [](const std::string&) {};
    _server = std::make_unique<tools::DatabaseServer>(options);
    if (!_server->Start(&error)) throw std::runtime_error(error);
  }

  // Accounts 0..n-1, each linked to its own 5 KB profile.
  void Populate(int n) {
    // The threads draw indexes from this shared counter, so each account is stored exactly once.
    // With n = 10, at most ten of the 64 threads find work and the rest leave at once.
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 64; ++t) {
      threads.emplace_back([&] {
        for (int i; (i = next++) < n;) {
          _server->Put(tools::DatabaseServer::kAccountsNode, Account(i), Link(i));
          _server->Put(tools::DatabaseServer::kUsersNode, ProfileId(i), Profile(i, 0));
        }
      });
    }
    for (auto& t : threads) t.join();
  }

  // Trusts the authority that Bench set up, so certificate checking stays on as the server runs
  // under its own certificate. Keep-alive lets a client's requests share one connection instead of
  // paying for a TLS handshake each time.
  std::unique_ptr<httplib::SSLClient> Client() const {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", _server->Port());
    client->set_ca_cert_path(_authority.CaFile().c_str());
    client->enable_server_certificate_verification(true);
    client->set_keep_alive(true);
    // As the game's client does: no waiting for acknowledgements between a
    // request's header and body.
    client->set_tcp_nodelay(true);
    client->set_connection_timeout(10);
    client->set_read_timeout(30);
    return client;
  }

  // Exchanges a token signed here, good for one hour, for a session id. Returns an empty string
  // when the request fails, the status is not 200 or the reply has no session.
  static std::string SignIn(httplib::SSLClient& client, const std::string& account) {
    std::string token =
        SignedToken::Sign({"platform", account, "Bench", SignedToken::NowUnixSeconds() + 3600}, kSecret);
    auto result =
        client.Post("/auth/signIn", nlohmann::json{{"provider", "platform"}, {"token", token}}.dump(),
                    "application/json");
    if (!result || result->status != 200) return {};
    return nlohmann::json::parse(result->body).value("session", std::string());
  }

  // Only writes answered with 200 count in writes and latencies, which are in milliseconds; the
  // others go to failures. firstAnswers has at most one entry per client, and none for a client
  // without a successful write.
  struct Run {
    size_t writes = 0;
    size_t failures = 0;
    double seconds = 0;
    std::vector<double> latencies;
    std::vector<double> firstAnswers;  // from the start of all clients, sign-in included
  };

  // `clients` clients, each on its own account, write their profile for
  // `seconds` (or until `maxWrites` writes in all).
  Run Writes(int clients, double seconds, size_t maxWrites = SIZE_MAX) {
    Run run;
    std::mutex mutex;
    std::atomic<size_t> total{0};
    // Taken before the threads start, so connecting and signing in use up part of the run's time.
    Clock::time_point start = Clock::now();
    Clock::time_point end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
      threads.emplace_back([&, c] {
        std::unique_ptr<httplib::SSLClient> client = Client();
        std::string session = SignIn(*client, Account(c));
        httplib::Headers headers{{"Authorization", "Bearer " + session}};
        // Its own link first (clients past the stored accounts have none yet).
        client->Put(("/db/Accounts_6/" + Account(c)).c_str(), headers, Link(c), "application/json");
        std::string path = "/db/Users_6/" + ProfileId(c);
        std::vector<double> latencies;
        double first = -1;
        size_t failures = 0;
        // Rounds start at 1 because Populate() stored round 0. The cap is tested before a write
        // and counted after its answer, so requests in flight can pass it: with a cap of 1,000 and
        // 100 clients, up to 1,099 writes may succeed.
        for (int round = 1; Clock::now() < end && total < maxWrites; ++round) {
          Clock::time_point sent = Clock::now();
          auto result = client->Put(path.c_str(), headers, Profile(c, round), "application/json");
          Clock::time_point answered = Clock::now();
          if (!result || result->status != 200) {
            ++failures;
            // A failed write leaves the shared total alone, so only the deadline ends a run in
            // which every write fails.
            continue;
          }
          ++total;
          latencies.push_back(Ms(answered - sent));
          if (first < 0) first = Ms(answered - start);
        }
        // Each client gathers its samples locally and takes the lock once at the end, so the
        // clients do not wait on each other while being timed.
        std::lock_guard lock(mutex);
        run.latencies.insert(run.latencies.end(), latencies.begin(), latencies.end());
        if (first >= 0) run.firstAnswers.push_back(first);
        run.failures += failures;
      });
    }
    for (auto& t : threads) t.join();
    // The time that really passed, including answers that came in after the deadline, so the rate
    // is not overstated.
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.writes = run.latencies.size();
    return run;
  }

  // Sign-ins per second of `threads` clients on one account that already
  // holds its 16 live sessions.
  double SignIns(int threads, double seconds) {
    auto warm = Client();
    // Fills the account up to its limit before the clock starts, so that every timed sign-in meets
    // a full account.
    for (int i = 0; i < 16; ++i) SignIn(*warm, "busy-account");
    std::atomic<size_t> count{0};
    Clock::time_point start = Clock::now();
    Clock::time_point end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
      workers.emplace_back([&] {
        auto client = Client();
        while (Clock::now() < end) {
          // Failed sign-ins return an empty session and are left out of the rate.
          if (!SignIn(*client, "busy-account").empty()) ++count;
        }
      });
    }
    for (auto& t : workers) t.join();
    std::printf("  sessions now: %zu (one account at its limit of 16)\n", _server->SessionCount());
    return static_cast<double>(count) / std::chrono::duration<double>(Clock::now() - start).count();
  }

 private:
  std::string _folder;
  tools::ServerAuthority _authority;
  std::unique_ptr<tools::DatabaseServer> _server;
};

// The rate divides the successful writes by the measured time of the run, not by the requested
// one.
void Print(const char* what, const Bench::Run& run) {
  std::printf("  %-28s %7.1f writes/s  p50 %7.2f ms  p99 %7.2f ms  (%zu writes, %zu failed, load %.1f)\n",
              what, static_cast<double>(run.writes) / run.seconds, Percentile(run.latencies, 0.5),
              Percentile(run.latencies, 0.99), run.writes, run.failures, LoadAverage());
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = argc > 1 && std::string(argv[1]) == "--quick";
  double seconds = quick ? 1.0 : 4.0;
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("pd_bench_db_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  // Probes the folder that will hold the databases, so the sync time belongs to the same disk.
  SyncTime(root.string());
  rlimit files{};
  // Both ends of each connection are open in this process, so 200 clients need at least 400
  // descriptors.
  getrlimit(RLIMIT_NOFILE, &files);
  std::printf("open files allowed: %llu\n", static_cast<unsigned long long>(files.rlim_cur));

  double rateAt10Clients[2] = {0, 0};
  int index = 0;
  for (int accounts : {10, 10000}) {
    std::filesystem::path folder = root / ("db" + std::to_string(accounts));
    std::filesystem::create_directories(folder);
    // Lives for one pass of the loop, so the first server is gone before the second one starts.
    Bench bench(folder.string());
    Clock::time_point start = Clock::now();
    bench.Populate(accounts);
    std::printf("%d accounts (5 KB profiles) stored in %.1f s; %s is %.1f MB\n", accounts,
                std::chrono::duration<double>(Clock::now() - start).count(),
                tools::DatabaseStore::kFileName.data(),
                static_cast<double>(std::filesystem::file_size(folder / "database.sqlite")) / 1e6);
    // A second of writes first, so that the measured ones do not pay for
    // folding the stored accounts into the database file.
    bench.Writes(10, 1.0);
    // The order matters on the small database: the 100-client run adds accounts 10 to 99, so the
    // 10-client rate has to be taken before it.
    for (int clients : {1, 10, 100}) {
      Bench::Run run = bench.Writes(clients, seconds);
      std::string what = std::to_string(clients) + (clients == 1 ? " client" : " clients");
      Print(what.c_str(), run);
      if (clients == 10) rateAt10Clients[index] = static_cast<double>(run.writes) / run.seconds;
    }
    if (accounts == 10000) {
      // The 1,000-write cap is meant to end this run, with 60 s as the upper bound on a slow disk.
      Bench::Run run = bench.Writes(100, 60, 1000);
      std::printf(
          "  memory after 1,000 more writes (%zu answered): %ld MB resident (server and clients in this "
          "process)\n",
          run.writes, RssMegabytes());
      Bench::Run many = bench.Writes(200, quick ? 3 : 20);
      Print("200 clients", many);
      // Percentile 1.0 picks the largest value, here the slowest client's first answer.
      std::printf("  200 clients: %zu answered a first write; slowest first answer %.0f ms, p99 %.0f ms\n",
                  many.firstAnswers.size(), Percentile(many.firstAnswers, 1.0),
                  Percentile(many.firstAnswers, 0.99));
      std::printf("  sign-ins: %.1f per second (8 clients)\n", bench.SignIns(8, seconds));
      std::printf("  memory at the end: %ld MB resident\n", RssMegabytes());
    }
    ++index;
  }
  // Index 0 holds the rate at 10 accounts and index 1 the one at 10,000, so 450 against 500
  // writes/s prints 0.90x. The floor of 1.0 avoids dividing by zero when no write succeeded.
  std::printf("10 clients: %.2fx the rate at 10,000 accounts as at 10\n",
              rateAt10Clients[1] / std::max(1.0, rateAt10Clients[0]));
  std::error_code error;
  std::filesystem::remove_all(root, error);
  return 0;
}
