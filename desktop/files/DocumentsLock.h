#pragma once

#include "desktop/files/Descriptor.h"

#include <filesystem>

namespace desktop {

/// Holds a documents folder against other running programs. The system lets go of it when the
/// process ends, however that happens, so there is never a stale lock.
class DocumentsLock {
public:
    /// Makes the folder if need be. One that cannot be written or is held already is an `Error`.
    explicit DocumentsLock(const std::filesystem::path& folder);

private:
    Descriptor file_;
};

} // namespace desktop
