#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// An absolute address of the form "scheme://host/...".
struct Url {
    /// Nothing when the address is malformed. A relative one is completed from `base`.
    [[nodiscard]] static std::optional<Url> parse(const std::string& address, const std::string& base = {});

    std::string text;   ///< All of it, with "." and ".." worked out.
    std::string scheme; ///< In lower case.
    std::string host;

    [[nodiscard]] bool isWeb() const { return scheme == "http" || scheme == "https"; }
    [[nodiscard]] bool isStore() const { return scheme == "itms-apps" || scheme == "market"; }
    /// Compares the whole host, in either case.
    [[nodiscard]] bool hasHost(const std::string& name) const;
};

using UrlParameters = std::vector<std::pair<std::string, std::string>>;

/// Makes a value safe for any place in an address.
[[nodiscard]] std::string percentEncode(std::string_view value);
/// "name=value&name=value", for a query or the body of a form.
[[nodiscard]] std::string formEncode(const UrlParameters& parameters);
/// Joins the two with one slash. Without a base there is no address, and the result is empty.
[[nodiscard]] std::string joinUrl(std::string_view base, std::string_view path);

} // namespace engine
