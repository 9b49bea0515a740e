// The curl multi handle behind every WebRequest, advanced once per frame.
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/frame_hooks.h"
#include "engine/core/log.h"
#include "engine/net/curl_library.h"
#include "engine/net/web_request_access.h"

namespace engine {
namespace {

// One request in flight. It lives on the heap at a fixed address because curl keeps raw pointers
// to it and to errorBuffer until the easy handle is cleaned up. Its shared pointer keeps the
// request alive even if the caller drops theirs.
struct Transfer {
  WebRequestPtr request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  bool overLimit = false;
};

struct Driver {
  const net_detail::Curl* curl = nullptr;  // null when libcurl is missing: every request fails
  CURLM* multi = nullptr;
  std::vector<Transfer*> active;
  std::vector<WebRequestPtr> ready;  // finished; callbacks run at the next Poll
  bool hooked = false;

  Driver() : curl(net_detail::LoadCurl()) {
    if (!curl) {
      Log::Warning("web requests: libcurl not available: " + net_detail::CurlError());
      return;
    }
    // Must come before any other curl call; D() constructs a single Driver, so it runs once.
    curl->global_init(CURL_GLOBAL_DEFAULT);
    multi = curl->multi_init();
  }
};

// Made by the first request, so libcurl is not loaded before one is needed. Never
// destroyed: requests may still be referenced during static destruction.
Driver* g_driver = nullptr;

Driver& D() {
  if (!g_driver) g_driver = new Driver;
  return *g_driver;
}

// Only called for transfers, which exist only once libcurl is loaded.
const net_detail::Curl& C() { return *D().curl; }

// The flag makes this install one hook however many requests are sent. Both Start and Complete
// call it, so even a request that fails at once gets a Poll to deliver its callback.
void EnsureHooked() {
  Driver& d = D();
  if (d.hooked) return;
  d.hooked = true;
  FrameHook hook;
  hook.beforeUpdate = [] { WebRequests::Poll(); };
  hook.isBusy = [] { return WebRequests::IsBusy(); };
  FrameHooks::Add(std::move(hook));
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  std::string& body = WebRequestAccess::responseBody(*t->request);
  // The check comes before the append, so the stored body never exceeds the limit: with a limit of
  // 1000 and 900 bytes held, a chunk of 100 is accepted and one of 101 is refused whole.
  if (body.size() + n > t->request->maxBodyBytes) {
    t->overLimit = true;
    return 0;  // aborts the transfer
  }
  body.append(data, n);
  return n;
}

std::string Trim(std::string_view text) {
  size_t start = 0, end = text.size();
  while (start < end && (text[start] == ' ' || text[start] == '\t')) ++start;
  while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' ||
                         text[end - 1] == '\n')) {
    --end;
  }
  return std::string(text.substr(start, end - start));
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  std::string_view line(data, n);
  WebRequest& r = *t->request;
  if (line.rfind("HTTP/", 0) == 0) {
    // A new response (after a redirect or a 100 Continue): forget the previous one's.
    WebRequestAccess::statusLine(r) = Trim(line);
    WebRequestAccess::responseHeaders(r).clear();
    WebRequestAccess::responseBody(r).clear();
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    // Splits at the first colon only, so "Date: 10:30" gives "Date" and "10:30". Lines without a
    // colon, such as the blank one ending the headers, are skipped.
    WebRequestAccess::responseHeaders(r).emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
  return n;
}

// Order matters: the handle leaves the multi handle before cleanup, and the header list is freed
// last because curl only borrows it. Deleting t may drop the last reference to the request, so a
// caller that still needs the request must hold its own pointer.
void Release(Transfer* t) {
  C().multi_remove_handle(D().multi, t->easy);
  C().easy_cleanup(t->easy);
  C().slist_free_all(t->headers);
  WebRequestAccess::transfer(*t->request) = nullptr;
  delete t;
}

void Configure(Transfer* t) {
  WebRequest& r = *t->request;
  CURL* e = t->easy;
  C().easy_setopt(e, CURLOPT_URL, r.url().c_str());
  // Lets Poll get from a finished easy handle back to its Transfer.
  C().easy_setopt(e, CURLOPT_PRIVATE, t);
  C().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  C().easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  C().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
  C().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  C().easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  C().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");  // a server never sends us to file://
  C().easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  C().easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  C().easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  C().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeout.count()));
  C().easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // Together with the limit of 1 byte per second above, this aborts a stalled transfer. Zero would
  // switch the check off in curl, so a timeout of 0 is raised to 1 second.
  C().easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max<long long>(1, r.noProgressTimeout.count())));
  if (r.timeout.count() > 0) C().easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count()));
  // Refuses a reply up front when its announced size is too large; OnBody catches those that
  // announce no size.
  C().easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
  C().easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  C().easy_setopt(e, CURLOPT_WRITEDATA, t);
  C().easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
  C().easy_setopt(e, CURLOPT_HEADERDATA, t);

  const std::string& method = r.method();
  std::string& body = WebRequestAccess::body(r);
  if (method == "GET") {
    C().easy_setopt(e, CURLOPT_HTTPGET, 1L);
  } else if (method == "HEAD") {
    C().easy_setopt(e, CURLOPT_NOBODY, 1L);
  } else {
    if (method != "POST") C().easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
    if (method == "POST" || method == "PUT" || method == "PATCH" || !body.empty()) {
      // curl does not copy this buffer, so the body must stay unchanged until the transfer ends.
      // The option also selects POST, which is why PUT and PATCH need CUSTOMREQUEST above. The
      // explicit size lets bodies contain zero bytes.
      C().easy_setopt(e, CURLOPT_POSTFIELDS, body.data());
      C().easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }
  }
  // No "Expect: 100-continue" round trip before larger bodies.
  t->headers = C().slist_append(t->headers, "Expect:");
  for (const auto& [name, value] : WebRequestAccess::requestHeaders(r)) {
    // "Name;" is curl's way of sending a header with an empty value.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    // slist_append copies the text, so the temporary line may go out of scope.
    t->headers = C().slist_append(t->headers, line.c_str());
  }
  C().easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
}

