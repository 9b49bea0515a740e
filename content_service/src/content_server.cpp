/*
 * Serves the app's JSON API, media files, info pages and a fault-control endpoint over HTTP on the
 * loopback address. An API request passes the pre-routing step, which may inject a fault, then a
 * shared wrapper that parses the body and authenticates the user, then a call into
 * ContentServiceCore; post-routing may still spoil the reply before it is sent and logged. The
 * steps share per-thread notes, reset at the start of each request. Binding must come before
 * listening, and stopping joins the background thread if there is one.
 */
#include "content_service/src/content_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "content_service/src/content_service_core.h"
#include "content_service/src/fault_injector.h"
#include "content_service/src/media_files.h"
#include "content_service/src/request_body.h"
#include "content_service/src/service_log.h"

namespace content {
namespace {

// 1 MiB. A larger request body is refused by httplib with 413, which the error handler turns into
// JSON.
constexpr std::size_t kMaxBodyBytes = 1 << 20;

// Per-request notes between the pre-routing, handler, post-routing and logger steps,
// which all run on the request's thread.
struct RequestNotes {
  std::chrono::steady_clock::time_point start;
  // The code inside the JSON body, kept for the log because most API errors travel with HTTP
  // status 200. It stays 0 for replies that do not set it, such as media files.
  int bodyCode = 0;
  // Both flags are set before the handler runs and acted on in post-routing, once the real reply
  // exists.
  bool truncate = false;
  bool dropReply = false;
  std::string fault;
};
// A worker thread serves many requests in turn, so the pre-routing step must reset this or one
// request's fault would spoil the next.
thread_local RequestNotes notes;

// With the replace handler, invalid UTF-8 in a string becomes U+FFFD; the default handler would
// throw while the reply is being built.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

void SendJson(httplib::Response& res, const Json& j, int httpStatus = 200) {
  res.status = httpStatus;
  res.set_content(Dump(j), "application/json; charset=utf-8");
}

// Sends the result with HTTP status 200 whatever its code, so clients must read `code` in the
// body. dataBeforeMsg changes the order in which the two keys are added, and `data` is left out
// when the result has none.
void SendResult(httplib::Response& res, const ApiResult& r, bool dataBeforeMsg = false) {
  Json j;
  j["code"] = r.code;
  if (dataBeforeMsg && r.data) j["data"] = *r.data;
  j["msg"] = r.msg;
  if (!dataBeforeMsg && r.data) j["data"] = *r.data;
  notes.bodyCode = r.code;
  SendJson(res, j);
}

// Works character by character, so an ampersand it has just written is not escaped again: `A & B`
// becomes `A &amp; B`.
std::string HtmlEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

// Reads the whole file into memory. An empty file gives an empty string; nullopt means that it
// could not be opened.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

// The route handlers capture `this`, so an Impl must stay at one address for as long as the server
// runs; ContentServer holds it through a unique_ptr.
struct ContentServer::Impl {
  ServiceOptions options;
  std::unique_ptr<ContentServiceCore> core;
  FaultInjector faults;
  httplib::Server http;
  // 0 until Bind has succeeded.
  int port = 0;
  std::thread thread;

  using Handler = std::function<ApiResult(const httplib::Request&, const std::optional<User>&)>;

  // A content folder that cannot be loaded makes the constructor throw, so no server exists
  // without a catalogue.
  explicit Impl(ServiceOptions o) : options(std::move(o)) {
    SetLogQuiet(options.quiet);
    auto catalogue = Catalogue::Load(options.contentDir);
    core = std::make_unique<ContentServiceCore>(options, std::move(catalogue));
    http.set_payload_max_length(kMaxBodyBytes);
    Routes();
  }

