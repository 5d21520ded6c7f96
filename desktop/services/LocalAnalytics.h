#pragma once

#include "engine/host/Files.h"
#include "engine/services/Analytics.h"

#include <cstddef>

namespace desktop {

/// Appends each event's name as a line to a file in the documents folder, and sends nothing
/// anywhere. When the file is full, its older half is dropped.
class LocalAnalytics : public engine::Analytics {
public:
    static constexpr char kFileName[] = "analytics.log";
    static constexpr std::size_t kMaxSize = 64 * 1024;

    explicit LocalAnalytics(engine::Files& files);

    void start(std::string_view /*key*/) override {}
    void logEvent(std::string_view name) override;

private:
    void dropOlderHalf();

    engine::Files& files_;
    std::size_t size_;
};

} // namespace desktop