void Classify(Transfer* t, CURLcode code) {
  WebRequest& r = *t->request;
  long status = 0;
  C().easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
  // Tested first because OnBody's refusal also reaches here as a curl write error, which the next
  // branch would report as a connection failure.
  if (t->overLimit || code == CURLE_FILESIZE_EXCEEDED) {
    WebRequestAccess::Finish(r, WebRequestResult::DataProcessingError, status,
                             "Response body is larger than the limit of " + std::to_string(r.maxBodyBytes) +
                                 " bytes");
  } else if (code != CURLE_OK) {
    std::string error = t->errorBuffer[0] ? t->errorBuffer : C().easy_strerror(code);
    // Connect, no-progress and whole-transfer timeouts share this code, so all three get the
    // prefix.
    if (code == CURLE_OPERATION_TIMEDOUT) error = "Request timeout: " + error;
    WebRequestAccess::Finish(r, WebRequestResult::ConnectionError, status, std::move(error));
  } else if (status >= 400) {
    std::string line = WebRequestAccess::statusLine(r);
    WebRequestAccess::Finish(r, WebRequestResult::ProtocolError, status,
                             line.empty() ? "HTTP/1.1 " + std::to_string(status) : line);
  } else {
    WebRequestAccess::Finish(r, WebRequestResult::Success, status, {});
  }
}

void Deliver(const WebRequestPtr& request) {
  WebRequest& r = *request;
  if (r.isAborted()) return;
  // Both functions are taken out of the request so that what they capture is released when Deliver
  // returns, not when the request dies.
  auto alive = std::move(WebRequestAccess::alive(r));
  auto callback = std::move(WebRequestAccess::onComplete(r));
  // The host may have gone away between the reply's arrival and this frame, so it is checked again
  // here.
  if (!callback || (alive && !alive())) return;
  // An exception stops here so that the other completions due in the same Poll still run.
  try {
    callback(r);
  } catch (const std::exception& e) {
    Log::Error("web request: completion of " + r.url() + " threw: " + e.what());
  } catch (...) {
    Log::Error("web request: completion of " + r.url() + " threw");
  }
}

}  // namespace

