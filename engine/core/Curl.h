#pragma once

#include <curl/curl.h>

#include <atomic>

/// libcurl's functions: `curl::easy_init()` calls `curl_easy_init()`. The library is loaded by the
/// first call and not linked, because it brings some thirty others along, which would cost every
/// launch 6 MB and a tenth of its time although most players never go online.
namespace engine::curl {

/// A library or a function that is missing is an `Error`.
[[nodiscard]] void* find(const char* function);

/// Each function is looked up by its first call and kept in `address`, where another function of the
/// same kind may also be put in its place.
#define CURL_FUNCTION(name)                                                                                  \
    struct Call_##name {                                                                                     \
        using Function = decltype(&curl_##name);                                                             \
        static inline std::atomic<Function> address = nullptr;                                               \
                                                                                                             \
        auto operator()(auto... arguments) const                                                             \
        {                                                                                                    \
            Function function = address.load();                                                              \
            if (!function) {                                                                                 \
                const auto found = reinterpret_cast<Function>(find("curl_" #name));                          \
                if (address.compare_exchange_strong(function, found))                                        \
                    function = found;                                                                        \
            }                                                                                                \
            return function(arguments...);                                                                   \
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
