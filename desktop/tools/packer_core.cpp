#include "tools/packer_core.h"

#include <brotli/encode.h>
#include <glib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "shell/assets/siphash.h"

namespace fs = std::filesystem;

namespace orvane::packer {

std::vector<SourceFile> collect_files(const fs::path& root) {
    if (!fs::is_directory(root)) throw std::runtime_error("not a directory: " + root.string());
    const fs::path real_root = fs::canonical(root);
    std::vector<SourceFile> files;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        if (item.is_symlink()) {
            // A link is packed as the file it names only when that file is inside the export.
            std::error_code ec;
            const fs::path target = fs::canonical(item.path(), ec);
            if (ec) continue;  // dangling: nothing to pack
            const auto [end, _] = std::mismatch(real_root.begin(), real_root.end(), target.begin(), target.end());
            if (end != real_root.end())
                throw std::runtime_error("symbolic link leaves the export: " + item.path().string() + " -> " +
                                         target.string());
        }
        if (!item.is_regular_file()) continue;
        std::string rel = item.path().lexically_relative(root).generic_string();  // the link's own name
        std::ifstream in(item.path(), std::ios::binary);
        if (!in) throw std::runtime_error("cannot read " + item.path().string());
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) throw std::runtime_error("cannot read " + item.path().string());
        files.push_back({"/" + rel, std::move(bytes)});
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

std::vector<std::uint8_t> brotli_compress(const std::vector<std::uint8_t>& bytes, int quality) {
    std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16);
    std::size_t size = out.size();
    if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(), bytes.data(),
                               &size, out.data()))
        throw std::runtime_error("Brotli compression failed");
    out.resize(size);
    return out;
}

namespace {

struct KeyHash {
    std::uint32_t g, f1, f2;
};

KeyHash hash_key(std::uint64_t key, const std::string& path) {
    const Hash128 h = siphash13_128(0, key, path);
    return {static_cast<std::uint32_t>(h.h1 >> 32), static_cast<std::uint32_t>(h.h1), static_cast<std::uint32_t>(h.h2)};
}

std::optional<PerfectHash> try_key(std::uint64_t key, const std::vector<std::string>& keys) {
    const std::size_t n = keys.size();
    const std::size_t buckets_n = (n + 4) / 5;
    std::vector<KeyHash> hashes;
    hashes.reserve(n);
    for (const auto& k : keys) hashes.push_back(hash_key(key, k));

    std::vector<std::vector<std::size_t>> buckets(buckets_n);
    for (std::size_t i = 0; i < n; ++i) buckets[hashes[i].g % buckets_n].push_back(i);
    std::vector<std::size_t> order(buckets_n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return buckets[a].size() > buckets[b].size(); });

    PerfectHash result{key, std::vector<Displacement>(buckets_n), std::vector<std::size_t>(n)};
    std::vector<bool> taken(n, false);
    std::vector<std::size_t> trial;
    for (std::size_t b : order) {
        const auto& members = buckets[b];
        if (members.empty()) continue;
        bool placed = false;
        for (std::uint32_t d1 = 0; d1 < n && !placed; ++d1) {
            for (std::uint32_t d2 = 0; d2 < n && !placed; ++d2) {
                trial.clear();
                bool ok = true;
                for (std::size_t i : members) {
                    const std::uint32_t index = d2 + hashes[i].f1 * d1 + hashes[i].f2;
                    const std::size_t slot = index % n;
                    if (taken[slot] || std::find(trial.begin(), trial.end(), slot) != trial.end()) {
                        ok = false;
                        break;
                    }
                    trial.push_back(slot);
                }
                if (!ok) continue;
                for (std::size_t j = 0; j < members.size(); ++j) {
                    taken[trial[j]] = true;
                    result.slots[members[j]] = trial[j];
                }
                result.displacements[b] = {d1, d2};
                placed = true;
            }
        }
        if (!placed) return std::nullopt;
    }
    return result;
}

}  // namespace

