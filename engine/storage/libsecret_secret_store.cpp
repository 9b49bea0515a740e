/*
 * Keeps secrets in the desktop's Secret Service and falls back to a JSON file store when the
 * service fails. Each operation starts an asynchronous libsecret call and RunWithDeadline waits
 * for it, so callers see a plain blocking call with a time limit. Connect has to succeed before
 * the other methods run, because it checks that the library is bound and that the service answers.
 * Reads try the service first and the file second; storing in the service and deleting both clear
 * the file's copy.
 */
#include "engine/storage/libsecret_secret_store.h"

#include <cstdlib>
#include <functional>

#include "engine/core/log.h"
#include "engine/storage/file_secret_store.h"
#include "engine/storage/libsecret_api.h"

namespace engine {
namespace {

constexpr int kProbeTimeoutMs = 2000;
constexpr int kCallTimeoutMs = 5000;

const SecretSchema* Schema() {
  // The entry with a null name ends the attribute list. Secrets are stored and looked up by name
  // and scope together, so two data folders can use the same name.
  static const SecretSchema schema = {
      "org.wordtrail.Secret",
      SECRET_SCHEMA_NONE,
      {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING},
       {"scope", SECRET_SCHEMA_ATTRIBUTE_STRING},
       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &schema;
}

// Bound before any store exists: Connect refuses when libsecret is missing.
const libsecret_api::Api& Api() { return *libsecret_api::Get(nullptr); }

GMainContext* Context() {
  // Made once and never released, so a call left over from one operation can still complete while
  // a later one iterates the context.
  static GMainContext* context = Api().main_context_new();
  return context;
}

// One asynchronous libsecret call. It is heap-held because a call abandoned at its
// deadline may still complete later; the last of caller and callback frees it.
struct Call {
  std::function<void(GAsyncResult*)> finish;
  bool done = false;
  bool abandoned = false;
};

void OnReady(GObject*, GAsyncResult* result, gpointer data) {
  auto* call = static_cast<Call*>(data);
  // `finish` refers to locals of the function that started the call, which may have returned once
  // the call is abandoned.
  if (!call->abandoned) call->finish(result);
  call->done = true;
  if (call->abandoned) delete call;
}

gboolean OnDeadline(gpointer data) {
  *static_cast<bool*>(data) = true;
  return G_SOURCE_REMOVE;
}

// Runs `start(cancellable, OnReady, call)` on a private main context until it completes
// or `timeoutMs` passes; false on time-out.
bool RunWithDeadline(const std::function<void(GCancellable*, Call*)>& start, std::function<void(GAsyncResult*)> finish,
                     int timeoutMs) {
  GMainContext* context = Context();
  // Must come before `start`: the asynchronous call delivers its callback to the context that is
  // the thread's default when it begins. Waiting therefore does not run the app's own main loop.
  Api().main_context_push_thread_default(context);
  GCancellable* cancellable = Api().cancellable_new();
  auto* call = new Call{std::move(finish)};
  start(cancellable, call);
  bool expired = false;
  GSource* timer = Api().timeout_source_new(static_cast<guint>(timeoutMs));
  Api().source_set_callback(timer, OnDeadline, &expired, nullptr);
  // The attached timer also wakes the blocking iteration below when the service stays silent.
  Api().source_attach(timer, context);
  while (!call->done && !expired) Api().main_context_iteration(context, TRUE);
  // The timer holds a pointer to the local `expired`, so it must not outlive this function.
  Api().source_destroy(timer);
  Api().source_unref(timer);
  // Completion wins when both happen in one iteration. True means only that an answer came; it may
  // be an error, which `finish` records.
  bool completed = call->done;
  if (completed) {
    delete call;
  } else {
    call->abandoned = true;
    Api().cancellable_cancel(cancellable);
    // Give the cancelled call a moment to wind down on this context.
    for (int i = 0; i < 10 && !call->done; ++i) Api().main_context_iteration(context, FALSE);
    if (call->done) delete call;
  }
  Api().object_unref(cancellable);
  Api().main_context_pop_thread_default(context);
  return completed;
}

std::string TakeError(GError* error) {
  std::string text = error && error->message ? error->message : "unknown error";
  if (error) Api().error_free(error);
  return text;
}

// `ok` with no value means the service answered that there is no such secret; without `ok`,
// `error` says why.
struct Lookup {
  bool ok = false;
  std::optional<std::string> value;
  std::string error;
};

Lookup LookupSecret(const std::string& name, const std::string& scope, int timeoutMs) {
  Lookup out;
  bool completed = RunWithDeadline(
      [&](GCancellable* c, Call* call) {
        Api().password_lookup(Schema(), c, OnReady, call, "name", name.c_str(), "scope", scope.c_str(), nullptr);
      },
      [&](GAsyncResult* result) {
        GError* error = nullptr;
        gchar* password = Api().password_lookup_finish(result, &error);
        if (error) {
          out.error = TakeError(error);
          return;
        }
        out.ok = true;
        if (password) {
          out.value = std::string(password);
          Api().password_free(password);
        }
      },
      timeoutMs);
  if (!completed) out.error = "the Secret Service did not answer in time";
  return out;
}

}  // namespace

std::unique_ptr<LibsecretSecretStore> LibsecretSecretStore::Connect(const std::filesystem::path& dataDir,
                                                                    std::string& why) {
  // Without a session bus address libsecret would try to autolaunch one (and may
  // block on X11); treat that as "no Secret Service".
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!bus || !*bus) {
    why = "no session bus";
    return nullptr;
  }
  if (!libsecret_api::Get(&why)) return nullptr;
  std::error_code ec;
  // The canonical path makes different spellings of one folder, such as "data" and "./data", share
  // their secrets. If it cannot be worked out, the path is used as given.
  auto absolute = std::filesystem::weakly_canonical(std::filesystem::absolute(dataDir, ec), ec);
  std::string scope = (ec ? dataDir : absolute).string();
  // Only the answer counts: a missing "probe" secret is a success. The limit is shorter than for
  // later calls, 2 s against 5 s, to keep connecting quick.
  Lookup probe = LookupSecret("probe", scope, kProbeTimeoutMs);
  if (!probe.ok) {
    why = probe.error;
    return nullptr;
  }
  return std::unique_ptr<LibsecretSecretStore>(new LibsecretSecretStore(dataDir, std::move(scope)));
}

LibsecretSecretStore::LibsecretSecretStore(std::filesystem::path dataDir, std::string scope)
    : dataDir_(std::move(dataDir)), scope_(std::move(scope)) {}

LibsecretSecretStore::~LibsecretSecretStore() = default;

FileSecretStore& LibsecretSecretStore::Fallback() {
  if (!fallback_) fallback_ = std::make_unique<FileSecretStore>(dataDir_);
  return *fallback_;
}

std::optional<std::string> LibsecretSecretStore::Get(std::string_view name) {
  Lookup found = LookupSecret(std::string(name), scope_, kCallTimeoutMs);
  if (!found.ok) Log::Warning("secrets: Secret Service lookup failed: " + found.error);
  if (found.value) return found.value;
  std::error_code ec;
  // The check avoids building the file store while no file exists. A failed lookup also ends up
  // here, so a value in the file can still answer.
  if (fallback_ || std::filesystem::exists(dataDir_ / FileSecretStore::kFileName, ec)) return Fallback().Get(name);
  return std::nullopt;
}

bool LibsecretSecretStore::Set(std::string_view name, std::string_view value) {
  const std::string key(name), secret(value), label = "WordTrail " + key;
  bool stored = false;
  std::string error;
  bool completed = RunWithDeadline(
      [&](GCancellable* c, Call* call) {
        Api().password_store(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), c, OnReady, call,
                              "name", key.c_str(), "scope", scope_.c_str(), nullptr);
      },
      [&](GAsyncResult* result) {
        GError* e = nullptr;
        stored = Api().password_store_finish(result, &e);
        if (e) error = TakeError(e);
      },
      kCallTimeoutMs);
  if (!completed) error = "the Secret Service did not answer in time";
  if (stored) {
    // A value parked in the file earlier is now stale.
    std::error_code ec;
    // Left in place, the old value would be returned by Get when a later service lookup fails.
    if (fallback_ || std::filesystem::exists(dataDir_ / FileSecretStore::kFileName, ec)) Fallback().Delete(name);
    return true;
  }
  Log::Warning("secrets: Secret Service refused to store \"" + key + "\" (" + error + "); using the file instead");
  return Fallback().Set(name, value);
}

bool LibsecretSecretStore::Delete(std::string_view name) {
  const std::string key(name);
  std::string error;
  bool completed = RunWithDeadline(
      [&](GCancellable* c, Call* call) {
        Api().password_clear(Schema(), c, OnReady, call, "name", key.c_str(), "scope", scope_.c_str(), nullptr);
      },
      [&](GAsyncResult* result) {
        GError* e = nullptr;
        // The returned flag is ignored: it is also false when nothing matched, and deleting an
        // absent secret counts as success.
        Api().password_clear_finish(result, &e);
        if (e) error = TakeError(e);
      },
      kCallTimeoutMs);
  if (!completed) error = "the Secret Service did not answer in time";
  bool ok = error.empty();
  if (!ok) Log::Warning("secrets: Secret Service could not delete \"" + key + "\": " + error);
  std::error_code ec;
  if (fallback_ || std::filesystem::exists(dataDir_ / FileSecretStore::kFileName, ec)) {
    // Delete stands before `&& ok` so that the file's copy is removed even when the service
    // failed.
    ok = Fallback().Delete(name) && ok;
  }
  return ok;
}

}  // namespace engine
