// TLS peers are verified: a loopback HTTPS server whose certificate is valid for
// 127.0.0.1 but signed by nobody the system trusts is refused, while a client told to
// trust that certificate talks to the same server fine.
#include <httplib.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/main_loop.h"
#include "engine/net/web_request.h"

namespace engine {
namespace {

// Serves one JSON route over HTTPS with the fixture certificate. The constructor returns once the
// server is running, so clients can connect straight away.
class SelfSignedServer {
 public:
  SelfSignedServer() : server(TLS_FIXTURES "/cert.pem", TLS_FIXTURES "/key.pem") {
    server.Get("/json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"code":200})", "application/json");
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SelfSignedServer() {
    // Makes listen_after_bind() return on the other thread. Without it the join below would wait
    // forever.
    server.stop();
    thread_.join();
  }
  httplib::SSLServer server;
  int port = 0;

 private:
  std::thread thread_;
};

TEST(TlsTest, AnUntrustedCertificateIsAConnectionErrorAndNoBodyIsRead) {
  SelfSignedServer https;
  ASSERT_TRUE(https.server.is_valid()) << "the test certificate did not load";

  // A control: this client is given the certificate as its authority and must get a 200. That
  // leaves trust as the reason when the request below fails against the same server.
  httplib::SSLClient trusting("127.0.0.1", https.port);
  trusting.set_ca_cert_path(TLS_FIXTURES "/cert.pem");
  trusting.enable_server_certificate_verification(true);
  auto control = trusting.Get("/json");
  ASSERT_TRUE(control) << "the server itself must work: " << httplib::to_string(control.error());
  EXPECT_EQ(control->status, 200);

  auto request = WebRequest::Get("https://127.0.0.1:" + std::to_string(https.port) + "/json");
  bool called = false;
  request->Send([&](WebRequest&) { called = true; });
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The callback runs from within Poll(), so the test has to keep polling. The deadline turns a
  // lost callback into a failure and not a hang.
  while (!called && std::chrono::steady_clock::now() < end) {
    WebRequests::Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(called);
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  // The handshake fails before any HTTP is exchanged, so there is no status to report and no body.
  EXPECT_EQ(request->responseCode(), 0);
  EXPECT_TRUE(request->text().empty());
  EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
  MainLoop::Reset();
}

}  // namespace
}  // namespace engine
