#pragma once

#include "desktop/files/Descriptor.h"

namespace desktop {

/// Discards what is written to stderr for as long as it lives. Libraries complain there about every
/// driver that they try and every file that they cannot read, and the player is to get one clear line.
class QuietStderr {
public:
    QuietStderr() { ::dup2(Descriptor{"/dev/null", O_WRONLY}.number(), STDERR_FILENO); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
    ~QuietStderr()
    {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

} // namespace desktop
