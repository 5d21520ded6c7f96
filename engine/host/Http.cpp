/*
 * Writes a successful response's body to the file before the listener hears of it. A failed write
 * reaches the listener as an error in place of the response.
 */
#include "engine/host/Http.h"

namespace engine {

Subscription Http::download(std::string url, Files& files, File file, Listener listener)
{
    auto save = [&files, file = std::move(file),
                 listener = std::move(listener)](const HttpResponse& response) {
        const auto failure = response.succeeded() ? files.replace(file, response.body) : std::error_code{};
        if (failure)
            listener({.error = "Cannot write " + file.name + ": " + failure.message()});
        else
            listener(response);
    };
    return request({.url = std::move(url)}, std::move(save));
}

} // namespace engine
