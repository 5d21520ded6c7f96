#pragma once

#include <string>

namespace zq {

struct ZQScoreConfig {
    double scale = 1;
};

/// Puts scores and play counts into coarse buckets, so that analytics event names stay few.
class ZQScoreNormalizer {
public:
    explicit ZQScoreNormalizer(const ZQScoreConfig& config = {}) : scale_{config.scale} {}

    /// The first bucket above the score, or else the last one. Buckets are multiples of the scale.
    [[nodiscard]] double normalize(double score) const;
    /// Below 20 the count itself, and from there on its bucket: "20+", "25+" ... "50+", "100+".
    [[nodiscard]] static std::string normalizePlayCount(double count);

private:
    double scale_;
};

} // namespace zq
