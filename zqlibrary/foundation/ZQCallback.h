#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace zq {

/// A callback that may take `const Argument&` or nothing. Calling an empty one does nothing.
template <typename Argument>
class ZQCallback {
public:
    ZQCallback() = default;

    template <typename Callable>
    requires(!std::same_as<Callable, ZQCallback> && std::invocable<Callable&, const Argument&>)
        ZQCallback(Callable callable)
        : function_{std::move(callable)}
    {
    }

    template <std::invocable Callable>
    requires(!std::invocable<Callable&, const Argument&>) ZQCallback(Callable callable)
        : function_{[callable = std::move(callable)](const Argument&) mutable { callable(); }}
    {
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
