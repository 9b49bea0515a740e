/*
 * Starts a real ContentServer inside the test process and sends it requests over loopback HTTP,
 * turning each reply into JSON. Get, Post and PostRaw all pass through Auth, which adds the token,
 * and Decode, which records a test failure for a bad transport, status or body. SignIn and
 * SignInWithBook build on them to bring an account to a known state. The remaining helpers give
 * tests a temporary folder, run a program and capture its output, or send bytes that an HTTP
 * client would not produce.
 */
#include "tests/content_service/test_service.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

extern char** environ;

namespace content::testing {

ServiceOptions DefaultOptions() {
  ServiceOptions o;
  // The content is found through the source directory fixed at build time, so tests do not depend
  // on the folder they are run from.
  o.contentDir = std::string(WORDTRAIL_SOURCE_DIR) + "/content_service/content";
  o.devSmsCode = kDevCode;
  o.quiet = true;
  return o;
}

TestService::TestService(ServiceOptions options) {
  server_ = std::make_unique<ContentServer>(std::move(options));
  server_->Start();
  // The address and port are read after Start because the client must be pointed at the port the
  // running server uses.
  base_ = server_->baseUrl();
  client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
  client_->set_read_timeout(10, 0);
}

TestService::~TestService() { server_->Stop(); }

namespace {

httplib::Headers Auth(const std::string& token) {
  httplib::Headers h;
  // An empty token means no header at all, which is how tests make a request without a sign-in.
  if (!token.empty()) h.emplace("Authorization", "Bearer " + token);
  return h;
}

// Failures are recorded, not thrown. The caller then gets a null value, and looking up a key in it
// yields null, so the caller's own comparison fails as well instead of crashing. A status other
// than 200 is recorded but the body is still parsed.
json Decode(const httplib::Result& r, const std::string& what) {
  if (!r) {
    ADD_FAILURE() << what << ": no reply (" << httplib::to_string(r.error()) << ")";
    return json();
  }
  EXPECT_EQ(r->status, 200) << what;
  try {
    return json::parse(r->body);
  } catch (const json::exception& e) {
    ADD_FAILURE() << what << ": not JSON: " << r->body;
    return json();
  }
}

}  // namespace

json TestService::Get(const std::string& pathAndQuery, const std::string& token) {
  return Decode(client_->Get(pathAndQuery.c_str(), Auth(token)), "GET " + pathAndQuery);
}

json TestService::Post(const std::string& path, const json& body, const std::string& token) {
  return PostRaw(path, body.dump(), token);
}

json TestService::PostRaw(const std::string& path, const std::string& body, const std::string& token) {
  return Decode(client_->Post(path.c_str(), Auth(token), body, "application/json"), "POST " + path);
}

std::string TestService::SignIn(const std::string& phone) {
  // The phone must not have asked for a sign-in code within the resend interval, or this request
  // is refused.
  json sent = Post("/app/common/getSmsCode", {{"phone", phone}, {"type", 1}});
  EXPECT_EQ(sent["code"], 200) << sent.dump();
  json login = Post("/app/user/login", {{"phone", phone}, {"smsCode", kDevCode}});
  EXPECT_EQ(login["code"], 200) << login.dump();
  // The checks above do not stop the function; if the reply holds no token, this conversion throws
  // and ends the test there.
  return login["data"]["token"].get<std::string>();
}

std::string TestService::SignInWithBook(const std::string& phone, const std::string& bookId) {
  std::string token = SignIn(phone);
  json changed = Post("/app/book/changeBook", {{"bookId", bookId}}, token);
  EXPECT_EQ(changed["code"], 200) << changed.dump();
  return token;
}

TempDir::TempDir() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() / ("wordtrail_content_" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

ProgramResult RunProgram(const std::vector<std::string>& argv) {
  ProgramResult result;
  int out[2];
  if (pipe(out) != 0) return result;
  std::vector<char*> args;
  // The pointers borrow the strings in argv, which outlive the call; the null entry after them
  // marks the end of the list for posix_spawnp.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its own write end before reading. While it stays open the pipe has a
  // writer, and read would never report the end of output.
  close(out[1]);
  if (rc == 0) {
    char buf[4096];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) result.output.append(buf, static_cast<std::size_t>(n));
    int status = 0;
    // The wait comes after the pipe is drained, because a child with more output than the pipe
    // holds would otherwise block while the parent waits for it. A child ended by a signal leaves
    // exitCode at -1.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  }
  close(out[0]);
  return result;
}

int RawRequestStatus(int port, const std::string& raw) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return 0;
  }
  send(fd, raw.data(), raw.size(), 0);
  std::string reply;
  char buf[4096];
  ssize_t n;
  while ((n = recv(fd, buf, sizeof buf, 0)) > 0) {
    reply.append(buf, static_cast<std::size_t>(n));
    // Only the status line matters, so reading stops at the first line end and does not wait for
    // the server to close the connection.
    if (reply.find("\r\n") != std::string::npos) break;
  }
  close(fd);
  // "HTTP/1.1 404 Not Found"
  if (reply.size() < 12 || reply.compare(0, 5, "HTTP/") != 0) return 0;
  // "HTTP/1.1 " takes nine characters, so the number starts at offset 9 and atoi stops at the
  // space after it: the example gives 404. The length check above covers those nine plus three
  // digits.
  return std::atoi(reply.c_str() + 9);
}

}  // namespace content::testing
