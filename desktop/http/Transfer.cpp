#include "desktop/http/Transfer.h"

#include <strings.h>

namespace desktop {

using engine::HttpRequest;

namespace {

constexpr long kMostRedirects = 5;

bool hasScheme(const std::string& url, std::string_view scheme)
{
    return ::strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
}

bool isOneLine(std::string_view text)
{
    using namespace std::string_view_literals;
    return text.find_first_of("\r\n\0"sv) == std::string_view::npos;
}

} // namespace

std::optional<std::string> Transfer::objectionTo(const HttpRequest& request)
{
    if (!(hasScheme(request.url, "http://") || hasScheme(request.url, "https://")) || !isOneLine(request.url))
        return "Not an http or https address";
    for (const auto& [name, value] : request.headers)
        if (!isOneLine(name) || !isOneLine(value))
            return "A header has a line break in it";
    return std::nullopt;
}

Transfer::Transfer(const HttpRequest& request, const HttpLimits& limits) : largestBody_{limits.largestBody}
{
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    // What began encrypted stays so. Certificates are verified by default.
    set(CURLOPT_REDIR_PROTOCOLS_STR, hasScheme(request.url, "https://") ? "https" : "http,https");
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connecting.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    // Leaving the game does not wait for a name server that is slow to answer.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, this);

    if (request.method != HttpRequest::Method::get)
        setBody(request);
    for (const auto& [name, value] : request.headers)
        addHeader(name + ": " + value);
    set(CURLOPT_HTTPHEADER, headers_.get());
}

engine::HttpResponse Transfer::finish(CURLcode result)
{
    // The general texts, because the detailed ones name the address.
    if (result != CURLE_OK)
        return {.error =
                    result == CURLE_WRITE_ERROR ? "The response is too large" : curl::easy_strerror(result)};

    long status = 0;
    const char* url = "";
    curl::easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    curl::easy_getinfo(handle(), CURLINFO_EFFECTIVE_URL, &url);
    return {.status = static_cast<int>(status), .body = std::move(body_), .url = url};
}

std::size_t Transfer::receive(char* data, std::size_t size, std::size_t count, void* transfer)
{
    auto& self = *static_cast<Transfer*>(transfer);
    const auto bytes = size * count;
    if (self.body_.size() + bytes > self.largestBody_)
        return CURL_WRITEFUNC_ERROR;
    self.body_.append(data, bytes);
    return bytes;
}

void Transfer::setBody(const HttpRequest& request)
{
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    if (request.method == HttpRequest::Method::put) {
        set(CURLOPT_CUSTOMREQUEST, "PUT");
        // Or a redirect would put an empty body.
        set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    } else {
        // Or a redirect would turn it into a GET, whose success would pass for that of the post.
        set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    }
}

void Transfer::addHeader(const std::string& line)
{
    headers_.reset(curl::slist_append(headers_.release(), line.c_str()));
}

} // namespace desktop
