#pragma once

#include "engine/core/Time.h"
#include "engine/host/Http.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace desktop {

struct HttpLimits {
    engine::Milliseconds connecting{10'000};
    engine::Milliseconds total{30'000};
    std::size_t largestBody = 16 << 20; ///< Of a response, in bytes, once it is decompressed.
};

/// Web requests through libcurl. They run on a thread that starts with the first of them, so not
/// even a handshake holds up a frame. Listeners are called on the owner's thread, by `deliver`.
class CurlHttp : public engine::Http {
public:
    /// `onResponse` is called on the other thread whenever there is something to deliver.
    explicit CurlHttp(std::function<void()> onResponse = {}, HttpLimits limits = {});
    ~CurlHttp() override;

    engine::Subscription request(engine::HttpRequest request, Listener listener) override;

    /// Calls the listeners of the requests that have finished. Returns whether there were any.
    bool deliver();

private:
    struct Exchange;
    class Worker;

    std::function<void()> onResponse_;
    HttpLimits limits_;
    std::vector<std::shared_ptr<Exchange>> open_;
    std::unique_ptr<Worker> worker_;
};

} // namespace desktop
