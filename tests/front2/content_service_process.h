#pragma once
// wordtrail-content as a child process on a port of its own choosing, with the sample
// content, a fixed SMS code and fault injection; stopped with the object.
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace front2_test {

inline constexpr const char* kSmsCode = "246810";

class ContentServiceProcess {
 public:
  ContentServiceProcess() {
    const std::string binary = WORDTRAIL_BINARY_DIR "/content_service/wordtrail-content";
    if (!std::filesystem::exists(binary)) return;
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args = {binary, "--port", "0", "--db", ":memory:", "--dev-sms-code", kSmsCode,
                                     "--faults", "--quiet"};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
      pid_ = -1;
      ::close(out[0]);
      return;
    }
    stream_ = ::fdopen(out[0], "r");
    char line[256];
    while (std::fgets(line, sizeof line, stream_)) {
      const std::string text = line;
      const auto at = text.find("listening on ");
      if (at == std::string::npos) continue;
      url_ = text.substr(at + 13);
      while (!url_.empty() && (url_.back() == '\n' || url_.back() == '\r')) url_.pop_back();
      break;
    }
  }
  ~ContentServiceProcess() {
    if (pid_ > 0) {
      // A graceful stop waits out the client's idle keep-alive connections; the
      // database is in memory, so after a short grace the process is simply ended.
      ::kill(pid_, SIGTERM);
      for (int i = 0; i < 30 && ::waitpid(pid_, nullptr, WNOHANG) == 0; ++i) ::usleep(10000);
      if (::waitpid(pid_, nullptr, WNOHANG) == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
      }
    }
    if (stream_) std::fclose(stream_);
  }
  ContentServiceProcess(const ContentServiceProcess&) = delete;
  ContentServiceProcess& operator=(const ContentServiceProcess&) = delete;

  const std::string& url() const { return url_; }

  // Makes the service misbehave on the next request of a path (see its /__faults).
  bool Fault(const std::string& json) const {
    httplib::Client client(url_);
    auto reply = client.Post("/__faults", json, "application/json");
    return reply && reply->status == 200;
  }

 private:
  pid_t pid_ = -1;
  FILE* stream_ = nullptr;
  std::string url_;
};

}  // namespace front2_test
