/*
 * Answers HTTP requests on the loopback address from a table of handlers by path, and records what
 * came in. One catch-all handler passes GET, POST and PUT to the shared state on a thread of the
 * server, while the test's own thread fills the table and reads the record, so one mutex guards
 * both. The constructor returns once the server is running.
 */
#include "tests/support/LoopbackServer.h"

#include "desktop/http/CurlHttp.h"
#include "tests/support/Waiting.h"

#include <httplib.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace test {

namespace {

constexpr auto kHost = "127.0.0.1";

} // namespace

// The thread is declared last and so joined first, while the server, the table and the mutex that
// it uses still exist.
struct LoopbackServer::State {
    void answer(const httplib::Request& incoming, httplib::Response& outgoing)
    {
        const Request request{incoming.method,
                              incoming.path,
                              {incoming.params.begin(), incoming.params.end()},
                              {incoming.headers.begin(), incoming.headers.end()},
                              incoming.body};
        // The handler comes back as a copy and runs without the lock, so it may itself call on()
        // or requests().
        const auto handler = receive(request);
        const auto reply = handler ? handler(request) : Reply{.status = 404};
        outgoing.status = reply.status;
        outgoing.body = reply.body;
        outgoing.headers.insert(reply.headers.begin(), reply.headers.end());
    }

    Handler receive(const Request& request)
    {
        const std::scoped_lock lock{mutex};
        requests.push_back(request);
        // An unknown path gains an empty handler here, which the caller turns into status 404.
        return handlers[request.path];
    }

    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
    httplib::Server server;
    int port = 0;
    std::jthread thread;
};

LoopbackServer::LoopbackServer() : state_{std::make_unique<State>()}
{
    ::setenv("no_proxy", kHost, 1);
    auto& server = state_->server;
    const httplib::Server::Handler answer = std::bind_front(&State::answer, state_.get());
    server.Get(".*", answer).Post(".*", answer).Put(".*", answer);
    // A connection that is kept alive would hold up the stop.
    server.set_keep_alive_max_count(1);

    state_->port = server.bind_to_any_port(kHost);
    state_->thread = std::jthread{[&server] { server.listen_after_bind(); }};
    // A failed bind gives a negative port and skips the wait.
    if (state_->port < 0 || !waitUntil([&] { return server.is_running(); }))
        throw std::runtime_error{"The loopback server did not start"};
}

LoopbackServer::~LoopbackServer()
{
    // Ends the listening loop; without this, joining the thread would wait for ever.
    state_->server.stop();
}

void LoopbackServer::on(const std::string& path, Handler handler)
{
    const std::scoped_lock lock{state_->mutex};
    state_->handlers[path] = std::move(handler);
}

void LoopbackServer::on(const std::string& path, const Reply& reply)
{
    on(path, [reply](const Request&) { return reply; });
}

std::string LoopbackServer::url(const std::string& path) const
{
    return std::string{"http://"} + kHost + ":" + std::to_string(state_->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const
{
    const std::scoped_lock lock{state_->mutex};
    return state_->requests;
}

bool deliverUntil(desktop::CurlHttp& client, const std::function<bool()>& condition)
{
    return waitUntil([&] {
        client.deliver();
        return condition();
    });
}

} // namespace test
