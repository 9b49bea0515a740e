#pragma once
// The HTTP front of the content service: binds 127.0.0.1, serves the /app/ endpoints,
// /data/ media, /pages/ info pages and, when enabled, /__faults.

#include <memory>
#include <string>

#include "content_service/src/service_options.h"

namespace content {

class ContentServer {
 public:
  // Reads the content folder and opens the database; throws std::runtime_error on failure.
  explicit ContentServer(ServiceOptions options);
  ~ContentServer();
  ContentServer(const ContentServer&) = delete;
  ContentServer& operator=(const ContentServer&) = delete;

  // Binds and listens (connections are accepted into the backlog from here on).
  // Returns the port; throws when the port cannot be bound.
  int Bind();
  // Serves until Stop(); call after Bind().
  void Run();
  // Bind() and Run() on a background thread.
  void Start();
  void Stop();

  int port() const;
  // "http://127.0.0.1:PORT"
  std::string baseUrl() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace content
