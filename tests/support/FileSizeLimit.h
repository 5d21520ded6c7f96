#pragma once

#include <sys/resource.h>

#include <csignal>

namespace test {

/// While this lives, the system fails every write of this process beyond a file's first bytes. As on
/// a disk that fills up, writes break off halfway, also those of libraries that open files themselves.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : usualHandler_{std::signal(SIGXFSZ, SIG_IGN)}
    {
        ::getrlimit(RLIMIT_FSIZE, &usualLimit_);
        const rlimit limit{bytes, usualLimit_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &usualLimit_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    void (*usualHandler_)(int);
    rlimit usualLimit_{};
};

} // namespace test
