#pragma once
// libsecret and the GLib calls the Secret Service store makes, bound when a store is
// first connected: GLib, GIO and libsecret stay out of the start-up's loading.
#include <libsecret/secret.h>

#include <string>

namespace engine::libsecret_api {

struct Api {
  decltype(&::secret_password_lookup) password_lookup;
  decltype(&::secret_password_lookup_finish) password_lookup_finish;
  decltype(&::secret_password_store) password_store;
  decltype(&::secret_password_store_finish) password_store_finish;
  decltype(&::secret_password_clear) password_clear;
  decltype(&::secret_password_clear_finish) password_clear_finish;
  decltype(&::secret_password_free) password_free;
  decltype(&::g_main_context_new) main_context_new;
  decltype(&::g_main_context_push_thread_default) main_context_push_thread_default;
  decltype(&::g_main_context_pop_thread_default) main_context_pop_thread_default;
  decltype(&::g_main_context_iteration) main_context_iteration;
  decltype(&::g_cancellable_new) cancellable_new;
  decltype(&::g_cancellable_cancel) cancellable_cancel;
  decltype(&::g_timeout_source_new) timeout_source_new;
  decltype(&::g_source_set_callback) source_set_callback;
  decltype(&::g_source_attach) source_attach;
  decltype(&::g_source_destroy) source_destroy;
  decltype(&::g_source_unref) source_unref;
  decltype(&::g_object_unref) object_unref;
  decltype(&::g_error_free) error_free;
};

// The bound calls, or null with the reason in `why` when libsecret is not installed.
const Api* Get(std::string* why);

}  // namespace engine::libsecret_api
