#pragma once
// How an HTTPS listener of the development servers treats its connections:
// the one place for time-outs, keep-alive and worker count, applied by
// `ListenerGuard` to every server that listens on 127.0.0.1.
//
// A connection holds a worker from its TLS handshake until it closes, so the
// limits below are what keeps slow or idle clients from taking every worker.
#include <chrono>
#include <cstddef>

namespace tools {

struct ListenerOptions {
  // From the start of the TLS handshake, and from the first byte of each
  // request, until its last header line is in. A connection over this
  // limit is closed, however slowly its bytes keep trickling in.
  std::chrono::milliseconds headerReadTimeout{5000};
  // The longest silence while a request's header or body comes in (each read).
  std::chrono::milliseconds bodyReadTimeout{5000};
  // The longest wait for the client to take an answer (each write).
  std::chrono::milliseconds writeTimeout{5000};
  // How long a connection may sit idle between requests before it is closed
  // (whole seconds, at least 1; at most 2 keeps idle clients from holding
  // the workers).
  int keepAliveIdleSeconds = 2;
  // Requests on one connection before it is closed (a game sends its
  // requests one after another on one connection).
  int keepAliveMaxRequests = 10000;
  // Threads that serve connections: one per open connection, so this is how
  // many clients are served at once; further connections wait for one.
  size_t workers = 64;
  // Connections the system accepts before a worker takes them.
  int acceptBacklog = 512;
};

}  // namespace tools
