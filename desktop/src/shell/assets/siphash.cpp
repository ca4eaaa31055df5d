/*
 * Computes keyed SipHash values of a byte string with round counts chosen by the caller. Both
 * public functions run absorb over the message and then finalise the state it returns, folding it
 * twice for the 128-bit result and once for the 64-bit one. Each call builds its own State, so
 * calls share nothing.
 */
#include "shell/assets/siphash.h"

#include <cstring>

namespace orvane {
namespace {

// b must lie between 1 and 63, because a shift by 64 is undefined.
inline std::uint64_t rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

struct State {
    std::uint64_t v0, v1, v2, v3;
    void round() {
        v0 += v1; v1 = rotl(v1, 13); v1 ^= v0; v0 = rotl(v0, 32);
        v2 += v3; v3 = rotl(v3, 16); v3 ^= v2;
        v0 += v3; v3 = rotl(v3, 21); v3 ^= v0;
        v2 += v1; v1 = rotl(v1, 17); v1 ^= v2; v2 = rotl(v2, 32);
    }
    void rounds(int n) { for (int i = 0; i < n; ++i) round(); }
    std::uint64_t fold() const { return v0 ^ v1 ^ v2 ^ v3; }
};

inline std::uint64_t load_le64(const unsigned char* p) {
    std::uint64_t v = 0;
    // Assembling the word byte by byte gives the same value on hosts of either byte order and
    // needs no alignment.
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Absorbs the message; leaves the state ready for finalisation.
State absorb(int c_rounds, std::uint64_t k0, std::uint64_t k1, bool wide, const void* data,
             std::size_t len) {
    State s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
            k1 ^ 0x7465646279746573ULL};
    if (wide) s.v1 ^= 0xee;
    const auto* in = static_cast<const unsigned char*>(data);
    const std::size_t full = len - (len % 8);
    for (std::size_t i = 0; i < full; i += 8) {
        const std::uint64_t m = load_le64(in + i);
        s.v3 ^= m;
        s.rounds(c_rounds);
        s.v0 ^= m;
    }
    // The last word holds the length modulo 256 in its top byte and the 0 to 7 leftover bytes
    // below. For 11 bytes, one full word is absorbed first, then three bytes at bits 0, 8 and 16
    // with 11 at bit 56.
    std::uint64_t b = static_cast<std::uint64_t>(len) << 56;
    for (std::size_t i = 0; i < len % 8; ++i) b |= static_cast<std::uint64_t>(in[full + i]) << (8 * i);
    s.v3 ^= b;
    s.rounds(c_rounds);
    s.v0 ^= b;
    return s;
}

}  // namespace

Hash128 siphash128(int c_rounds, int d_rounds, std::uint64_t k0, std::uint64_t k1,
                   const void* data, std::size_t len) {
    State s = absorb(c_rounds, k0, k1, true, data, len);
    s.v2 ^= 0xee;
    s.rounds(d_rounds);
    const std::uint64_t h1 = s.fold();
    // The second half continues from the state that gave h1, so the order of the two folds
    // matters.
    s.v1 ^= 0xdd;
    s.rounds(d_rounds);
    return Hash128{h1, s.fold()};
}

std::uint64_t siphash64(int c_rounds, int d_rounds, std::uint64_t k0, std::uint64_t k1,
                        const void* data, std::size_t len) {
    State s = absorb(c_rounds, k0, k1, false, data, len);
    s.v2 ^= 0xff;
    s.rounds(d_rounds);
    return s.fold();
}

}  // namespace orvane
