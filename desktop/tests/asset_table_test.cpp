/*
 * Checks the packed asset table from both ends: the packer builds it from source files, and
 * lookups must give the same bytes back. A perfect hash assigns every path its own slot, so the
 * tests confirm both that packed paths land where they belong and that absent ones are turned
 * away. Further tests cover damaged streams, script hashes and the handling of links while files
 * are collected. The last two run the slot checks on tables compiled into the binary.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "shell/assets/embedded_assets.h"
#include "tools/packer_core.h"

namespace orvane {
EmbeddedAssets fixture_assets();
namespace {

using packer::SourceFile;

std::vector<std::uint8_t> bytes_of(std::string_view s) { return {s.begin(), s.end()}; }

// The fixed seed gives the same content on each run. In the large file, 200 of every 251 bytes
// follow a short pattern and the rest are random, so it compresses without shrinking to almost
// nothing. With the 40 numbered files there are 47 in all.
std::vector<SourceFile> sample_files() {
    std::mt19937 rng(7);
    std::vector<std::uint8_t> big(200'000);  // many 4096-byte steps in and out
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i % 251 < 200 ? 'a' + i % 7 : rng());
    std::vector<SourceFile> files = {
        {"/index.html", bytes_of("<!DOCTYPE html><html><body>start</body></html>")},
        {"/en/index.html", bytes_of("<!DOCTYPE html><html><body>en</body></html>")},
        {"/a.js", bytes_of("console.log(1);")},
        {"/b.js", bytes_of("console.log(1);")},  // byte-identical script: duplicate hash kept
        {"/w.mjs", bytes_of("export {};")},
        {"/big.bin", big},
        {"/empty.txt", {}},
    };
    for (int i = 0; i < 40; ++i) files.push_back({"/cmaps/file-" + std::to_string(i) + ".bcmap", bytes_of(std::to_string(i))});
    return files;
}

// Slot that the lookup rule assigns to `path`.
std::size_t slot_of(const EmbeddedAssets& a, std::string_view path) {
    // Dereferenced without a check, so the table must have entries.
    return *perfect_hash_slot(a.assets.key, a.assets.displacements, a.assets.entries.size(), path);
}

void expect_every_entry_at_its_own_slot(const EmbeddedAssets& a) {
    ASSERT_FALSE(a.assets.entries.empty());
    // One displacement serves five entries, rounded up: 47 entries give (47 + 4) / 5 = 10.
    EXPECT_EQ(a.assets.displacements.size(), (a.assets.entries.size() + 4) / 5);
    for (std::size_t s = 0; s < a.assets.entries.size(); ++s) {
        const AssetEntry& e = a.assets.entries[s];
        EXPECT_EQ(slot_of(a, e.path), s) << e.path;
        // Compares addresses, so find() must return this very entry and not merely an equal one.
        EXPECT_EQ(a.assets.find(e.path), &e) << e.path;
        const auto bytes = a.get(e.path);
        ASSERT_TRUE(bytes.has_value()) << e.path;
        EXPECT_EQ(bytes->size(), e.raw_size) << e.path;  // the size recorded at build time
    }
}

TEST(AssetTable, PackedInMemoryEveryPathAtItsSlotWithOriginalBytes) {
    const auto files = sample_files();
    const packer::PackedTable table = packer::pack(files, 5);
    const EmbeddedAssets a = table.view();
    expect_every_entry_at_its_own_slot(a);
    for (const auto& f : files) EXPECT_EQ(a.get(f.path), f.bytes) << f.path;
}

// Lookup at this level is exact: case, the leading slash and a trailing slash all count, and there
// is no fall-back to an index page.
TEST(AssetTable, NearMissesAreMissing) {
    const auto table = packer::pack(sample_files(), 5);
    const EmbeddedAssets a = table.view();
    for (std::string_view path : {"index.html", "/INDEX.html", "/Index.html", "/index.html/", "/index.htm",
                                  "//index.html", "/en", "/en/", "", "/"})
        EXPECT_FALSE(a.get(path).has_value()) << path;
    EXPECT_TRUE(a.get("/index.html").has_value());
}

TEST(AssetTable, PathOnAnOccupiedSlotIsMissing) {
    const auto table = packer::pack(sample_files(), 5);
    const EmbeddedAssets a = table.view();
    // Every slot is taken, so any absent path lands on another path's slot.
    const std::string absent = "/not-packed.html";
    // The hash gives a slot for absent paths too, so a hit means nothing until the stored path has
    // been compared with the requested one.
    const AssetEntry& occupant = a.assets.entries[slot_of(a, absent)];
    EXPECT_NE(occupant.path, absent);
    EXPECT_EQ(a.assets.find(absent), nullptr);
}

// A damaged stream must come back as no value, so that it cannot be mistaken for an empty file.
// The damage is done before view() is taken.
TEST(AssetTable, DamagedStreamsAreMissingNotEmpty) {
    packer::PackedTable table = packer::pack(sample_files(), 5);
    // paths and data are parallel, so the position of the path is also that of its stream. The
    // path must exist, or the index would be one past the end.
    auto slot = [&](std::string_view p) { return static_cast<std::size_t>(std::find(table.paths.begin(), table.paths.end(), p) - table.paths.begin()); };

    table.data[slot("/big.bin")].resize(table.data[slot("/big.bin")].size() / 2);  // truncated
    table.data[slot("/index.html")].assign({0xff, 0xff, 0xff, 0xff});               // corrupt
    table.data[slot("/a.js")].clear();                                              // empty
    auto& en = table.data[slot("/en/index.html")];
    // Even a single lost byte must count as damage, though most of the content could still be
    // decoded.
    en.pop_back();  // last byte of the stream gone
    const EmbeddedAssets a = table.view();
    for (std::string_view p : {"/big.bin", "/index.html", "/a.js", "/en/index.html"})
        EXPECT_FALSE(a.get(p).has_value()) << p;
    // This file has the same content as the cleared "/a.js", which shows that each path keeps a
    // stream of its own.
    EXPECT_EQ(a.get("/b.js"), bytes_of("console.log(1);"));
    EXPECT_EQ(a.get("/empty.txt"), std::vector<std::uint8_t>{});  // an empty file is still found
}

TEST(AssetTable, RecordedSizeOnlyReservesRoom) {
    // A size that does not match the stream changes nothing but the first allocation.
    const auto files = sample_files();
    const auto big = std::find_if(files.begin(), files.end(), [](const auto& f) { return f.path == "/big.bin"; });
    ASSERT_NE(big, files.end());
    const auto stream = packer::brotli_compress(big->bytes, 5);
    // The hints run from 0 through the true 200,000 to three times that, and the output has to be
    // the same for all of them.
    for (std::size_t hint : {std::size_t{0}, std::size_t{1}, big->bytes.size(), big->bytes.size() * 3}) {
        const auto out = brotli_decompress(stream, hint);
        ASSERT_TRUE(out.has_value()) << hint;
        EXPECT_EQ(*out, big->bytes) << hint;
        if (hint >= big->bytes.size()) {
            EXPECT_GE(out->capacity(), hint);
        }
    }
}

TEST(AssetTable, SameFileTwiceGivesIdenticalBytes) {
    const auto table = packer::pack(sample_files(), 5);
    const EmbeddedAssets a = table.view();
    const auto first = a.get("/big.bin"), second = a.get("/big.bin");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
    // Both results are alive here, so different addresses prove that they are separate buffers.
    EXPECT_NE(first->data(), second->data());  // decompressed anew each time
}

TEST(AssetTable, ScriptHashesSortedOnePerScriptWithDuplicates) {
    const auto table = packer::pack(sample_files(), 5);
    ASSERT_EQ(table.script_hashes.size(), 3u);  // a.js, b.js, w.mjs
    EXPECT_TRUE(std::is_sorted(table.script_hashes.begin(), table.script_hashes.end()));
    // Three scripts but two distinct values, because "/a.js" and "/b.js" have the same bytes and
    // the duplicate is kept.
    EXPECT_EQ(std::set<std::string>(table.script_hashes.begin(), table.script_hashes.end()).size(), 2u);
    for (const auto& h : table.script_hashes) {
        // The opening quote and "sha256-" take 8 characters, the base64 form of 32 bytes takes 44
        // and the closing quote one: 53.
        EXPECT_EQ(h.size(), 53u) << h;
        EXPECT_TRUE(h.starts_with("'sha256-") && h.ends_with("='")) << h;
    }
    // SHA-256 of the empty input, base64.
    EXPECT_EQ(packer::script_hash({}), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
}

// A default-constructed table has no slots, so the lookup must stop before it computes one.
TEST(AssetTable, EmptyMapFindsNothing) {
    const EmbeddedAssets a;
    EXPECT_FALSE(a.get("/index.html").has_value());
    EXPECT_FALSE(a.hashes_for_page("/index.html").has_value());
}

TEST(AssetPacker, LinksArePackedOnlyWhenTheyStayInsideTheExport) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that happen at the same time out of each other's directory.
    const fs::path base = fs::temp_directory_path() / ("orvane-pack-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path root = base / "out";
    fs::create_directories(root / "en");
    fs::create_directories(base / "secrets");
    auto write = [](const fs::path& p, std::string_view text) { std::ofstream(p) << text; };
    write(root / "index.html", "<p>home");
    write(base / "outside-secret.txt", "secret");
    write(base / "secrets" / "key.txt", "key");
    // A relative target is resolved from the directory of the link, so this one leads from "en" to
    // the page in the root.
    fs::create_symlink("../index.html", root / "en" / "index.html");  // inside: packed as that file
    fs::create_symlink("missing.txt", root / "dangling.txt");          // names nothing: skipped

    const auto files = packer::collect_files(root);
    // The link and its target are both packed under their own paths with equal bytes, and the
    // dangling link adds nothing.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].path, "/en/index.html");
    EXPECT_EQ(files[1].path, "/index.html");
    EXPECT_EQ(files[0].bytes, files[1].bytes);

    // Three ways out of the export: a relative link to a file, a relative link to a directory, and
    // an absolute path. Each must make the whole collection fail rather than be skipped like the
    // dangling link.
    for (auto [link, target] : {std::pair{"leak.txt", "../outside-secret.txt"}, std::pair{"en/keys", "../../secrets"},
                                std::pair{"abs.txt", "/etc/hostname"}}) {
        SCOPED_TRACE(link);
        fs::create_symlink(target, root / link);
        try {
            packer::collect_files(root);
            ADD_FAILURE() << "packed a link that leaves the export";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("symbolic link leaves the export"), std::string::npos) << e.what();
        }
        // Removed before the next round, so that each failure comes from the link under test.
        fs::remove(root / link);
    }
    fs::remove_all(base);
}

TEST(PerfectHash, ThousandsOfKeysGetDistinctSlots) {
    std::vector<std::string> keys;
    for (int i = 0; i < 3000; ++i) keys.push_back("/_next/static/chunks/" + std::to_string(i * 7919) + ".js");
    const packer::PerfectHash h = packer::build_perfect_hash(keys);
    // At five keys to a displacement, 3000 keys need exactly 600.
    ASSERT_EQ(h.displacements.size(), 600u);
    std::set<std::size_t> slots;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto slot = perfect_hash_slot(h.key, h.displacements, keys.size(), keys[i]);
        ASSERT_TRUE(slot);
        EXPECT_EQ(*slot, h.slots[i]);
        slots.insert(*slot);
    }
    // As many distinct slots as keys means that no two keys collide.
    EXPECT_EQ(slots.size(), keys.size());
    // Equal keys hash alike and can never be separated, so the builder has to throw instead of
    // searching on.
    EXPECT_THROW(packer::build_perfect_hash({"/a", "/b", "/a"}), std::runtime_error);
}

// The tables compiled into the test binary by the build-time packer.
TEST(EmbeddedTables, FixtureTableFromThePacker) {
    const EmbeddedAssets a = fixture_assets();
    expect_every_entry_at_its_own_slot(a);
    EXPECT_EQ(a.script_hashes.size(), 2u);  // main.js, worker.mjs
    EXPECT_TRUE(a.page_hashes.entries.empty());
}

// Its contents depend on the web export, so the expected number of hashes is counted from the
// entries instead of being written down.
TEST(EmbeddedTables, WebExportTable) {
    const EmbeddedAssets a = embedded_assets();
    expect_every_entry_at_its_own_slot(a);
    EXPECT_NE(a.assets.find("/index.html"), nullptr);
    std::size_t scripts = 0;
    // Each comparison adds 0 or 1, counting the paths with a script extension.
    for (const auto& e : a.assets.entries) scripts += e.path.ends_with(".js") || e.path.ends_with(".mjs");
    EXPECT_EQ(a.script_hashes.size(), scripts);
    EXPECT_TRUE(std::is_sorted(a.script_hashes.begin(), a.script_hashes.end(),
                               [](const CspHash& x, const CspHash& y) { return x.value < y.value; }));
}

}  // namespace
}  // namespace orvane
