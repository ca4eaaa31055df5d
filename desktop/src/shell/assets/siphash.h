#pragma once
// SipHash with a configurable number of compression and finalisation rounds,
// producing the 128-bit result (two 64-bit halves) or the classic 64-bit one.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvane {

struct Hash128 {
    std::uint64_t h1;  // first finalisation (folds in 0xee); low half when read as little-endian
    std::uint64_t h2;  // second finalisation (folds in 0xdd)
    bool operator==(const Hash128&) const = default;
};

Hash128 siphash128(int c_rounds, int d_rounds, std::uint64_t k0, std::uint64_t k1,
                   const void* data, std::size_t len);
std::uint64_t siphash64(int c_rounds, int d_rounds, std::uint64_t k0, std::uint64_t k1,
                        const void* data, std::size_t len);

inline Hash128 siphash13_128(std::uint64_t k0, std::uint64_t k1, std::string_view bytes) {
    return siphash128(1, 3, k0, k1, bytes.data(), bytes.size());
}

}  // namespace orvane
