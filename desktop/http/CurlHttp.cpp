/*
 * Runs web requests on a worker thread and hands their responses back on the owner's. `request`
 * puts an `Exchange` in `open_` and in the worker's queue; the worker drives it through libcurl,
 * fills in the response and sets `finished`. The owner must then call `deliver`, which calls the
 * listeners. Dropping a subscription marks its exchange as abandoned, and each side lets go of it
 * in its own time.
 */
#include "desktop/http/CurlHttp.h"

#include "desktop/http/Transfer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace desktop {

/// What the two threads share of one request.
struct CurlHttp::Exchange {
    engine::HttpRequest request;
    Listener listener;             ///< Never touched by the worker.
    engine::HttpResponse response; ///< The worker's, until `finished`.
    std::atomic<bool> finished = false;
    // Set by the owner's thread, and read by both.
    std::atomic<bool> abandoned = false;
};

/// The thread that drives all transfers at once.
class CurlHttp::Worker {
public:
    Worker(std::function<void()> onResponse, const HttpLimits& limits)
        : onResponse_{std::move(onResponse)}, limits_{limits}
    {
    }

    void submit(std::shared_ptr<Exchange> exchange)
    {
        const std::scoped_lock lock{mutex_};
        submitted_.push_back(std::move(exchange));
        // libcurl lets another thread call this. A wakeup that comes before the worker polls makes
        // the next poll return at once, so no request is left lying.
        if (multi_)
            curl::multi_wakeup(multi_.get());
        else
            wasSubmitted_.notify_one();
    }

private:
    struct Library {
        Library() { curl::global_init(CURL_GLOBAL_DEFAULT); }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { curl::global_cleanup(); }
    };

    /// A transfer for as long as it is on the multi handle, which it joins only if it can be sent.
    struct Running {
        Running(CURLM* driver, std::shared_ptr<Exchange> started, const HttpLimits& limits)
            : exchange{std::move(started)}, transfer{exchange->request, limits}
        {
            if (!transfer.refusal() && curl::multi_add_handle(driver, transfer.handle()) == CURLM_OK)
                multi = driver;
        }
        // This runs before `transfer` is destroyed, so its handle leaves the multi handle first.
        ~Running()
        {
            if (multi)
                curl::multi_remove_handle(multi, transfer.handle());
        }

        CURLM* multi = nullptr;
        // Must stay above `transfer`, whose constructor reads the request through it.
        std::shared_ptr<Exchange> exchange;
        Transfer transfer;
    };

    void work(const std::stop_token& stop)
    {
        if (!multi_) {
            refuseAll(stop);
            return;
        }
        constexpr int kLongestWaitMs = 60'000;
        // Without it, destroying the worker could wait for the poll below to time out.
        const std::stop_callback wakeToStop{stop, [this] { curl::multi_wakeup(multi_.get()); }};
        while (!stop.stop_requested()) {
            startSubmitted();
            // Comes before `multi_perform`, so a request already abandoned when it is started here
            // is taken off again before anything is sent.
            std::erase_if(running_,
                          [](const Running& running) { return running.exchange->abandoned.load(); });
            int unfinished = 0;
            curl::multi_perform(multi_.get(), &unfinished);
            collectFinished();
            curl::multi_poll(multi_.get(), nullptr, 0, kLongestWaitMs, nullptr);
        }
    }

    /// Without a multi handle nothing can be sent. Each request is still answered, and in between
    /// the thread sleeps.
    void refuseAll(const std::stop_token& stop)
    {
        std::unique_lock lock{mutex_};
        while (wasSubmitted_.wait(lock, stop, [this] { return !submitted_.empty(); })) {
            // `startSubmitted` takes the same mutex, which cannot be locked twice.
            lock.unlock();
            startSubmitted();
            lock.lock();
        }
    }

