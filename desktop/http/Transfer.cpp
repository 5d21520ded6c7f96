#include "desktop/http/Transfer.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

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

/// A part of an address, or nothing when the address is malformed or has no such part.
std::optional<std::string> partOf(const char* address, CURLUPart part, unsigned flags = 0)
{
    const std::unique_ptr<CURLU, decltype(curl::url_cleanup)> url{curl::url()};
    char* text = nullptr;
    if (!url || curl::url_set(url.get(), CURLUPART_URL, address, 0) != CURLUE_OK ||
        curl::url_get(url.get(), part, &text, flags) != CURLUE_OK)
        return std::nullopt;
    std::string copy = text;
    curl::free(text);
    return copy;
}

/// A body or credentials are for the host that they were sent to, and for no other.
bool isForItsHostOnly(const HttpRequest& request)
{
    constexpr std::array kCredentials{"Authorization", "Proxy-Authorization", "Cookie"};
    const auto isCredential = [&](const auto& header) {
        return std::ranges::any_of(
            kCredentials, [&](const char* name) { return ::strcasecmp(header.first.c_str(), name) == 0; });
    };
    return request.method != HttpRequest::Method::get || partOf(request.url.c_str(), CURLUPART_USER) ||
           std::ranges::any_of(request.headers, isCredential);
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
    // A libcurl too old for an option, or short of memory, refuses it. The request then goes nowhere
    // rather than with a safeguard less.
    require(CURLOPT_URL, request.url.c_str());
    require(CURLOPT_FOLLOWLOCATION, 1L);
    require(CURLOPT_MAXREDIRS, kMostRedirects);
    // What began encrypted stays so. Certificates are verified by default.
    require(CURLOPT_REDIR_PROTOCOLS_STR, hasScheme(request.url, "https://") ? "https" : "http,https");
    require(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connecting.count()));
    require(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    // Or libcurl may time name lookups with signals, which do not mix with threads.
    require(CURLOPT_NOSIGNAL, 1L);
    // Leaving the game does not wait for a name server that is slow to answer.
    prefer(CURLOPT_QUICK_EXIT, 1L);
    prefer(CURLOPT_ACCEPT_ENCODING, "");
    require(CURLOPT_WRITEFUNCTION, &receive);
    require(CURLOPT_WRITEDATA, this);

    if (isForItsHostOnly(request)) {
        origin_ = originOf(request.url.c_str());
        require(CURLOPT_PREREQFUNCTION, &checkDestination);
        require(CURLOPT_PREREQDATA, this);
    }
    if (request.method != HttpRequest::Method::get)
        setBody(request);
    for (const auto& [name, value] : request.headers)
        addHeader(name + ": " + value);
    require(CURLOPT_HTTPHEADER, headers_.get());
}

std::optional<std::string> Transfer::refusal() const
{
    if (isComplete_)
        return std::nullopt;
    return "The request cannot be made safely";
}

engine::HttpResponse Transfer::finish(CURLcode result)
{
    if (hasLeftItsHost_)
        return {.error = "Redirected to another host"};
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

std::optional<Transfer::Origin> Transfer::originOf(const char* address)
{
    auto scheme = partOf(address, CURLUPART_SCHEME);
    auto host = partOf(address, CURLUPART_HOST);
    auto port = partOf(address, CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port)
        return std::nullopt;
    std::ranges::transform(*host, host->begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return Origin{std::move(*scheme), std::move(*host), std::move(*port)};
}

// Called before each request goes out, that of a redirect included, with the address that it goes to.
int Transfer::checkDestination(void* transfer, char* /*remoteIp*/, char* /*localIp*/, int /*remotePort*/,
                               int /*localPort*/)
{
    auto& self = *static_cast<Transfer*>(transfer);
    const char* url = nullptr;
    curl::easy_getinfo(self.handle(), CURLINFO_EFFECTIVE_URL, &url);
    if (!url || !self.origin_ || originOf(url) != self.origin_) {
        self.hasLeftItsHost_ = true;
        return CURL_PREREQFUNC_ABORT;
    }
    return CURL_PREREQFUNC_OK;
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
    require(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    require(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    if (request.method == HttpRequest::Method::put) {
        require(CURLOPT_CUSTOMREQUEST, "PUT");
        // Or a redirect would put an empty body.
        require(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    } else {
        // Or a redirect would turn it into a GET, whose success would pass for that of the post.
        require(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    }
}

void Transfer::addHeader(const std::string& line)
{
    // A list that cannot grow is left as it was, and the request goes nowhere without the header.
    auto* const longer = curl::slist_append(headers_.get(), line.c_str());
    if (!longer) {
        isComplete_ = false;
        return;
    }
    static_cast<void>(headers_.release());
    headers_.reset(longer);
}

} // namespace desktop
