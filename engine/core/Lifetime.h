#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

/// Lets callbacks find out whether their owner is still there. Keep one as a member, and hand out
/// `lifetime_.guard([this] { ... })` wherever the call may come after the owner's end.
class Lifetime {
public:
    using Watch = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Ends the lifetime ahead of its destruction.
    void end() { token_.reset(); }
    [[nodiscard]] bool hasEnded() const { return !token_; }
    [[nodiscard]] Watch watch() const { return token_; }

    /// A callable that forwards to `callback` while the lifetime lasts and does nothing afterwards.
    template <typename Callback>
    [[nodiscard]] auto guard(Callback callback) const
    {
        return [watch = watch(),
                callback = std::move(callback)]<typename... Arguments>(Arguments&&... arguments) {
            if (!watch.expired())
                callback(std::forward<Arguments>(arguments)...);
        };
    }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

/// A pointer that turns null when its target's `lifetime()` ends: for a display object, when it or
/// one of its ancestors is removed.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(T& target) : target_{&target}, watch_{target.lifetime().watch()} {}
    Weak(T* target) : Weak{target ? Weak{*target} : Weak{}} {}

    [[nodiscard]] T* get() const { return watch_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* target_ = nullptr;
    Lifetime::Watch watch_;
};

} // namespace engine
