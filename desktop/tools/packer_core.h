#pragma once
// Building blocks of the asset packer, shared by the tool and the tests.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shell/assets/asset_table.h"

namespace orvane::packer {

struct SourceFile {
    std::string path;  // "/index.html"
    std::vector<std::uint8_t> bytes;
};

// Every regular file under `root`, in byte order of its asset path. Throws
// std::runtime_error when a file cannot be read or a symbolic link leaves the tree.
std::vector<SourceFile> collect_files(const std::filesystem::path& root);

std::vector<std::uint8_t> brotli_compress(const std::vector<std::uint8_t>& bytes, int quality = 11);

struct PerfectHash {
    std::uint64_t key = 0;
    std::vector<Displacement> displacements;  // one per bucket: ceil(n / 5)
    std::vector<std::size_t> slots;           // slots[i] = slot of keys[i]
};

// Searches displacement pairs so that every key lands on its own slot under the
// runtime lookup rule. Deterministic for a given key list. Throws when it gives up.
PerfectHash build_perfect_hash(const std::vector<std::string>& keys);

// "'sha256-<base64 of the SHA-256 digest>'"
std::string script_hash(const std::vector<std::uint8_t>& bytes);

// An in-memory table in slot order, for tests and verification.
struct PackedTable {
    PerfectHash hash;
    std::vector<std::string> paths;               // slot order
    std::vector<std::vector<std::uint8_t>> data;  // slot order, compressed
    std::vector<std::size_t> raw_sizes;           // slot order, decompressed sizes
    std::vector<std::string> script_hashes;       // sorted

    // A record over this table's own storage; valid until the table changes or moves.
    EmbeddedAssets view() const;

private:
    mutable std::vector<AssetEntry> entries_;
    mutable std::vector<CspHash> csp_hashes_;
};

// Compresses every file (in parallel), builds the perfect hash, computes the sorted
// script hashes and checks that every stream decompresses to its file. Throws
// std::runtime_error on a failed check.
PackedTable pack(const std::vector<SourceFile>& files, int quality = 11);

// Writes <name>.cpp (tables, and a function `name()` returning the record),
// <name>.S (the blob via .incbin) and <name>.bin.
void write_sources(const PackedTable& table, const std::filesystem::path& out_dir, const std::string& name,
                   const std::string& function_name);

}  // namespace orvane::packer
