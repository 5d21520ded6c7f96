#include "engine/core/Curl.h"

#include "engine/core/Error.h"

#include <dlfcn.h>

#include <string>

namespace engine::curl {

void* find(const char* function)
{
    // It is never closed, so after the first time this only looks it up.
    void* library = ::dlopen("libcurl.so.4", RTLD_LAZY);
    void* found = library ? ::dlsym(library, function) : nullptr;
    if (!found)
        throw Error{std::string{"Cannot load libcurl: "} + ::dlerror()};
    return found;
}

} // namespace engine::curl
