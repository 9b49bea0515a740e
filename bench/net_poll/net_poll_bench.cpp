// Cost of the per-frame web request poll with 100 transfers in flight against a
// loopback server that holds every reply (with none in flight a poll is a few
// comparisons, so this is the cost the transfers add to a frame).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <cstdio>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/web_request.h"

namespace {

constexpr int kInFlight = 100;

class HoldingServer {
 public:
  HoldingServer() {
    server_.new_task_queue = [] { return new httplib::ThreadPool(kInFlight + 8); };
    server_.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
      ++held_;
      std::unique_lock lock(mutex_);
      release_.wait(lock, [this] { return released_; });
      res.set_content("done", "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~HoldingServer() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    release_.notify_all();
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/hold"; }
  int held() const { return held_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<int> held_{0};
  std::mutex mutex_;
  std::condition_variable release_;
  bool released_ = false;
};

HoldingServer* g_server = nullptr;
std::vector<engine::WebRequestPtr> g_requests;

// Sends the requests once; every repetition then polls the same 100 transfers.
bool StartTransfers() {
  g_server = new HoldingServer;
  // A few per frame: the server's accept backlog is short.
  for (int i = 0; i < kInFlight; ++i) {
    auto r = engine::WebRequest::Get(g_server->Url());
    r->noProgressTimeout = std::chrono::seconds(600);
    r->Send([](engine::WebRequest&) {});
    g_requests.push_back(r);
    if (i % 4 == 3) {
      for (int f = 0; f < 20; ++f) {
        engine::WebRequests::Poll();
        std::this_thread::sleep_for(std::chrono::microseconds(250));
      }
    }
  }
  // Frames until every request has reached the server and waits for its reply.
  for (int i = 0; i < 50000 && g_server->held() < kInFlight; ++i) {
    engine::WebRequests::Poll();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return g_server->held() == kInFlight && engine::WebRequests::InFlight() == kInFlight;
}

void BM_PollWith100InFlight(benchmark::State& state) {
  for (auto _ : state) engine::WebRequests::Poll();
  state.counters["in_flight"] = engine::WebRequests::InFlight();
}

BENCHMARK(BM_PollWith100InFlight)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetStderrEnabled(false);
  benchmark::Initialize(&argc, argv);
  if (!StartTransfers()) {
    std::fprintf(stderr, "only %d of %d requests reached the server\n", g_server->held(), kInFlight);
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  engine::WebRequests::AbortAll();
  g_requests.clear();
  delete g_server;
  return 0;
}
