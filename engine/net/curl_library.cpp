/*
 * Binds libcurl's functions at run time into one table of pointers. LoadCurl and CurlError read
 * the same function-local static, so whichever is called first triggers the load, and later calls
 * reuse its outcome.
 */
#include "engine/net/curl_library.h"

#include "engine/core/shared_library.h"

namespace engine::net_detail {
namespace {

const BoundLibrary<Curl>& Instance() {
  // The chain stops at the first name that fails to bind, so this returns true only for a complete
  // table. A function added to Curl needs its own Bind here.
  static const BoundLibrary<Curl> loaded("libcurl.so.4", [](SharedLibrary& l, Curl& api) {
    return l.Bind(api.global_init, "curl_global_init") && l.Bind(api.easy_init, "curl_easy_init") &&
           l.Bind(api.easy_setopt, "curl_easy_setopt") && l.Bind(api.easy_getinfo, "curl_easy_getinfo") &&
           l.Bind(api.easy_cleanup, "curl_easy_cleanup") && l.Bind(api.easy_strerror, "curl_easy_strerror") &&
           l.Bind(api.multi_init, "curl_multi_init") && l.Bind(api.multi_add_handle, "curl_multi_add_handle") &&
           l.Bind(api.multi_remove_handle, "curl_multi_remove_handle") &&
           l.Bind(api.multi_perform, "curl_multi_perform") && l.Bind(api.multi_poll, "curl_multi_poll") &&
           l.Bind(api.multi_timeout, "curl_multi_timeout") && l.Bind(api.multi_info_read, "curl_multi_info_read") &&
           l.Bind(api.slist_append, "curl_slist_append") && l.Bind(api.slist_free_all, "curl_slist_free_all");
  });
  return loaded;
}

}  // namespace

const Curl* LoadCurl() { return Instance().api(); }

const std::string& CurlError() { return Instance().error(); }

}  // namespace engine::net_detail
