#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Keeps a listener, a delayed call or a request alive. Destroying the handle, resetting it or
/// assigning another one ends what it kept. It may outlive its source.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_{std::move(cancel)} {}
    Subscription(Subscription&& other) noexcept : cancel_{std::exchange(other.cancel_, nullptr)} {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        const Subscription previous{std::exchange(cancel_, std::exchange(other.cancel_, nullptr))};
        return *this;
    }
    ~Subscription() { reset(); }

    void reset()
    {
        if (const auto cancel = std::exchange(cancel_, nullptr))
            cancel();
    }

    explicit operator bool() const { return cancel_ != nullptr; }

private:
    std::function<void()> cancel_;
};

} // namespace engine