PerfectHash build_perfect_hash(const std::vector<std::string>& keys) {
    if (keys.empty()) return {};
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (std::find(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i), keys[i]) != keys.begin() + static_cast<std::ptrdiff_t>(i))
            throw std::runtime_error("duplicate asset path " + keys[i]);
    std::mt19937_64 rng(0x6f7276616e65ULL);  // fixed seed: reproducible tables
    for (int attempt = 0; attempt < 64; ++attempt)
        if (auto found = try_key(rng(), keys)) return std::move(*found);
    throw std::runtime_error("no perfect hash found");
}

std::string script_hash(const std::vector<std::uint8_t>& bytes) {
    guint8 digest[32];
    gsize len = sizeof digest;
    GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
    g_checksum_update(sum, bytes.data(), static_cast<gssize>(bytes.size()));
    g_checksum_get_digest(sum, digest, &len);
    g_checksum_free(sum);
    gchar* b64 = g_base64_encode(digest, len);
    std::string out = std::string("'sha256-") + b64 + "'";
    g_free(b64);
    return out;
}

EmbeddedAssets PackedTable::view() const {
    entries_.clear();
    for (std::size_t s = 0; s < paths.size(); ++s) entries_.push_back({paths[s], data[s].data(), data[s].size(), raw_sizes[s]});
    csp_hashes_.clear();
    for (const auto& h : script_hashes) csp_hashes_.push_back({HashKind::Script, h});
    EmbeddedAssets a;
    a.assets.key = hash.key;
    a.assets.displacements = hash.displacements;
    a.assets.entries = entries_;
    a.script_hashes = csp_hashes_;
    a.page_hashes.key = hash.key;
    return a;
}

PackedTable pack(const std::vector<SourceFile>& files, int quality) {
    PackedTable table;
    std::vector<std::vector<std::uint8_t>> compressed(files.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::string> errors(files.size());
    auto worker = [&] {
        for (std::size_t i; (i = next++) < files.size();) {
            try {
                compressed[i] = brotli_compress(files[i].bytes, quality);
            } catch (const std::exception& e) {
                errors[i] = e.what();
            }
        }
    };
    std::vector<std::thread> threads;
    const unsigned count = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!errors[i].empty()) throw std::runtime_error(files[i].path + ": " + errors[i]);

    std::vector<std::string> keys;
    for (const auto& f : files) keys.push_back(f.path);
    table.hash = build_perfect_hash(keys);

    table.paths.resize(files.size());
    table.data.resize(files.size());
    table.raw_sizes.resize(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        table.paths[table.hash.slots[i]] = files[i].path;
        table.data[table.hash.slots[i]] = std::move(compressed[i]);
        table.raw_sizes[table.hash.slots[i]] = files[i].bytes.size();
    }

    for (const auto& f : files)
        if (f.path.ends_with(".js") || f.path.ends_with(".mjs")) table.script_hashes.push_back(script_hash(f.bytes));
    std::sort(table.script_hashes.begin(), table.script_hashes.end());

    // Every stream must come back byte for byte through the runtime's own lookup.
    const EmbeddedAssets assets = table.view();
    for (const auto& f : files) {
        const auto back = assets.get(f.path);
        if (!back || *back != f.bytes) throw std::runtime_error("round trip failed for " + f.path);
    }
    return table;
}

namespace {

std::string cpp_string(std::string_view s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (std::isalnum(c) || std::string_view("/._-+~@()[]!$&',;=:% ").find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
    }
    return out + "\"";
}

}  // namespace

