/*
 * Sends web requests to a loopback server and checks the result, status, text and error that each
 * outcome leaves on the request. Send only starts the work: transfers advance and callbacks run
 * while frames are polled, either through Pump::Frame or, in the routine test, through
 * MainLoop::RunFrame. A typical test therefore sends, pumps until a flag set by the callback turns
 * true, and then reads the request. The set of running requests is static state shared by all
 * tests, so the fixture aborts what is left after each one.
 */
#include "engine/net/web_request.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/main_loop.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/engine/storage/test_support.h"
#include "tests/support/closed_port.h"
#include "tests/support/silent_wav.h"

namespace engine {
namespace {

using testing_support::LoopbackServer;
using Clock = std::chrono::steady_clock;

// Polls like the main loop would, frame after frame, and remembers the slowest frame.
struct Pump {
  // Covers the Poll call alone, not the sleep between frames, so a high value means that polling
  // itself blocked.
  std::chrono::duration<double, std::milli> slowest{0};
  // Goes up after Poll returns, so a callback running inside a poll still reads the number of
  // frames completed before it.
  int frames = 0;

  // Tests the condition before the first frame, so no frame runs if it already holds. The deadline
  // is looked at only between frames and cannot interrupt a poll that hangs; false means time ran
  // out.
  bool Until(const std::function<bool()>& done, double seconds = 10) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (Clock::now() > end) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void Frame() {
    auto start = Clock::now();
    WebRequests::Poll();
    slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - start));
    ++frames;
  }
};

// Sends `request`, polls until its callback ran and returns it.
WebRequestPtr SendAndWait(WebRequestPtr request, Pump& pump) {
  bool called = false;
  request->Send([&](WebRequest&) { called = true; });
  // A fatal ASSERT needs a function returning void, so a timeout is recorded here and the
  // unfinished request is still returned.
  EXPECT_TRUE(pump.Until([&] { return called; })) << request->url();
  return request;
}

class WebRequestTest : public ::testing::Test {
 protected:
  // Runs before the members are destroyed, so requests are aborted while the server and the pump
  // still exist.
  void TearDown() override {
    WebRequests::AbortAll();
    MainLoop::Reset();
  }
  LoopbackServer server;
  Pump pump;
};

TEST_F(WebRequestTest, JsonReplyArrivesWithStatusHeadersAndBody) {
  auto r = SendAndWait(WebRequest::Get(server.Url("/json")), pump);
  EXPECT_EQ(r->result(), WebRequestResult::Success);
  EXPECT_EQ(r->responseCode(), 200);
  EXPECT_EQ(r->text(), R"({"code":200,"msg":"ok","data":{"n":1}})");
  EXPECT_EQ(r->GetResponseHeader("x-reply"), "yes");
  EXPECT_EQ(r->GetResponseHeader("Content-Type"), "application/json");
  EXPECT_TRUE(r->error().empty());
  EXPECT_FALSE(WebRequests::IsBusy());
}

TEST_F(WebRequestTest, CompletionRunsInAFrameAfterTheReplyArrived) {
  auto request = WebRequest::Get(server.Url("/json"));
  int calledInFrame = -1;
  request->Send([&](WebRequest&) { calledInFrame = pump.frames; });
  // Waits for isDone() rather than for the callback, to stop exactly between the two.
  ASSERT_TRUE(pump.Until([&] { return request->isDone(); }));
  const int doneAt = pump.frames;
  EXPECT_EQ(calledInFrame, -1) << "not in the frame that saw the reply";
  EXPECT_TRUE(WebRequests::IsBusy()) << "the completion is still due";
  pump.Frame();
  // If the seventh poll sees the reply, doneAt is 7. The next poll runs the callback before frames
  // moves on to 8, so the callback records 7 as well.
  EXPECT_EQ(calledInFrame, doneAt);
}

TEST_F(WebRequestTest, HttpErrorStatusesAreProtocolErrorsWithTheirStatus) {
  for (int status : {404, 500, 401}) {
    auto r = SendAndWait(WebRequest::Get(server.Url("/status/" + std::to_string(status))), pump);
    EXPECT_EQ(r->result(), WebRequestResult::ProtocolError) << status;
    EXPECT_EQ(r->responseCode(), status);
    EXPECT_NE(r->error().find(std::to_string(status)), std::string::npos) << r->error();
    // The body of an error reply is kept, so callers can still read what the server said.
    EXPECT_EQ(r->text(), "failure page");
  }
}

TEST_F(WebRequestTest, ConnectionRefusedIsAConnectionErrorWithStatusZero) {
  auto r = SendAndWait(WebRequest::Get("http://127.0.0.1:" + std::to_string(test_support::ClosedPort()) + "/json"), pump);
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
  // No HTTP reply ever came, so there is no status to report.
  EXPECT_EQ(r->responseCode(), 0);
  EXPECT_FALSE(r->error().empty());
}