  // Registers one endpoint behind the common steps: parse the body (POST only), authenticate, call
  // fn, send its result. The body comes first, so a POST with a bad body and no login gets the
  // body error rather than the unauthorized one.
  void Api(const char* method, const char* path, bool needsUser, bool dataBeforeMsg,
           std::function<ApiResult(const httplib::Request&, const Json&, const std::optional<User>&)> fn) {
    // `path` is captured as a bare pointer for use in the error log, so callers must pass text
    // that outlives the server, such as a string literal.
    auto handler = [this, needsUser, dataBeforeMsg, fn, path](const httplib::Request& req, httplib::Response& res) {
      try {
        Json body = Json::object();
        if (req.method == "POST") {
          auto parsed = ParseRequestBody(req.body);
          if (auto* error = std::get_if<ApiResult>(&parsed)) {
            SendResult(res, *error);
            return;
          }
          body = std::move(std::get<Json>(parsed));
        }
        std::optional<User> user;
        std::string auth = req.get_header_value("Authorization");
        // The header is checked even where no login is needed, so an open endpoint such as
        // getSmsCode can still learn who is calling.
        if (!auth.empty()) user = core->Authenticate(auth);
        // This check is what lets handlers registered with needsUser use `*u` without testing it.
        if (needsUser && !user) {
          SendResult(res, ApiResult::Error(kUnauthorized, "登录已过期，请重新登录"));
          return;
        }
        SendResult(res, fn(req, body, user), dataBeforeMsg);
      } catch (const FieldError& e) {
        SendResult(res, ApiResult::Error(kBadRequest, e.message));
      } catch (const std::exception& e) {
        // The details go to the log and the client gets a general message, whereas the text of a
        // FieldError above is sent to the client.
        Log(LogLevel::Error, "handler_failed", {{"path", path}, {"error", e.what()}});
        SendResult(res, ApiResult::Error(kServerError, "服务器内部错误"));
      }
    };
    if (std::string(method) == "POST") http.Post(path, handler);
    else http.Get(path, handler);
  }

  // The two flags after each path are needsUser and dataBeforeMsg. A lambda may dereference `u`
  // only if the first is true. A missing query parameter or header arrives as an empty string,
  // which the core has to deal with.
  void Routes() {
    using Req = const httplib::Request&;
    using Opt = const std::optional<User>&;
    Api("POST", "/app/common/getSmsCode", false, false, [this](Req, const Json& b, Opt u) { return core->SendSmsCode(b, u); });
    Api("POST", "/app/user/login", false, false, [this](Req, const Json& b, Opt) { return core->Login(b); });
    Api("GET", "/app/user/getInfo", true, false, [this](Req, const Json&, Opt u) { return core->UserInfo(*u); });
    Api("POST", "/app/member/updateInfo", true, false, [this](Req, const Json& b, Opt u) { return core->UpdateInfo(*u, b); });
    Api("POST", "/app/user/loginOff", true, false, [this](Req, const Json& b, Opt u) { return core->RemoveAccount(*u, b); });
    Api("POST", "/app/common/commitSuggest", true, false,
        [this](Req, const Json& b, Opt u) { return core->CommitSuggest(*u, b); });
    Api("GET", "/app/book/getBooks", true, false, [this](Req, const Json&, Opt) { return core->Books(); });
    Api("POST", "/app/book/changeBook", true, false, [this](Req, const Json& b, Opt u) { return core->ChangeBook(*u, b); });
    Api("GET", "/app/level/getCurrent", true, true, [this](Req, const Json&, Opt u) { return core->Current(*u); });
    Api("GET", "/app/level/getLevelList", true, true,
        [this](Req r, const Json&, Opt u) { return core->LevelList(*u, r.get_param_value("bookId")); });
    Api("POST", "/app/level/loadLevelData", true, false,
        [this](Req, const Json& b, Opt u) { return core->LoadLevelData(*u, b); });
    Api("GET", "/app/game/getGames", true, false,
        [this](Req r, const Json&, Opt u) { return core->Games(*u, r.get_param_value("levelId")); });
    // The key comes from a header, not the body, so it is handed to the core as a separate
    // argument.
    Api("POST", "/app/level/commit", true, false, [this](Req r, const Json& b, Opt u) {
      return core->Commit(*u, b, r.get_header_value("Idempotency-Key"));
    });
    Api("POST", "/app/level/unlock", true, false, [this](Req, const Json& b, Opt u) { return core->Unlock(*u, b); });
    Api("GET", "/app/common/getAllAvatar", true, false, [this](Req, const Json&, Opt) { return core->AllAvatars(); });
    Api("GET", "/app/level/getRandomPlayers", true, false,
        [this](Req r, const Json&, Opt) { return core->RandomPlayers(r.get_param_value("count")); });
    Api("GET", "/app/common/getCommonInfo", false, false,
        [this](Req r, const Json&, Opt) { return core->CommonInfo(r.get_param_value("infoCode")); });
    Api("GET", "/app/common/checkAppUpdate", false, false,
        [this](Req r, const Json&, Opt) { return core->CheckAppUpdate(r.get_header_value("App-Version")); });

    // The capture is the path below the media root: `/data/a/b.mp3` asks for `a/b.mp3`. A path
    // that does not resolve and a file that cannot be read both end in the same 404.
    http.Get(R"(/data/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      auto file = ResolveMediaFile(options.mediaDir, req.matches[1]);
      std::optional<std::string> bytes = file ? ReadFile(*file) : std::nullopt;
      if (!bytes) {
        res.status = 404;
        res.set_content("not found", "text/plain");
        return;
      }
      res.set_header("Cache-Control", "public, max-age=86400");
      res.set_content(std::move(*bytes), MediaContentType(*file).c_str());
    });

