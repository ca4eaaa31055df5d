/*
 * Covers the life of a single download: open prepares a file in the target folder, write appends
 * to it, and commit gives it its final name. Until commit the file is either not visible at all
 * or, in the fallback mode, a hidden temporary; dropping it without a commit removes it. A name
 * that is already in use is reported through the taken flag, apart from real errors, which come
 * back as text. The tests also cover the cleanup of temporaries left by earlier runs and the
 * reading of embedded app files by URL.
 */
#include "shell/downloads/download_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/assets/asset_scheme.h"

namespace fs = std::filesystem;

namespace orvane {
// Declared outside the unnamed namespace on purpose: inside it, the name would have internal
// linkage and mean a different function.
EmbeddedAssets fixture_assets();
namespace {

// Each test gets its own temporary folder, removed with everything in it afterwards. entries()
// returns names in directory order, so a test that expects several names has to sort them first.
class DownloadFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/orvane-download-file-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        return names;
    }
    std::string content(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
};

std::vector<std::uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

TEST_F(DownloadFileTest, NothingIsVisibleUntilTheFileIsNamed) {
    std::string error;
    // Neither new nor folder exists yet, so open has to create the whole chain.
    auto file = DownloadFile::open(dir_ / "new" / "folder", error);
    ASSERT_TRUE(file) << error;
    const auto part = bytes_of("first part, ");
    const auto rest = bytes_of("second part");
    // write returns the reason for a failure, so an empty result means success. commit follows the
    // same convention.
    ASSERT_FALSE(file->write(part));
    ASSERT_FALSE(file->write(rest));
    EXPECT_EQ(file->size(), part.size() + rest.size());
    EXPECT_TRUE(fs::is_empty(dir_ / "new" / "folder"));  // no partial file, not even a hidden one

    // Preset to true, so the check below shows that commit itself cleared it.
    bool taken = true;
    ASSERT_FALSE(file->commit(dir_ / "new" / "folder" / "result.pdf", taken));
    EXPECT_FALSE(taken);
    std::ifstream in(dir_ / "new" / "folder" / "result.pdf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "first part, second part");
}

TEST_F(DownloadFileTest, AnAbandonedFileLeavesNothing) {
    {
        std::string error;
        auto file = DownloadFile::open(dir_, error);
        ASSERT_TRUE(file) << error;
        // The file goes out of scope here without a commit, which has to discard what was written.
        ASSERT_FALSE(file->write(bytes_of("never named")));
    }
    EXPECT_TRUE(entries().empty());
}

TEST_F(DownloadFileTest, AnExistingEntryIsNeverReplaced) {
    std::ofstream(dir_ / "taken.pdf") << "old";
    // The link points at nothing, but its own name is in use. Following it would create nowhere,
    // which the check after the loop rules out.
    fs::create_symlink(dir_ / "nowhere", dir_ / "link.pdf");
    for (const char* name : {"taken.pdf", "link.pdf"}) {
        std::string error;
        auto file = DownloadFile::open(dir_, error);
        ASSERT_TRUE(file) << error;
        ASSERT_FALSE(file->write(bytes_of("new")));
        bool taken = false;
        // A name in use is not an error: commit returns no reason and sets taken, so a caller can
        // try another name.
        EXPECT_FALSE(file->commit(dir_ / name, taken));
        EXPECT_TRUE(taken) << name;
    }
    EXPECT_EQ(content("taken.pdf"), "old");
    EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
    // Only the two entries made at the start remain, so neither refused file left a temporary
    // behind.
    EXPECT_EQ(entries().size(), 2u);
}

TEST_F(DownloadFileTest, FailuresCarryTheSystemsReason) {
    std::ofstream(dir_ / "plain-file") << "x";
    std::string error;
    // A path cannot continue below a plain file, and open hands on the system's text for that.
    EXPECT_FALSE(DownloadFile::open(dir_ / "plain-file" / "Downloads", error));
    EXPECT_EQ(error, "Not a directory");

    // Naming into a folder that is gone gives the system's own wording too.
    auto file = DownloadFile::open(dir_, error);
    ASSERT_TRUE(file) << error;
    bool taken = false;
    // Unlike open, commit does not create missing folders.
    const auto missing = file->commit(dir_ / "no-such-folder" / "x.pdf", taken);
    ASSERT_TRUE(missing);
    EXPECT_EQ(*missing, "No such file or directory");
}

TEST_F(DownloadFileTest, WithoutUnnamedFilesAHiddenTemporaryIsNamedOrRemoved) {
    std::string error;
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "named" : "abandoned");
        // Turning unnamed files off forces the fallback, in which the data sits in a hidden file
        // with a name until commit or removal.
        auto file = DownloadFile::open(dir_, error, /*unnamed_allowed=*/false);
        ASSERT_TRUE(file) << error;
        ASSERT_FALSE(file->write(std::vector<std::uint8_t>{'o', 'k'}));
        const std::vector<std::string> held = entries();
        ASSERT_EQ(held.size(), 1u);
        // rfind with position 0 can match only at the very start, so this is a test for the
        // prefix.
        EXPECT_EQ(held[0].rfind(".orvane-download-", 0), 0u) << held[0];
        EXPECT_EQ(fs::path(held[0]), file->temp_path().filename());
        if (keep) {
            bool taken = true;
            ASSERT_FALSE(file->commit(dir_ / "kept.pdf", taken));
            EXPECT_FALSE(taken);
            EXPECT_EQ(entries(), std::vector<std::string>{"kept.pdf"});
            EXPECT_EQ(content("kept.pdf"), "ok");
            // Removed by hand so that the folder is empty for the check below and for the next
            // round.
            fs::remove(dir_ / "kept.pdf");
        }
        // Dropping a committed file has nothing left to clean up, while dropping an uncommitted
        // one must delete its temporary. The folder is empty in both rounds.
        file.reset();
        EXPECT_TRUE(entries().empty());
    }
}

