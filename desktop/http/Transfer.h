#pragma once

#include "desktop/Handle.h"
#include "desktop/http/CurlHttp.h"
#include "engine/core/Curl.h"

#include <optional>
#include <string>

namespace desktop {

namespace curl = engine::curl;

/// One request as libcurl carries it out, and the response that it gathers.
class Transfer {
public:
    /// Why a request may not be sent, if there is a reason.
    [[nodiscard]] static std::optional<std::string> objectionTo(const engine::HttpRequest& request);

    Transfer(const engine::HttpRequest& request, const HttpLimits& limits);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    [[nodiscard]] CURL* handle() const { return handle_.get(); }
    /// Why the request may not be sent after all: libcurl did not take an option or a header that it
    /// needs.
    [[nodiscard]] std::optional<std::string> refusal() const;
    [[nodiscard]] engine::HttpResponse finish(CURLcode result);

private:
    /// Another port may be another program, and so another party.
    struct Origin {
        std::string scheme;
        std::string host; ///< In lower case.
        std::string port;

        friend bool operator==(const Origin&, const Origin&) = default;
    };

    [[nodiscard]] static std::optional<Origin> originOf(const char* address);
    static int checkDestination(void* transfer, char* remoteIp, char* localIp, int remotePort, int localPort);
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* transfer);

    /// For an option without which the request would be less safe, or not the one asked for.
    void require(CURLoption option, auto value)
    {
        if (curl::easy_setopt(handle(), option, value) != CURLE_OK)
            isComplete_ = false;
    }
    /// For an option that only saves time or bandwidth.
    void prefer(CURLoption option, auto value)
    {
        static_cast<void>(curl::easy_setopt(handle(), option, value));
    }
    void setBody(const engine::HttpRequest& request);
    void addHeader(const std::string& line);

    /// Of a request that may not follow a redirect to another host.
    std::optional<Origin> origin_;
    bool isComplete_ = true;
    bool hasLeftItsHost_ = false;
    std::size_t largestBody_;
    std::string body_;
    Handle<curl_slist, curl::slist_free_all> headers_;
    Handle<CURL, curl::easy_cleanup> handle_{curl::easy_init()};
};

} // namespace desktop