TEST_F(WebRequestTest, AStalledServerTimesOutWithoutEverBlockingAFrame) {
  auto request = WebRequest::Get(server.Url("/stall"));
  // Well under the ten seconds the pump allows, so the request's own timeout ends the wait.
  request->noProgressTimeout = std::chrono::seconds(1);
  const auto start = Clock::now();
  auto r = SendAndWait(request, pump);
  const double waited = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
  EXPECT_NE(r->error().find("Request timeout"), std::string::npos) << r->error();
  // Shows that the request did reach the server, which rules out a failed connection as the cause.
  EXPECT_EQ(server.stalled(), 1);
  EXPECT_GE(waited, 0.9);
  // A second of frames about 1 ms apart could give close to a thousand; 100 leaves room for a slow
  // machine.
  EXPECT_GT(pump.frames, 100) << "frames kept coming while the server said nothing";
  EXPECT_LT(pump.slowest.count(), 100.0) << "a poll blocked";
}

TEST_F(WebRequestTest, AConnectionDroppedMidBodyIsAConnectionError) {
  auto r = SendAndWait(WebRequest::Get(server.Url("/reset")), pump);
  EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
  // The status line arrived before the drop, so 200 stands beside a failed result. Callers have to
  // look at result() and not at the status alone.
  EXPECT_EQ(r->responseCode(), 200);
  EXPECT_LT(r->text().size(), 100000u);
}

TEST_F(WebRequestTest, BodiesOverTheLimitAreRefusedWhetherOrNotTheirLengthIsAnnounced) {
  // A chunked reply has no Content-Length to refuse up front, so the limit must also be applied to
  // the bytes as they arrive.
  for (const char* path : {"/bytes/4096", "/chunked/4096"}) {
    auto request = WebRequest::Get(server.Url(path));
    request->maxBodyBytes = 1024;
    auto r = SendAndWait(request, pump);
    EXPECT_EQ(r->result(), WebRequestResult::DataProcessingError) << path;
    EXPECT_NE(r->error().find("limit"), std::string::npos) << r->error();
    EXPECT_LE(r->text().size(), 1024u);
  }
  auto request = WebRequest::Get(server.Url("/chunked/1024"));
  request->maxBodyBytes = 1024;
  // The limit is inclusive: 1024 bytes pass with a maximum of 1024.
  EXPECT_EQ(SendAndWait(request, pump)->result(), WebRequestResult::Success) << "exactly at the limit is fine";
  EXPECT_EQ(request->text().size(), 1024u);
}

TEST_F(WebRequestTest, HeadersAndBodyReachTheServerExactlyAsSent) {
  const std::string json = R"({"phone":"13800000000","smsCode":"123456","name":"小明"})";
  for (const char* method : {"POST", "PUT"}) {
    auto request = std::string(method) == "POST" ? WebRequest::Post(server.Url("/echo"), json)
                                                 : WebRequest::Put(server.Url("/echo"), json);
    request->SetRequestHeader("Authorization", "Bearer abc.def");
    request->SetRequestHeader("Device-ID", "d-42");
    request->SetRequestHeader("Channel", "Vivo");
    EXPECT_EQ(SendAndWait(request, pump)->result(), WebRequestResult::Success);
    auto got = server.received();
    EXPECT_EQ(got.method, method);
    EXPECT_EQ(got.body, json);
    auto header = [&](const char* name) {
      auto it = got.headers.find(name);
      // A missing header becomes a visible placeholder, so the comparison fails with a readable
      // message instead of dereferencing end().
      return it == got.headers.end() ? std::string("<none>") : it->second;
    };
    EXPECT_EQ(header("Authorization"), "Bearer abc.def");
    EXPECT_EQ(header("Device-ID"), "d-42");
    EXPECT_EQ(header("Channel"), "Vivo");
    // The test never sets this header; Post and Put supply it themselves.
    EXPECT_EQ(header("Content-Type"), "application/json");
    // An Expect header would have the client wait for an interim reply before sending the body.
    EXPECT_EQ(got.headers.count("Expect"), 0u);
  }
  // A plain GET carries no body and no content type.
  EXPECT_EQ(SendAndWait(WebRequest::Get(server.Url("/echo")), pump)->result(), WebRequestResult::Success);
  EXPECT_EQ(server.received().method, "GET");
  EXPECT_EQ(server.received().headers.count("Content-Type"), 0u);
}

