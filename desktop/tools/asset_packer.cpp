// Packs the web application's static export into the embedded asset table:
//   orvane-asset-pack <export-dir> <out-dir> <name> <function>
#include <cstdio>
#include <exception>

#include "tools/packer_core.h"

// Collects, packs and then writes, so an error while reading or compressing leaves the output
// untouched. Exit status 2 means wrong usage and 1 a failed run.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <export-dir> <out-dir> <name> <function>\n", argv[0]);
        return 2;
    }
    try {
        const auto files = orvane::packer::collect_files(argv[1]);
        const auto table = orvane::packer::pack(files);
        orvane::packer::write_sources(table, argv[2], argv[3], argv[4]);
        // Raw counts the original bytes and stored the Brotli streams. The summary comes after
        // writing, so it appears only when the sources were written.
        std::size_t raw = 0, stored = 0;
        for (const auto& f : files) raw += f.bytes.size();
        for (const auto& d : table.data) stored += d.size();
        std::printf("asset table %s: %zu files, %zu bytes raw, %zu stored, %zu buckets, %zu script hashes\n", argv[3],
                    files.size(), raw, stored, table.hash.displacements.size(), table.script_hashes.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "asset packer: %s\n", e.what());
        return 1;
    }
    return 0;
}