void write_sources(const PackedTable& table, const fs::path& out_dir, const std::string& name,
                   const std::string& function_name) {
    fs::create_directories(out_dir);
    const std::string blob_symbol = function_name + "_blob";
    const fs::path bin_path = fs::absolute(out_dir / (name + ".bin"));

    std::vector<std::size_t> offsets;
    {
        std::ofstream bin(bin_path, std::ios::binary);
        std::size_t offset = 0;
        for (const auto& d : table.data) {
            offsets.push_back(offset);
            bin.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
            offset += d.size();
        }
        if (!bin) throw std::runtime_error("cannot write " + bin_path.string());
    }

    std::ostringstream cpp;
    cpp << "// Generated by the asset packer. Do not edit.\n"
        << "#include \"shell/assets/asset_table.h\"\n\n"
        << "extern \"C\" const std::uint8_t " << blob_symbol << "[];\n\n"
        << "namespace {\n\n"
        << "constexpr std::uint64_t kHashKey = " << table.hash.key << "ULL;\n\n"
        << "const orvane::Displacement kDisplacements[] = {\n";
    for (const auto& d : table.hash.displacements) cpp << "    {" << d.d1 << "u, " << d.d2 << "u},\n";
    if (table.hash.displacements.empty()) cpp << "    {0u, 0u},\n";
    cpp << "};\nconstexpr std::size_t kDisplacementCount = " << table.hash.displacements.size() << ";\n\n"
        << "const orvane::AssetEntry kEntries[] = {\n";
    for (std::size_t s = 0; s < table.paths.size(); ++s)
        cpp << "    {" << cpp_string(table.paths[s]) << ", " << blob_symbol << " + " << offsets[s] << ", "
            << table.data[s].size() << ", " << table.raw_sizes[s] << "},\n";
    if (table.paths.empty()) cpp << "    {\"\", nullptr, 0, 0},\n";
    cpp << "};\nconstexpr std::size_t kEntryCount = " << table.paths.size() << ";\n\n"
        << "const orvane::CspHash kScriptHashes[] = {\n";
    for (const auto& h : table.script_hashes) cpp << "    {orvane::HashKind::Script, " << cpp_string(h) << "},\n";
    if (table.script_hashes.empty()) cpp << "    {orvane::HashKind::Script, \"\"},\n";
    cpp << "};\nconstexpr std::size_t kScriptHashCount = " << table.script_hashes.size() << ";\n\n"
        << "}  // namespace\n\n"
        << "namespace orvane {\n\n"
        << "EmbeddedAssets " << function_name << "() {\n"
        << "    EmbeddedAssets assets;\n"
        << "    assets.assets.key = kHashKey;\n"
        << "    assets.assets.displacements = {kDisplacements, kDisplacementCount};\n"
        << "    assets.assets.entries = {kEntries, kEntryCount};\n"
        << "    assets.script_hashes = {kScriptHashes, kScriptHashCount};\n"
        << "    assets.page_hashes.key = kHashKey;  // no pages carry hashes\n"
        << "    return assets;\n"
        << "}\n\n"
        << "}  // namespace orvane\n";

    std::ostringstream s;
    s << "/* Generated by the asset packer: the compressed files, one after another. */\n"
      << "    .section .rodata." << blob_symbol << ",\"a\"\n"
      << "    .balign 16\n"
      << "    .global " << blob_symbol << "\n"
      << "    .type " << blob_symbol << ", @object\n"
      << blob_symbol << ":\n"
      << "    .incbin \"" << bin_path.string() << "\"\n"
      << "    .byte 0\n"
      << "    .size " << blob_symbol << ", . - " << blob_symbol << "\n"
      << "    .section .note.GNU-stack,\"\",@progbits\n";

    // Rewrite only on change so that an unchanged export does not rebuild the binary.
    auto write_if_changed = [](const fs::path& path, const std::string& text) {
        std::ifstream in(path, std::ios::binary);
        std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in && old == text) return;
        std::ofstream out(path, std::ios::binary);
        out << text;
        if (!out) throw std::runtime_error("cannot write " + path.string());
    };
    write_if_changed(out_dir / (name + ".cpp"), cpp.str());
    write_if_changed(out_dir / (name + ".S"), s.str());
}

}  // namespace orvane::packer