    http.Get(R"(/pages/([a-z0-9_]+\.html))", [this](const httplib::Request& req, httplib::Response& res) {
      const PageEntry* page = core->catalogue().FindPageByFile(req.matches[1]);
      if (!page) {
        // The body is left empty here, so the error handler fills in its JSON 404.
        res.status = 404;
        return;
      }
      // The title is plain text and is escaped in both places; page->html is markup and goes in
      // unchanged.
      std::string html =
          "<!doctype html>\n<html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
          HtmlEscape(page->title) +
          "</title><style>body{font-family:sans-serif;margin:24px;line-height:1.6;color:#333}"
          "h1{color:#fc7100;font-size:1.4em}</style></head><body><h1>" +
          HtmlEscape(page->title) + "</h1>\n" + page->html + "\n</body></html>\n";
      res.set_content(html, "text/html; charset=utf-8");
    });

    auto faults_handler = [this](const httplib::Request& req, httplib::Response& res) {
      if (!options.faults) {
        SendJson(res, Json{{"code", kForbidden}, {"msg", "fault injection is off (start with --faults)"}}, 403);
        return;
      }
      if (req.method == "GET") {
        // Going through text turns what Describe returns into the Json type used for replies.
        SendJson(res, Json{{"code", kOk}, {"msg", "success"}, {"data", Json::parse(faults.Describe().dump())}});
        return;
      }
      nlohmann::json body;
      try {
        body = nlohmann::json::parse(req.body);
      } catch (const nlohmann::json::exception& e) {
        SendJson(res, Json{{"code", kBadRequest}, {"msg", std::string("bad JSON: ") + e.what()}});
        return;
      }
      // An empty string from Configure means success; otherwise it is the message for the client,
      // sent with HTTP status 200.
      std::string error = faults.Configure(body);
      if (!error.empty()) SendJson(res, Json{{"code", kBadRequest}, {"msg", error}});
      else SendJson(res, Json{{"code", kOk}, {"msg", "success"}});
    };
    http.Post("/__faults", faults_handler);
    http.Get("/__faults", faults_handler);

