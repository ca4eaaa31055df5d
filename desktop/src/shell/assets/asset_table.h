#pragma once
// The web application's files, Brotli-compressed, in a read-only perfect-hash map
// (hash-and-displace over SipHash-1-3-128) that is generated at build time and
// compiled into the executable.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace orvane {

struct Displacement {
    std::uint32_t d1;
    std::uint32_t d2;
};

struct AssetEntry {
    std::string_view path;  // "/index.html": one leading "/", forward slashes
    const std::uint8_t* data;  // one complete Brotli stream
    std::size_t size;
    std::size_t raw_size;  // the file's size once decompressed, recorded when the table is built
};

struct PageHashEntry {
    std::string_view path;
    std::span<const std::string_view> hashes;
};

// Slot of a key under the hash-and-displace rule, or nothing when the map has no buckets.
std::optional<std::size_t> perfect_hash_slot(std::uint64_t key, std::span<const Displacement> disps,
                                             std::size_t entry_count, std::string_view path);

template <class Entry>
struct PerfectHashMap {
    std::uint64_t key = 0;
    std::span<const Displacement> displacements;
    std::span<const Entry> entries;

    // One keyed hash, one displacement, one comparison: no probing.
    const Entry* find(std::string_view path) const {
        const auto slot = perfect_hash_slot(key, displacements, entries.size(), path);
        if (!slot) return nullptr;
        const Entry& e = entries[*slot];
        return e.path == path ? &e : nullptr;
    }
};

enum class HashKind { Script };

struct CspHash {
    HashKind kind;
    std::string_view value;  // "'sha256-<base64>'"
};

// The record that `main` assembles from the generated constants and hands to the context.
struct EmbeddedAssets {
    PerfectHashMap<AssetEntry> assets;
    std::span<const CspHash> script_hashes;
    PerfectHashMap<PageHashEntry> page_hashes;

    // Decompressed bytes of the file, or nothing when it is absent or its stream is damaged.
    std::optional<std::vector<std::uint8_t>> get(std::string_view path) const;
    std::optional<std::span<const std::string_view>> hashes_for_page(std::string_view path) const;
};

// Decodes one complete Brotli stream in 4096-byte steps into a buffer that starts with
// room for `expected_size` bytes (the stream's own size when 0). An error, or input that
// runs out before the stream ends, gives nothing.
std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> stream,
                                                           std::size_t expected_size = 0);

}  // namespace orvane
