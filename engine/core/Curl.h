#pragma once

#include <curl/curl.h>

/// libcurl's functions: `curl::easy_init()` calls `curl_easy_init()`. The library is loaded by the
/// first call and not linked, because it brings some thirty others along, which would cost every
/// launch 6 MB and a tenth of its time although most players never go online.
namespace engine::curl {

/// A library or a function that is missing is an `Error`.
[[nodiscard]] void* find(const char* function);

#define CURL_FUNCTION(name)                                                                                  \
    struct Call_##name {                                                                                     \
        auto operator()(auto... arguments) const                                                             \
        {                                                                                                    \
            return reinterpret_cast<decltype(&curl_##name)>(find("curl_" #name))(arguments...);              \
        }                                                                                                    \
    };                                                                                                       \
    inline constexpr Call_##name name

CURL_FUNCTION(easy_cleanup);
CURL_FUNCTION(easy_escape);
CURL_FUNCTION(easy_getinfo);
CURL_FUNCTION(easy_init);
CURL_FUNCTION(easy_setopt);
CURL_FUNCTION(easy_strerror);
CURL_FUNCTION(free);
CURL_FUNCTION(global_cleanup);
CURL_FUNCTION(global_init);
CURL_FUNCTION(multi_add_handle);
CURL_FUNCTION(multi_cleanup);
CURL_FUNCTION(multi_info_read);
CURL_FUNCTION(multi_init);
CURL_FUNCTION(multi_perform);
CURL_FUNCTION(multi_poll);
CURL_FUNCTION(multi_remove_handle);
CURL_FUNCTION(multi_wakeup);
CURL_FUNCTION(slist_append);
CURL_FUNCTION(slist_free_all);
CURL_FUNCTION(strequal);
CURL_FUNCTION(url);
CURL_FUNCTION(url_cleanup);
CURL_FUNCTION(url_get);
CURL_FUNCTION(url_set);

#undef CURL_FUNCTION

} // namespace engine::curl
