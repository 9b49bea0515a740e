/*
 * Loads libsecret at run time on the first call and keeps the resolved libsecret and GLib
 * functions in one static table, which later calls return without binding again.
 */
#include "engine/storage/libsecret_api.h"

#include <string>

#include "engine/core/shared_library.h"

namespace engine::libsecret_api {

const Api* Get(std::string* why) {
  // GLib's and GIO's symbols resolve through libsecret's own dependencies.
  static const BoundLibrary<Api> loaded("libsecret-1.so.0", [](SharedLibrary& l, Api& api) {
    // The chain stops at the first name that fails to bind, leaving the entries after it unbound
    // and the result false. A new member of Api needs its own Bind here, or it would be called
    // without having been resolved.
    return l.Bind(api.password_lookup, "secret_password_lookup") &&
           l.Bind(api.password_lookup_finish, "secret_password_lookup_finish") &&
           l.Bind(api.password_store, "secret_password_store") &&
           l.Bind(api.password_store_finish, "secret_password_store_finish") &&
           l.Bind(api.password_clear, "secret_password_clear") &&
           l.Bind(api.password_clear_finish, "secret_password_clear_finish") &&
           l.Bind(api.password_free, "secret_password_free") &&
           l.Bind(api.main_context_new, "g_main_context_new") &&
           l.Bind(api.main_context_push_thread_default, "g_main_context_push_thread_default") &&
           l.Bind(api.main_context_pop_thread_default, "g_main_context_pop_thread_default") &&
           l.Bind(api.main_context_iteration, "g_main_context_iteration") &&
           l.Bind(api.cancellable_new, "g_cancellable_new") && l.Bind(api.cancellable_cancel, "g_cancellable_cancel") &&
           l.Bind(api.timeout_source_new, "g_timeout_source_new") &&
           l.Bind(api.source_set_callback, "g_source_set_callback") && l.Bind(api.source_attach, "g_source_attach") &&
           l.Bind(api.source_destroy, "g_source_destroy") && l.Bind(api.source_unref, "g_source_unref") &&
           l.Bind(api.object_unref, "g_object_unref") && l.Bind(api.error_free, "g_error_free");
  });
  const Api* api = loaded.api();
  // `why` is written only on failure and may be null, which suits callers that already know the
  // library is present.
  if (!api && why) *why = "libsecret not available: " + loaded.error();
  return api;
}

}  // namespace engine::libsecret_api
