#pragma once

#include "engine/core/Curl.h"

namespace test {

/// Puts another function in the place of one of libcurl's, for as long as it lives:
/// `const CurlStandIn failing{engine::curl::multi_init, []() -> CURLM* { return nullptr; }};`
template <typename Call>
class CurlStandIn {
public:
    CurlStandIn(const Call& /*call*/, typename Call::Function standIn)
        : replaced_{Call::address.exchange(standIn)}
    {
    }
    CurlStandIn(const CurlStandIn&) = delete;
    CurlStandIn& operator=(const CurlStandIn&) = delete;
    ~CurlStandIn() { Call::address = replaced_; }

private:
    typename Call::Function replaced_;
};

} // namespace test
