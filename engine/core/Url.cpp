#include "engine/core/Url.h"

#include "engine/core/Curl.h"

#include <memory>
#include <new>

namespace engine {
namespace {

using CurlText = std::unique_ptr<char, decltype(curl::free)>;

std::string partOf(CURLU& url, CURLUPart part)
{
    char* text = nullptr;
    curl::url_get(&url, part, &text, 0);
    const CurlText owner{text};
    return text ? text : "";
}

} // namespace

std::optional<Url> Url::parse(const std::string& address, const std::string& base)
{
    const std::unique_ptr<CURLU, decltype(curl::url_cleanup)> url{curl::url()};
    const auto moveTo = [&](const std::string& text) {
        return text.find('\0') == std::string::npos &&
               curl::url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    };
    if (address.empty() || (!base.empty() && !moveTo(base)) || !moveTo(address))
        return std::nullopt;
    return Url{partOf(*url, CURLUPART_URL), partOf(*url, CURLUPART_SCHEME), partOf(*url, CURLUPART_HOST)};
}

bool Url::hasHost(const std::string& name) const
{
    return curl::strequal(host.c_str(), name.c_str()) != 0;
}

std::string percentEncode(std::string_view value)
{
    // A length of 0 would make libcurl measure the text itself.
    if (value.empty())
        return {};
    const CurlText encoded{curl::easy_escape(nullptr, value.data(), static_cast<int>(value.size()))};
    if (!encoded)
        throw std::bad_alloc{};
    return encoded.get();
}

std::string formEncode(const UrlParameters& parameters)
{
    std::string form;
    for (const auto& [name, value] : parameters)
        form += (form.empty() ? "" : "&") + percentEncode(name) + '=' + percentEncode(value);
    return form;
}

std::string joinUrl(std::string_view base, std::string_view path)
{
    if (base.empty())
        return {};
    return std::string{base}.append(base.ends_with('/') ? "" : "/").append(path);
}

} // namespace engine
