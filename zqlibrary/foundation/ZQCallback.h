/*
 * Wraps a callable that takes one argument or none behind a single signature, so that callers can
 * always pass the argument.
 */
#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace zq {

template <typename Callable, typename Argument>
concept CallbackFor = std::invocable<Callable&, const Argument&> || std::invocable<Callable&>;

/// A callback that may take `const Argument&` or nothing. Calling an empty one does nothing.
template <typename Argument>
class ZQCallback {
public:
    ZQCallback() = default;

    template <CallbackFor<Argument> Callable>
    ZQCallback(Callable callable)
    {
        // A callable that accepts both forms is given the argument.
        if constexpr (std::invocable<Callable&, const Argument&>)
            function_ = std::move(callable);
        else if (std::function<void()> action = std::move(callable))
            function_ = [action = std::move(action)](const Argument&) { action(); };
    }

    void operator()(const Argument& argument) const
    {
        if (function_)
            function_(argument);
    }

private:
    std::function<void(const Argument&)> function_;
};

} // namespace zq
