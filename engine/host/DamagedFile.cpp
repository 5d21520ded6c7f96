#include "engine/host/DamagedFile.h"

#include <fmt/format.h>

namespace engine {

KeptDamage keepDamagedFile(Files& files, System& system, const std::string& name)
{
    const File damaged{name};
    if (!files.exists(damaged))
        return {};

    // The same damage, found again at the next launch, needs no second copy.
    const auto content = files.read(damaged);
    const auto holdsIt = [&](const File& file) { return content && files.read(file) == content; };
    File kept{name + ".damaged"};
    for (int number = 2; files.exists(kept) && !holdsIt(kept); ++number)
        kept.name = fmt::format("{}.damaged.{}", name, number);

    // Copying leaves in place what is still good in the file. What cannot be read can only be moved.
    std::error_code error;
    if (!holdsIt(kept))
        error = content ? files.replace(kept, *content) : files.rename(damaged, kept);

    const auto outcome =
        error ? fmt::format("and no copy could be kept ({}), so it is left as it is", error.message())
              : fmt::format("and is kept as {}", kept.name);
    system.print(fmt::format("WARNING : File {} is damaged or unreadable {}.", files.pathOf(damaged).string(),
                             outcome));
    return error ? KeptDamage{.error = error} : KeptDamage{.copy = kept};
}

} // namespace engine
