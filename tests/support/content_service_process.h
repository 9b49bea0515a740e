#pragma once
// wordtrail-content as a child process for tests: the sample content on a port of its own
// choosing, an in-memory database, a fixed SMS code and fault injection; ended with the
// object, or with the test process when that is killed (a timed-out test must not leave
// a child holding ctest's output pipe). url() is empty when the program is missing or
// did not start.
#include <httplib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

inline constexpr const char* kSmsCode = "246810";

class ContentServiceProcess {
 public:
  explicit ContentServiceProcess(std::vector<std::string> extraArgs = {}) {
    const std::string binary = WORDTRAIL_BINARY_DIR "/content_service/wordtrail-content";
    if (!std::filesystem::exists(binary)) return;
    int out[2];
    if (::pipe(out) != 0) return;
    std::vector<std::string> args = {binary, "--port", "0", "--db", ":memory:", "--dev-sms-code", kSmsCode,
                                     "--faults", "--quiet",
                                     // suites sign the same phones in many times a minute
                                     "--sms-interval", "0", "--sms-per-minute", "0"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only async-signal-safe calls from here to exec. The death signal is tied to the
      // forking thread, so the service lives as long as the thread that started it; the
      // getppid check covers a parent that died before the prctl took effect.
      if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(127);
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::close(out[1]);
      ::execv(binary.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    if (pid_ < 0) {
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
      // The data is in memory: a graceful stop would only wait out idle keep-alive
      // connections.
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (stream_) std::fclose(stream_);
  }
  ContentServiceProcess(const ContentServiceProcess&) = delete;
  ContentServiceProcess& operator=(const ContentServiceProcess&) = delete;

  const std::string& url() const { return url_; }

  // Makes the service misbehave on the next request(s) of a path (see its /__faults).
  bool Fault(const std::string& json) const {
    httplib::Client client(url_);
    auto reply = client.Post("/__faults", json, "application/json");
    return reply && reply->status == 200;
  }

  // Arguments that serve this build's sample pictures and audio, when it has made them.
  static std::vector<std::string> SampleMediaArgs() {
    const std::string media = WORDTRAIL_BINARY_DIR "/content_service/media";
    if (!std::filesystem::is_directory(media)) return {};
    return {"--media-dir", media};
  }

 private:
  pid_t pid_ = -1;
  FILE* stream_ = nullptr;
  std::string url_;
};

}  // namespace test_support