    // Runs before a route is chosen. Unhandled lets routing continue; Handled means that the reply
    // is already set and no route handler runs.
    http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
      notes = RequestNotes{};
      notes.start = std::chrono::steady_clock::now();
      if (!options.faults) return httplib::Server::HandlerResponse::Unhandled;
      return ApplyFault(req, res);
    });
    http.set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
      // Checked before truncate, so dropReply wins when a rule sets both.
      if (notes.dropReply) {
        // The handler has done its work; the client sees the connection close instead
        // of the reply.
        std::string type = res.get_header_value("Content-Type");
        // At least one byte is announced, because with a length of 0 there would be nothing left
        // to fail on and the reply would look complete.
        const std::size_t length = std::max<std::size_t>(res.body.size(), 1);
        // httplib prefers a non-empty body to a content provider, so the body must go.
        res.body.clear();
        res.set_content_provider(length, type.c_str(),
                                 [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
      }
      if (!notes.truncate) return;
      // Announce the whole length, send half, then fail the write: the client sees the
      // connection close mid-body.
      auto body = std::make_shared<std::string>(std::move(res.body));
      std::string type = res.get_header_value("Content-Type");
      res.body.clear();
      std::size_t half = body->size() / 2;
      // The provider runs after this handler has returned, so it shares ownership of the body. For
      // 101 bytes, half is 50: the call at offset 0 writes 50 bytes and the call at offset 50
      // fails.
      res.set_content_provider(
          body->size(), type.c_str(), [body, half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset < half) return sink.write(body->data() + offset, half - offset);
            return false;
          });
    });
    // Called for error statuses. A reply that already has a body, such as the media 404 or an
    // injected fault page, is kept; the rest get JSON, so that API clients can parse them.
    http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
      if (!res.body.empty()) return;
      if (res.status == 413) SendJson(res, Json{{"code", 413}, {"msg", "请求体过大"}}, 413);
      else if (res.status == 404) SendJson(res, Json{{"code", 404}, {"msg", "接口不存在"}}, 404);
      else SendJson(res, Json{{"code", res.status}, {"msg", "请求失败"}}, res.status);
    });
    http.set_logger([](const httplib::Request& req, const httplib::Response& res) {
      // The start time is taken before any injected delay, so the logged time includes it.
      auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - notes.start);
      Log(LogLevel::Info, "request",
          {{"method", req.method},
           {"path", req.path},
           {"status", std::to_string(res.status)},
           {"code", std::to_string(notes.bodyCode)},
           {"ms", std::to_string(ms.count())},
           {"fault", notes.fault.empty() ? "-" : notes.fault}});
    });
  }

  // Applies the rule for this path, if there is one. A delay combines with every other kind. After
  // it, the first match of drop, malformed, bodyCode and httpStatus answers the request without
  // running the handler; truncate and dropReply let the handler do its work and only leave a note
  // for post-routing.
  httplib::Server::HandlerResponse ApplyFault(const httplib::Request& req, httplib::Response& res) {
    using HR = httplib::Server::HandlerResponse;
    auto rule = faults.Take(req.path);
    if (!rule) return HR::Unhandled;
    // Sleeps on the request's own thread, which serves nothing else meanwhile.
    if (rule->delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(rule->delayMs));
    notes.fault = rule->delayMs > 0 ? "delay" : "";
    // Joins the kinds for the log: a delayed drop is recorded as `delay+drop`.
    auto mark = [&](const char* kind) { notes.fault += (notes.fault.empty() ? "" : "+") + std::string(kind); };
    // 0 means that the rule sets no status, so malformed and bodyCode replies then go out with
    // 200.
    int status = rule->httpStatus ? rule->httpStatus : 200;
    if (rule->drop) {
      mark("drop");
      res.status = 200;
      // Announces 1024 bytes and fails on the first write, so the client gets no body. Unlike
      // dropReply, the request has had no effect on the core.
      res.set_content_provider(1024, "application/json",
                               [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
      return HR::Handled;
    }
    if (rule->malformed) {
      mark("malformed");
      res.status = status;
      // The JSON breaks off inside an array, so a client's parser has to fail even though the
      // start looks like a success.
      res.set_content("{\"code\":200,\"msg\":\"success\",\"data\":{\"levels\":[<html>", "application/json");
      return HR::Handled;
    }
    if (rule->bodyCode) {
      mark("code");
      Json j;
      j["code"] = *rule->bodyCode;
      if (rule->msg) j["msg"] = *rule->msg;
      notes.bodyCode = *rule->bodyCode;
      SendJson(res, j, status);
      return HR::Handled;
    }
    // Reached only without a bodyCode, so the client gets a bare HTTP error with an HTML body
    // instead of JSON.
    if (rule->httpStatus) {
      mark("status");
      res.status = rule->httpStatus;
      res.set_content("<html><body><h1>" + std::to_string(rule->httpStatus) + " injected fault</h1></body></html>",
                      "text/html");
      return HR::Handled;
    }
    if (rule->truncate) {
      mark("truncate");
      notes.truncate = true;
    }
    if (rule->dropReply) {
      mark("dropReply");
      notes.dropReply = true;
    }
    return HR::Unhandled;
  }
};

ContentServer::ContentServer(ServiceOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// A std::thread destroyed while still joinable ends the program, so the server is stopped and
// joined first.
ContentServer::~ContentServer() { Stop(); }

// Port 0 lets the system pick a free port, and the return value tells which. Throws if the address
// cannot be bound.
int ContentServer::Bind() {
  int port = impl_->options.port == 0 ? impl_->http.bind_to_any_port("127.0.0.1")
                                      : (impl_->http.bind_to_port("127.0.0.1", impl_->options.port)
                                             ? impl_->options.port
                                             : -1);
  if (port <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(impl_->options.port));
  impl_->port = port;
  // baseUrl() reads impl_->port, so the port has to be stored before this line.
  impl_->core->SetPublicBase(impl_->options.publicUrl.empty() ? baseUrl() : impl_->options.publicUrl);
  Log(LogLevel::Info, "started",
      {{"port", std::to_string(port)}, {"db", impl_->options.db}, {"media", impl_->options.mediaDir.empty() ? "-" : impl_->options.mediaDir},
       {"faults", impl_->options.faults ? "on" : "off"}});
  return port;
}

// Blocks until the server is stopped, and needs a successful Bind first.
void ContentServer::Run() { impl_->http.listen_after_bind(); }

// Binds on the caller's thread, so a port that is taken throws here and not inside the new thread.
// On return the server is accepting requests.
void ContentServer::Start() {
  Bind();
  impl_->thread = std::thread([this] { Run(); });
  // stop() only reaches a server whose accept loop has begun.
  while (!impl_->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Can be called again, as the destructor does after an explicit Stop: the thread is no longer
// joinable then. After Run on the caller's own thread there is nothing to join.
void ContentServer::Stop() {
  if (!impl_) return;
  impl_->http.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

int ContentServer::port() const { return impl_->port; }

std::string ContentServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

}  // namespace content