TEST_F(WebRequestTest, RequestsThatCannotBeSentFailInALaterFrameWithoutTouchingTheNetwork) {
  struct Case {
    WebRequestPtr request;
    WebRequestResult result;
  };
  auto injected = WebRequest::Get(server.Url("/echo"));
  // A line break inside a value would end the header and start a second one, so the request has to
  // be refused as a whole.
  injected->SetRequestHeader("X-Name", "a\r\nX-Injected: 1");
  std::vector<Case> cases = {
      {WebRequest::Create(server.Url("/echo"), "BREW"), WebRequestResult::DataProcessingError},
      {injected, WebRequestResult::DataProcessingError},
      {WebRequest::Get("gopher://127.0.0.1/"), WebRequestResult::ConnectionError},
      {WebRequest::Get(server.Url("/to-file")), WebRequestResult::ConnectionError},
  };
  for (auto& c : cases) {
    bool called = false;
    c.request->Send([&](WebRequest&) { called = true; });
    // Even a request that is refused at once must not call back from inside Send; callers can rely
    // on Send returning first.
    EXPECT_FALSE(called);
    ASSERT_TRUE(pump.Until([&] { return called; }));
    EXPECT_EQ(c.request->result(), c.result) << c.request->url() << ": " << c.request->error();
  }
  EXPECT_EQ(cases[0].request->error(), "Unsupported HTTP method: BREW");
  EXPECT_EQ(cases[3].request->text().find("localhost"), std::string::npos) << "a redirect never reads local files";
  // The redirecting request does contact the server, so this check speaks only for the two
  // requests to /echo.
  EXPECT_EQ(server.received().method, "") << "nothing reached the server's echo";
}