TEST_F(DownloadFileTest, TakesTheFileAnotherWriterPutInPlaceOfTheTemporary) {
    std::string error;
    auto file = DownloadFile::open(dir_, error, /*unnamed_allowed=*/false);
    ASSERT_TRUE(file) << error;
    // As the web view does: its partial file beside the destination, renamed over it.
    const fs::path partial = file->temp_path().string() + ".wkdownload";
    std::ofstream(partial, std::ios::binary) << "from the web view";
    // The rename puts a different file under the temporary's name, while a descriptor opened
    // earlier still refers to the old one. reopen must run before size and commit so that they
    // work on the new content, whose text is 17 bytes long.
    fs::rename(partial, file->temp_path());
    ASSERT_FALSE(file->reopen());
    EXPECT_EQ(file->size(), 17u);
    bool taken = true;
    ASSERT_FALSE(file->commit(dir_ / "saved.txt", taken));
    EXPECT_EQ(entries(), std::vector<std::string>{"saved.txt"});
    EXPECT_EQ(content("saved.txt"), "from the web view");
}

TEST_F(DownloadFileTest, StaleTemporariesOfEarlierRunsAreRemoved) {
    std::string error;
    auto live = DownloadFile::open(dir_, error, /*unnamed_allowed=*/false);
    ASSERT_TRUE(live) << error;
    const std::string live_name = live->temp_path().filename().string();
    // The exact form is the prefix and 16 lowercase hexadecimal digits, optionally followed by
    // .wkdownload. The names to keep each miss it in some way, such as capital letters, 15 or 17
    // digits, a g or another ending; the exception is the live download's partial, kept because
    // its owner still exists.
    const std::vector<std::string> stale = {".orvane-download-0123456789abcdef",
                                            ".orvane-download-0123456789abcdef.wkdownload",
                                            ".orvane-download-fedcba9876543210.wkdownload"};
    // A user's own files and the page's saved files of a like shape stay: only the
    // exact form of the shell's temporaries is taken.
    const std::vector<std::string> kept = {live_name + ".wkdownload",
                                           ".orvane-download-Notes1",
                                           ".orvane-download-a1B2c3",
                                           ".orvane-download-a1B2c3.wkdownload",
                                           ".orvane-download-0123456789ABCDEF",
                                           ".orvane-download-0123456789abcde",
                                           ".orvane-download-0123456789abcdef0",
                                           ".orvane-download-0123456789abcdeg",
                                           ".orvane-download-",
                                           "report.pdf",
                                           ".orvane-download-0123456789abcdef.part",
                                           "_orvane-download-0123456789abcdef"};
    for (const auto& name : stale) std::ofstream(dir_ / name) << "left behind";
    for (const auto& name : kept) std::ofstream(dir_ / name) << "someone's";
    // A directory whose name has the exact form must stay too, as only files are removed.
    fs::create_directory(dir_ / ".orvane-download-00000000000000d1");

    // The return value is the number of files removed.
    EXPECT_EQ(DownloadFile::remove_stale_temporaries(dir_), stale.size());
    std::vector<std::string> expected = kept;
    expected.push_back(live_name);
    expected.push_back(".orvane-download-00000000000000d1");
    std::vector<std::string> left = entries();
    std::sort(left.begin(), left.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);

    // Once its download is gone, a temporary is stale too.
    live.reset();
    EXPECT_FALSE(fs::exists(dir_ / (live_name + ".wkdownload"))) << "an abandoned file takes its partial along";
    // Both names are created again after their download has gone. No live owner protects them now,
    // so the cleanup takes the two.
    for (const auto& name : {live_name, live_name + ".wkdownload"}) std::ofstream(dir_ / name) << "left behind";
    EXPECT_EQ(DownloadFile::remove_stale_temporaries(dir_), 2u);
}

TEST(AppFiles, DownloadsNameRealFilesOnly) {
    const EmbeddedAssets assets = fixture_assets();
    const std::string o = app_origin();
    struct Case {
        std::string url;
        bool found;
    };
    // The query and fragment are ignored and %20 is decoded before the lookup. The origin has to
    // match as a whole: the row with evil directly after it begins with the same text but names
    // another host, and a blob address does not count as an app file.
    const Case cases[] = {
        {o + "/index.html", true},
        {o + "/", true},
        {o + "/sitemap.xml", true},
        {o + "/with%20space.txt", true},
        {o + "/sitemap.xml?x=1#top", true},
        {o + "/404", true},  // names 404.html
        {o + "/missing.pdf", false},  // the URL scheme would answer with the start page
        {o + "/missing/", false},
        {"https://example.com/sitemap.xml", false},
        {"blob:" + o + "/sitemap.xml", false},
        {o + "evil/sitemap.xml", false},
    };
    for (const Case& c : cases) EXPECT_EQ(read_app_file(assets, c.url, o).has_value(), c.found) << c.url;
    // Finding a file is not enough, so one is also compared byte for byte with its source in the
    // fixture folder.
    const auto sitemap = read_app_file(assets, o + "/sitemap.xml", o);
    ASSERT_TRUE(sitemap);
    std::ifstream in(std::string(ORVANE_FIXTURE_SITE) + "/sitemap.xml", std::ios::binary);
    EXPECT_EQ(std::string(sitemap->begin(), sitemap->end()), std::string(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace
}  // namespace orvane
