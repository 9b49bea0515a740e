/*
 * Gives tests an isolated place to store settings, a local HTTP endpoint and a record of log
 * lines, each set up in a constructor and undone in the destructor. DataFolder and LogCapture
 * change process-wide state, the active stores and the log switch, so two of the same kind should
 * only be nested, never overlap in another order. The server and the log capture can be called
 * from other threads, so their records sit behind a mutex and are handed out as copies.
 */
#pragma once
// Shared by the client tests: a temporary data folder with real stores, a loopback
// HTTP server that records what it received, and a capture of the developer log.
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/secret_store.h"
#include "shell/log/log_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"

namespace client_test {

// A fresh persistent data folder with a settings store and an owner-only secret file.
class DataFolder {
 public:
  DataFolder() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, and the counter separates folders
    // within one of them. A leftover folder with the same name is removed first.
    path_ = std::filesystem::temp_directory_path() /
            ("wordtrail_client_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    engine::Platform::SetPersistentDataPath(path_);
    store_ = engine::KeyValueStore::Open(path_ / "settings.db");
    secrets_ = engine::SecretStore::OpenFile(path_);
    // Hands over plain pointers. This object keeps ownership, so it must live as long as anything
    // reads the preferences.
    ToolsPrefs::PrefsUtils::UseStores(store_.get(), secrets_.get());
  }
  ~DataFolder() {
    // Detached before the members are destroyed, or the preferences would point at freed stores.
    ToolsPrefs::PrefsUtils::UseStores(nullptr, nullptr);
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  void SetToken(const std::string& token) {
    ToolsPrefs::PrefsUtils::SetPreference<std::string>(ToolsPrefs::PrefsKey::TokenKey, token);
  }

 private:
  std::filesystem::path path_;
  std::unique_ptr<engine::KeyValueStore> store_;
  std::unique_ptr<engine::SecretStore> secrets_;
};

struct ReceivedRequest {
  std::string method;
  std::string path;
  std::string query;  // raw, without "?"
  httplib::Headers headers;  // names compare case-insensitively
  std::string body;
  bool HasHeader(const std::string& name) const { return headers.count(name) > 0; }
  std::string Header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? "" : it->second;
  }
};

// Answers every path with what `Reply` says (status and body); records each request.
class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string body = R"({"code":200,"msg":"ok"})";
    int delayMs = 0;
  };

  LoopbackServer() {
    // One request per connection, so no idle connection keeps a server thread waiting when the
    // server stops.
    server_.set_keep_alive_max_count(1);
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
      Reply reply;
      {
        // The lock ends before the delay below, so a slow reply holds up neither other requests
        // nor a test reading the records.
        std::lock_guard lock(mutex_);
        ReceivedRequest received;
        received.method = request.method;
        received.path = request.path;
        // For the target "/a?x=1" the path is "/a" and the query "x=1". Without a question mark
        // the query stays empty.
        const auto mark = request.target.find('?');
        if (mark != std::string::npos) received.query = request.target.substr(mark + 1);
        received.headers = request.headers;
        received.body = request.body;
        received_.push_back(std::move(received));
        auto it = replies_.find(request.path);
        if (it != replies_.end()) reply = it->second;
      }
      if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
      response.status = reply.status;
      response.set_content(reply.body, "application/json");
    };
    server_.Get(".*", handler);
    server_.Post(".*", handler);
    server_.Put(".*", handler);
    server_.Delete(".*", handler);
    // Binding before the thread starts means the port is known when the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    // Stopping makes the listening call return. Without it the join would wait forever.
    server_.stop();
    thread_.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  void Answer(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
  }
  std::vector<ReceivedRequest> Received() const {
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<ReceivedRequest> received_;
};

// Every developer-log line written while it lives (logs switched on meanwhile).
class LogCapture {
 public:
  LogCapture() : wasEnabled_(Tools::LogManager::EnableLogs()) {
    Tools::LogManager::SetEnableLogs(true);
    id_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
    });
  }
  ~LogCapture() {
    // The sink holds a pointer to this object, so it is removed before the members go.
    engine::Log::RemoveSink(id_);
    Tools::LogManager::SetEnableLogs(wasEnabled_);
  }
  std::vector<std::string> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  bool Contains(const std::string& part) const {
    for (const std::string& line : Lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  bool wasEnabled_;
  int id_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace client_test