namespace WebRequestDriver {

void Start(const WebRequestPtr& request) {
  EnsureHooked();
  Driver& d = D();
  if (!d.curl || !d.multi) {
    // Each failure path finishes the request and queues it, so the callback runs from a later Poll
    // and never inside Start.
    WebRequestAccess::Finish(*request, WebRequestResult::ConnectionError, 0, "Cannot create a transfer");
    Complete(request);
    return;
  }
  auto* t = new Transfer;
  t->request = request;
  t->easy = C().easy_init();
  if (!t->easy) {
    delete t;
    WebRequestAccess::Finish(*request, WebRequestResult::ConnectionError, 0, "Cannot create a transfer");
    Complete(request);
    return;
  }
  Configure(t);
  // On failure the handle never joined the multi handle, so it is freed by hand instead of through
  // Release.
  if (C().multi_add_handle(d.multi, t->easy) != CURLM_OK) {
    C().easy_cleanup(t->easy);
    C().slist_free_all(t->headers);
    delete t;
    WebRequestAccess::Finish(*request, WebRequestResult::ConnectionError, 0, "Cannot start the transfer");
    Complete(request);
    return;
  }
  WebRequestAccess::transfer(*request) = t;
  d.active.push_back(t);
}

// Does nothing once the transfer has ended, since Release has nulled the pointer. The request is
// not put in ready, so no callback follows.
void Cancel(WebRequest& request) {
  auto* t = static_cast<Transfer*>(WebRequestAccess::transfer(request));
  if (!t) return;
  Driver& d = D();
  d.active.erase(std::remove(d.active.begin(), d.active.end(), t), d.active.end());
  // Keep the request alive until its handle is gone.
  WebRequestPtr keep = t->request;
  Release(t);
}

void Complete(const WebRequestPtr& request) {
  EnsureHooked();
  D().ready.push_back(request);
}

}  // namespace WebRequestDriver

namespace WebRequests {

void Poll() {
  if (!g_driver) return;
  Driver& d = *g_driver;
  if (!d.ready.empty()) {
    // Callbacks may send new requests, and one that fails at once is pushed to d.ready. Walking a
    // separate list keeps the iteration valid and leaves such requests for the next Poll.
    auto due = std::move(d.ready);
    d.ready.clear();
    for (const auto& request : due) Deliver(request);
  }
  // Hosts that went away take their transfers with them.
  for (size_t i = 0; i < d.active.size();) {
    Transfer* t = d.active[i];
    auto& alive = WebRequestAccess::alive(*t->request);
    if (alive && !alive()) {
      // Finish below still needs the request after Release has deleted the Transfer that held it.
      WebRequestPtr request = t->request;
      WebRequestAccess::SetAborted(*request);
      d.active.erase(d.active.begin() + static_cast<long>(i));
      Release(t);
      WebRequestAccess::Finish(*request, WebRequestResult::ConnectionError, 0, "Request aborted");
      // The next transfer has moved into slot i, so i stays as it is.
      continue;
    }
    ++i;
  }
  if (d.active.empty()) return;
  // Skip the walk over every transfer when no socket is ready and no curl timer is due
  // (the common frame: replies still on their way).
  long dueInMs = -1;
  C().multi_timeout(d.multi, &dueInMs);
  // 0 means a timer is due now, so curl must run; -1 means none is set. With 250 ms left, the
  // zero-timeout poll decides: no ready socket ends this frame's work.
  if (dueInMs != 0) {
    int ready = 0;
    C().multi_poll(d.multi, nullptr, 0, 0, &ready);
    if (ready == 0) return;
  }
  int running = 0;
  C().multi_perform(d.multi, &running);
  int queued = 0;
  while (CURLMsg* message = C().multi_info_read(d.multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    C().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
    if (!t) continue;
    // Classify reads the handle, the error buffer and the message, all of which are gone or
    // invalid after Release. Queuing the request here, after this Poll's deliveries, makes its
    // callback run in the next one.
    Classify(t, message->data.result);
    d.active.erase(std::remove(d.active.begin(), d.active.end(), t), d.active.end());
    d.ready.push_back(t->request);
    Release(t);
  }
}

bool IsBusy() {
  if (!g_driver) return false;
  const Driver& d = *g_driver;
  // A finished request still counts until its callback is due: with one in ready and none active,
  // this is true while InFlight gives 0.
  return !d.active.empty() || !d.ready.empty();
}

int InFlight() { return g_driver ? static_cast<int>(g_driver->active.size()) : 0; }

void AbortAll() {
  if (!g_driver) return;
  Driver& d = *g_driver;
  // Works on a copy because cancelling a transfer erases it from d.active.
  auto active = d.active;
  for (Transfer* t : active) t->request->Abort();
  for (const auto& request : d.ready) WebRequestAccess::SetAborted(*request);
  d.ready.clear();
}

}  // namespace WebRequests
}  // namespace engine