TEST_F(WebRequestTest, FileAddressesAreReadAndMissingFilesAreConnectionErrors) {
  testing_support::TempDir dir;
  const auto file = dir.path() / "cached.bin";
  // The explicit length 9 (two bytes plus "payload") is needed because the leading zero byte would
  // otherwise end the string. The temporary stream closes at the end of the statement, so the file
  // is complete before it is requested.
  std::ofstream(file, std::ios::binary) << std::string("\x00\x01payload", 9);
  auto r = SendAndWait(WebRequest::Get("file://" + file.string()), pump);
  EXPECT_EQ(r->result(), WebRequestResult::Success);
  EXPECT_EQ(r->text(), std::string("\x00\x01payload", 9));
  auto missing = SendAndWait(WebRequest::Get("file://" + (dir.path() / "none.bin").string()), pump);
  EXPECT_EQ(missing->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(missing->responseCode(), 0);
}

// Encodes a plain one-colour picture in memory, so the texture test needs no image file and knows
// the exact size to expect.
std::string PngBytes(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
  // The memory stream cannot grow, so the encoded picture has to fit into these 64 KiB.
  std::vector<char> buffer(1 << 16);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  IMG_SavePNG_RW(surface, rw, 0);
  // The 0 passed to the save call leaves the stream open, and its position now equals the encoded
  // length. It must be read before the stream is closed.
  auto size = SDL_RWtell(rw);
  SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  return std::string(buffer.data(), static_cast<size_t>(size));
}


TEST_F(WebRequestTest, TexturesAndAudioAreDecodedAndUndecodableBytesAreDataErrors) {
  server.SetPayload(PngBytes(12, 7), "image/png");
  auto picture = SendAndWait(WebRequest::GetTexture(server.Url("/payload")), pump);
  ASSERT_EQ(picture->result(), WebRequestResult::Success) << picture->error();
  ASSERT_TRUE(picture->texture());
  EXPECT_EQ(picture->texture().width(), 12);
  EXPECT_EQ(picture->texture().height(), 7);

  server.SetPayload(test_support::SilentWav(0.5, 8000), "audio/wav");
  auto sound = SendAndWait(WebRequest::GetAudioClip(server.Url("/payload"), AudioType::WAV), pump);
  ASSERT_EQ(sound->result(), WebRequestResult::Success) << sound->error();
  ASSERT_TRUE(sound->audioClip());
  EXPECT_NEAR(sound->audioClip()->length, 0.5, 0.02);

  // The transfer itself succeeds here and only the decoding fails, which is why a data error is
  // expected and the texture and clip stay empty.
  server.SetPayload("<html>not found</html>", "text/html");
  auto badPicture = SendAndWait(WebRequest::GetTexture(server.Url("/payload")), pump);
  EXPECT_EQ(badPicture->result(), WebRequestResult::DataProcessingError);
  EXPECT_FALSE(badPicture->texture());
  auto badSound = SendAndWait(WebRequest::GetAudioClip(server.Url("/payload"), AudioType::MPEG), pump);
  EXPECT_EQ(badSound->result(), WebRequestResult::DataProcessingError);
  EXPECT_FALSE(badSound->audioClip());
  // An error page is a protocol error, not something to decode.
  auto notFound = SendAndWait(WebRequest::GetTexture(server.Url("/status/404")), pump);
  EXPECT_EQ(notFound->result(), WebRequestResult::ProtocolError);
}

// Needs no behaviour of its own; it only gives Send an owner whose lifetime the request follows.
class Host : public Component {};

TEST_F(WebRequestTest, DestroyingTheHostCancelsTheTransferAndItsCallbackNeverRuns) {
  GameObject* object = GameObject::Create("host");
  Host* host = object->AddComponent<Host>();
  bool called = false;
  auto request = WebRequest::Get(server.Url("/stall"));
  request->Send(host, [&](WebRequest&) { called = true; });
  // Destroying the host earlier could hit a request that had not reached the server; this makes
  // sure a live transfer is cancelled.
  ASSERT_TRUE(pump.Until([&] { return server.stalled() == 1; }));
  EXPECT_EQ(WebRequests::InFlight(), 1);

  Destroy(object);
  MainLoop::RunFrame(0.016f);  // the destroy takes effect at the end of the frame
  pump.Frame();
  EXPECT_EQ(WebRequests::InFlight(), 0) << "the transfer went with its host";
  server.Release();
  // The released server may answer now, and these frames give a late reply the chance to trigger
  // the callback wrongly.
  for (int i = 0; i < 50; ++i) pump.Frame();
  EXPECT_FALSE(called);
  EXPECT_TRUE(request->isAborted());
  EXPECT_FALSE(WebRequests::IsBusy());
}

TEST_F(WebRequestTest, AHostDestroyedAfterTheReplyArrivedStillNeverSeesTheCallback) {
  GameObject* object = GameObject::Create("host");
  Host* host = object->AddComponent<Host>();
  bool called = false;
  auto request = WebRequest::Get(server.Url("/json"));
  request->Send(host, [&](WebRequest&) { called = true; });
  ASSERT_TRUE(pump.Until([&] { return request->isDone(); }));
  Destroy(object);  // marked now, gone at the end of the frame
  // No main loop frame has run, so the host still exists and is only marked. The poll has to
  // honour the mark, not just a missing object.
  pump.Frame();
  EXPECT_FALSE(called);
  // A completion that is dropped must also leave the queue, or the system would stay busy for
  // good.
  EXPECT_FALSE(WebRequests::IsBusy());
}

class Fetcher : public Component {
 public:
  // Points at a local of the test, as finished does, so the outcome can still be read after the
  // component is destroyed.
  std::string* body = nullptr;
  std::string url;
  bool* finished = nullptr;
  Routine Fetch() {
    auto request = WebRequest::Get(url);
    // Suspends until the transfer is over. If the host goes away first, the routine is ended here
    // and the lines below never run.
    WebRequest& done = co_await request->SendWebRequest();
    *body = done.text();
    *finished = true;
  }
};

TEST_F(WebRequestTest, RoutinesAwaitRequestsAndEndWithTheirHost) {
  std::string body;
  bool finished = false;
  GameObject* object = GameObject::Create("fetcher");
  auto* fetcher = object->AddComponent<Fetcher>();
  fetcher->body = &body;
  fetcher->finished = &finished;
  fetcher->url = server.Url("/json");
  fetcher->StartCoroutine(fetcher->Fetch());
  // The main loop drives both the transfer (its frame hook) and the routine.
  auto end = Clock::now() + std::chrono::seconds(10);
  // Pump would only poll transfers; whole main loop frames are needed to resume the routine too.
  while (!finished && Clock::now() < end) {
    MainLoop::RunFrame(0.016f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(finished);
  EXPECT_EQ(body, R"({"code":200,"msg":"ok","data":{"n":1}})");

  // A routine whose host goes away mid-transfer ends, and so does its transfer.
  finished = false;
  fetcher->url = server.Url("/stall");
  fetcher->StartCoroutine(fetcher->Fetch());
  MainLoop::RunFrame(0.016f);
  EXPECT_EQ(WebRequests::InFlight(), 1);
  Destroy(object);
  MainLoop::RunFrame(0.016f);
  // The destroy takes effect at the end of the previous frame; this one gives the request system a
  // turn to drop the transfer.
  MainLoop::RunFrame(0.016f);
  EXPECT_EQ(WebRequests::InFlight(), 0);
  server.Release();
  for (int i = 0; i < 20; ++i) MainLoop::RunFrame(0.016f);
  // The flag was reset before the second fetch, so true here would mean the ended routine had
  // resumed.
  EXPECT_FALSE(finished);
}

}  // namespace
}  // namespace engine
