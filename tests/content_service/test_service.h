#pragma once
// A content service on a free loopback port for one test, with an HTTP client to it.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content_service/src/content_server.h"
#include "content_service/src/service_options.h"

namespace content::testing {

using nlohmann::json;

inline constexpr const char* kDevCode = "246810";

ServiceOptions DefaultOptions();

class TestService {
 public:
  explicit TestService(ServiceOptions options = DefaultOptions());
  ~TestService();

  const std::string& base() const { return base_; }
  int port() const { return server_->port(); }
  httplib::Client& client() { return *client_; }

  // The decoded reply body; fails the test when the HTTP status is not 200 or the body is not JSON.
  json Get(const std::string& pathAndQuery, const std::string& token = "");
  json Post(const std::string& path, const json& body, const std::string& token = "");
  json PostRaw(const std::string& path, const std::string& body, const std::string& token = "");

  // Requests a code for `phone` and signs in with the dev code; returns the token.
  std::string SignIn(const std::string& phone);
  // SignIn, then makes `bookId` the current book.
  std::string SignInWithBook(const std::string& phone, const std::string& bookId);

 private:
  std::unique_ptr<ContentServer> server_;
  std::unique_ptr<httplib::Client> client_;
  std::string base_;
};

// A fresh folder under the system temp dir, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct ProgramResult {
  int exitCode = -1;  // -1 when it could not be started or did not exit normally
  std::string output;  // stdout and stderr together
};
// Runs argv (no shell) and collects what it prints.
ProgramResult RunProgram(const std::vector<std::string>& argv);

// Sends `raw` as-is over a new connection and returns the status line's code (0 if none).
int RawRequestStatus(int port, const std::string& raw);

}  // namespace content::testing
