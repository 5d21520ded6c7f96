#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace desktop {

/// An open file of the operating system, which child processes do not inherit. When opening has
/// failed it is false, and `errno` says why.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : number_{::open(path.c_str(), flags | O_CLOEXEC, 0666)}
    {
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (*this)
            ::close(number_);
    }

    explicit operator bool() const { return number_ >= 0; }
    [[nodiscard]] int number() const { return number_; }

private:
    int number_;
};

} // namespace desktop
