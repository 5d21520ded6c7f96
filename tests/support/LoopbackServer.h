#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace desktop {
class CurlHttp;
}

namespace test {

/// A real web server on a free port of this machine. Paths without a reply get status 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> parameters; ///< Of the query or the form, decoded.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    /// Runs on a thread of the server.
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// Answers GET, POST and PUT for a path, in place of any earlier answer.
    void on(const std::string& path, Handler handler);
    void on(const std::string& path, const Reply& reply);

    [[nodiscard]] std::string url(const std::string& path = "/") const;
    /// All that have come so far, in order.
    [[nodiscard]] std::vector<Request> requests() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

/// Delivers the client's responses until the condition holds. Returns false if it never comes to.
[[nodiscard]] bool deliverUntil(desktop::CurlHttp& client, const std::function<bool()>& condition);

} // namespace test
