#pragma once

#include <sys/resource.h>

#include <iostream>

namespace bench {

/// The most memory that this process has had resident so far, in MiB.
inline void printPeakMemory()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::cout << "peak " << static_cast<double>(usage.ru_maxrss) / 1024 << '\n';
}

} // namespace bench
