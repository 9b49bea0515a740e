/*
 * Serves canned, stalled, broken, oversized and echoed replies to a client under test. The
 * constructor registers the routes, binds a port and returns once the listening thread runs; the
 * destructor ends that thread. Handlers run off the test's thread, so the stall state, the payload
 * and the last echoed request are shared under one mutex.
 */
#pragma once
// A real HTTP server on 127.0.0.1 (free port), run on a thread of the test, with the
// routes the web request tests need.
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine::testing_support {

class LoopbackServer {
 public:
  struct Received {
    std::string method, body;
    httplib::Headers headers;
  };

  LoopbackServer() {
    server.Get("/json", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Reply", "yes");
      res.set_content(R"({"code":200,"msg":"ok","data":{"n":1}})", "application/json");
    });
    server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("failure page", "text/html");
    });
    server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      // Waiting gives up the mutex, so the test can still call stalled() and Release(). The limit
      // of 10 seconds keeps a forgotten Release() from holding the handler forever.
      std::unique_lock lock(mutex_);
      ++stalled_;
      released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
      res.set_content("late", "text/plain");
    });
    server.Get("/reset", [](const httplib::Request&, httplib::Response& res) {
      // Announces 100000 bytes but delivers 1000: the first call has offset 0 and writes them, the
      // second has offset 1000 and returns false, which ends the connection early.
      res.set_content_provider(100000, "application/octet-stream",
                               [](size_t offset, size_t, httplib::DataSink& sink) {
                                 if (offset > 0) return false;  // drop the connection mid-body
                                 std::string part(1000, 'a');
                                 sink.write(part.data(), part.size());
                                 return true;
                               });
    });
    server.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(std::string(std::stoul(req.matches[1]), 'b'), "application/octet-stream");
    });
    server.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
      size_t total = std::stoul(req.matches[1]);
      // Sends no total length up front, so a client learns the size by counting. For 4096 the
      // provider writes eight parts of 512 bytes, and then calls done().
      res.set_chunked_content_provider("application/octet-stream", [total](size_t offset, httplib::DataSink& sink) {
        if (offset >= total) {
          sink.done();
          return true;
        }
        std::string part(std::min<size_t>(512, total - offset), 'c');
        sink.write(part.data(), part.size());
        return true;
      });
    });
    server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    server.Get("/payload", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      res.set_content(payload, payloadType);
    });
    auto echo = [this](const httplib::Request& req, httplib::Response& res) {
      {
        // Stored before the reply is set, so a client that has its answer can rely on received()
        // showing that request. The inner scope frees the mutex before the reply is built.
        std::lock_guard lock(mutex_);
        received_ = {req.method, req.body, req.headers};
      }
      res.set_content("{\"code\":200}", "application/json");
    };
    server.Post("/echo", echo);
    server.Put("/echo", echo);
    server.Get("/echo", echo);
    server.set_keep_alive_max_count(1);  // no idle connections to wait for at the end
    // Binding happens before the thread starts, so the port is known to Url() as soon as the
    // constructor returns.
    port = server.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ~LoopbackServer() {
    // Has to come first: a handler still waiting in /stall would otherwise hold up the join until
    // its own time limit.
    Release();
    server.stop();
    thread_.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  void Release() {
    std::lock_guard lock(mutex_);
    // Stays set, so any later request to /stall is answered without waiting.
    release_ = true;
    released_.notify_all();
  }
  int stalled() {
    std::lock_guard lock(mutex_);
    return stalled_;
  }
  // Hands out a copy made under the mutex, which stays valid while the server thread records
  // further requests.
  Received received() {
    std::lock_guard lock(mutex_);
    return received_;
  }
  void SetPayload(std::string bytes, std::string type) {
    std::lock_guard lock(mutex_);
    payload = std::move(bytes);
    payloadType = std::move(type);
  }

  httplib::Server server;
  int port = 0;

 private:
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  int stalled_ = 0;
  Received received_;
  std::string payload, payloadType = "application/octet-stream";
};

}  // namespace engine::testing_support