    void startSubmitted()
    {
        static constexpr auto kCannotStart = "The request cannot be started";
        // Held to the end of the loop, in which `finish` may call `onResponse_`. That callback
        // must therefore not make a request itself, which would lock the mutex again.
        const std::scoped_lock lock{mutex_};
        for (auto& exchange : std::exchange(submitted_, {})) {
            // Asked before looking at `multi_`, so that a malformed request gets its own reason
            // even when nothing can be sent.
            if (auto objection = Transfer::objectionTo(exchange->request)) {
                finish(*exchange, {.error = std::move(objection)});
                continue;
            }
            if (!multi_) {
                finish(*exchange, {.error = kCannotStart});
                continue;
            }
            const auto& started = running_.emplace_back(multi_.get(), std::move(exchange), limits_);
            auto failure = started.transfer.refusal();
            if (!failure && !started.multi)
                failure = kCannotStart;
            if (failure) {
                // By way of `started`, because `exchange` has been moved from.
                finish(*started.exchange, {.error = std::move(failure)});
                running_.pop_back();
            }
        }
    }

    void collectFinished()
    {
        int remaining = 0;
        while (const auto* message = curl::multi_info_read(multi_.get(), &remaining)) {
            const auto done = std::ranges::find(running_, message->easy_handle, [](const Running& running) {
                return running.transfer.handle();
            });
            // The message is libcurl's and does not outlast the removal of its handle, so the
            // result is read before the erasure.
            finish(*done->exchange, done->transfer.finish(message->data.result));
            running_.erase(done);
        }
    }

    void finish(Exchange& exchange, engine::HttpResponse response) const
    {
        exchange.response = std::move(response);
        // Set only after the response is complete, since from then on the owner's thread may read
        // it. The callback comes last, so that a `deliver` it prompts finds the response.
        exchange.finished = true;
        if (onResponse_)
            onResponse_();
    }

    std::function<void()> onResponse_;
    HttpLimits limits_;
    Library library_;
    Handle<CURLM, curl::multi_cleanup> multi_{curl::multi_init()};
    // A list, because each transfer gives libcurl its own address and must not move. Declared
    // after `multi_`, so that the transfers are gone before it is cleaned up.
    std::list<Running> running_;
    std::mutex mutex_;
    std::condition_variable_any wasSubmitted_; ///< Waited on only when there is no multi handle.
    std::vector<std::shared_ptr<Exchange>> submitted_;
    // Must stay last: the thread uses the members above, so it starts after them and is stopped
    // and joined before they go.
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

CurlHttp::CurlHttp(std::function<void()> onResponse, HttpLimits limits)
    : onResponse_{std::move(onResponse)}, limits_{limits}
{
}

// Defined here because destroying `worker_` needs the whole of `Worker`.
CurlHttp::~CurlHttp() = default;

engine::Subscription CurlHttp::request(engine::HttpRequest request, Listener listener)
{
    if (!worker_)
        worker_ = std::make_unique<Worker>(onResponse_, limits_);
    const auto exchange = std::make_shared<Exchange>(std::move(request), std::move(listener));
    open_.push_back(exchange);
    worker_->submit(exchange);

    // The weak pointer makes a subscription harmless once its response is delivered and the
    // exchange is gone.
    return engine::Subscription{[weak = std::weak_ptr{exchange}] {
        if (const auto dropped = weak.lock()) {
            dropped->listener = nullptr;
            dropped->abandoned = true;
        }
    }};
}

bool CurlHttp::deliver()
{
    std::erase_if(open_, [](const auto& exchange) { return exchange->abandoned.load(); });
    bool delivered = false;
    // Over a copy, because a listener may make and abandon requests.
    for (const auto& exchange : std::vector{open_}) {
        if (!exchange->finished)
            continue;
        // Taken out before the listener runs, so that a nested `deliver` does not come upon it
        // again.
        std::erase(open_, exchange);
        // Moved out first, because the listener may drop its own subscription, which clears this
        // field while the function is still running. One abandoned by an earlier listener in this
        // loop is null here and is skipped.
        if (const auto listener = std::exchange(exchange->listener, nullptr)) {
            listener(exchange->response);
            delivered = true;
        }
    }
    return delivered;
}

} // namespace desktop
