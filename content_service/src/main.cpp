// wordtrail-content: the REST content service and media server for development, demos
// and end-to-end tests. Its flags: `wordtrail-content --help` and the README.

#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

#include "content_service/src/content_server.h"
#include "content_service/src/service_log.h"

namespace {

content::ContentServer* running = nullptr;

void StopOnSignal(int) {
  // httplib's stop() only shuts the listening socket down; safe enough for a signal.
  if (running) running->Stop();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = content::ParseServiceOptions(args, WORDTRAIL_CONTENT_DIR);
  if (!parsed.ok) {
    std::cerr << parsed.message;
    return 2;
  }
  if (!parsed.options) {
    std::cout << parsed.message;
    return 0;
  }
  try {
    content::ContentServer server(*parsed.options);
    int port = server.Bind();
    running = &server;
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    std::printf("listening on http://127.0.0.1:%d\n", port);
    std::fflush(stdout);
    server.Run();
    running = nullptr;
    content::Log(content::LogLevel::Info, "stopped");
  } catch (const std::exception& e) {
    content::Log(content::LogLevel::Error, "fatal", {{"error", e.what()}});
    return 1;
  }
  return 0;
}
