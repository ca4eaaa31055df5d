/*
 * Checks how the name a page suggests becomes a path in the download folder. The plain tests cover
 * the string work: safe_download_name cleans and shortens a name, and numbered_name puts a counter
 * into it while keeping the length limit. The fixture tests then run DownloadTargets on a real
 * temporary folder, where reserve has to combine that string work with what is on disk and what it
 * has already handed out. The last test covers the choice of the folder itself.
 */
#include "shell/downloads/download_names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace orvane {
namespace {

// The order of the cleaning steps matters here. ".\x1f." turns into ".." only once the control
// character is gone, so the check for dot names has to follow the removal. In the same way the
// zero-width space before ".orvane-download-x" must be dropped before the prefix is compared.
// "dir/" has nothing after its last separator and therefore falls back to "download".
TEST(DownloadNames, SuggestedNameIsMadeSafe) {
    // The NUL case passes its length, 12, because a string built from the bare literal would end
    // at the NUL and hold just "nul".
    const std::pair<std::string, std::string> cases[] = {
        {"report.pdf", "report.pdf"},
        {"merged_Orvane.pdf", "merged_Orvane.pdf"},
        {"", "download"},
        {".", "download"},
        {"..", "download"},
        {"../../.bashrc", ".bashrc"},
        {"/etc/passwd", "passwd"},
        {"dir/", "download"},
        {"a/..", "download"},
        {"C:\\fakepath\\scan.pdf", "scan.pdf"},
        {"tab\there.pdf", "tabhere.pdf"},
        {"line\nbreak\r.pdf", "linebreak.pdf"},
        {std::string("nul\0byte.pdf", 12), "nulbyte.pdf"},
        {"del\x7f.pdf", "del.pdf"},
        {"c1\xc2\x85next.pdf", "c1next.pdf"},
        {"\x01\x02", "download"},
        {".\x1f.", "download"},
        {"caf\xc3\xa9 r\xc3\xa9sum\xc3\xa9.pdf", "caf\xc3\xa9 r\xc3\xa9sum\xc3\xa9.pdf"},
        {".hidden", ".hidden"},
        {"  spaced  .pdf", "  spaced  .pdf"},
        // Names of the shell's own temporaries are never given to a page's file.
        {".orvane-download-0123456789abcdef", "_orvane-download-0123456789abcdef"},
        {".orvane-download-0123456789abcdef.wkdownload", "_orvane-download-0123456789abcdef.wkdownload"},
        {"dir/.orvane-download-AAAAAA", "_orvane-download-AAAAAA"},
        {".orvane-download-", "_orvane-download-"},
        {"\xe2\x80\x8b.orvane-download-x", "_orvane-download-x"},
        {".orvane-downloads.pdf", ".orvane-downloads.pdf"},
        {"..orvane-download-x", "..orvane-download-x"},
    };
    for (const auto& [suggested, safe] : cases) {
        EXPECT_EQ(safe_download_name(suggested), safe) << suggested;
    }
}

TEST(DownloadNames, OverlongNamesKeepTheirExtension) {
    const std::string stem(300, 'x');
    const std::string safe = safe_download_name(stem + ".final.pdf");
    // The input has 310 bytes; keeping the ten of ".final.pdf" leaves room for 245 of the 300 x's.
    EXPECT_EQ(safe.size(), 255u);
    EXPECT_EQ(safe.substr(safe.size() - 10), ".final.pdf");

    // A multi-byte character is never cut in half.
    std::string accents;
    for (int i = 0; i < 200; ++i) accents += "\xc3\xa9";  // 400 bytes
    const std::string cut = safe_download_name(accents + ".pdf");
    // Not an exact size: ".pdf" leaves 251 bytes for two-byte characters, so 250 can be used and
    // the name may end up at 254.
    EXPECT_LE(cut.size(), 255u);
    EXPECT_EQ(cut.substr(cut.size() - 4), ".pdf");
    EXPECT_EQ((cut.size() - 4) % 2, 0u);

    // The counter has to fit inside the limit too: " (12)" takes five bytes, so the stem gives up
    // five x's and the total stays at 255.
    const std::string numbered = numbered_name(safe, 12);
    EXPECT_EQ(numbered.size(), 255u);
    EXPECT_NE(numbered.find(" (12).final.pdf"), std::string::npos);
}

// Invisible characters and malformed UTF-8 are dropped rather than replaced, and a name with
// nothing visible left becomes "download". Blanks between visible characters stay. Several
// literals are split after an escape because \x swallows every hex digit that follows: unsplit,
// "\xae" and the "f" of "fdp" would merge into one escape.
TEST(DownloadNames, InvisibleAndBlankNamesAreCleaned) {
    const std::pair<std::string, std::string> cases[] = {
        // A right-to-left override makes "report\u202Efdp.exe" read as "reportexe.pdf".
        {"report\xe2\x80\xae" "fdp.exe", "reportfdp.exe"},
        {"\xe2\x80\xaa" "a\xe2\x80\xab" "b\xe2\x80\xac" "c\xe2\x80\xad" "d.pdf", "abcd.pdf"},
        {"iso\xe2\x81\xa6" "late\xe2\x81\xa9.pdf", "isolate.pdf"},
        {"zero\xe2\x80\x8b" "width\xe2\x80\x8d.pdf", "zerowidth.pdf"},
        {"\xef\xbb\xbf" "bom.pdf", "bom.pdf"},
        {"soft\xc2\xad" "hyphen.pdf", "softhyphen.pdf"},
        {"   ", "download"},
        {"\xc2\xa0\xe3\x80\x80 \xe2\x80\x83", "download"},
        {"\xe2\x80\xae\xe2\x80\xae", "download"},
        {"\xe2\x80\xae ", "download"},
        {"bad\xff\xfe" "bytes.pdf", "badbytes.pdf"},
        {"half\xe2\x80.pdf", "half.pdf"},
        {"overlong\xc0\xaf.pdf", "overlong.pdf"},
        {"surrogate\xed\xa0\x80.pdf", "surrogate.pdf"},
        {std::string(300, '\x80'), "download"},
        {std::string(300, '\xff'), "download"},
        // Blank for as far as the name may run once shortened.
        {std::string(300, ' ') + "x", "download"},
        {"caf\xc3\xa9 \xe2\x82\xac.pdf", "caf\xc3\xa9 \xe2\x82\xac.pdf"},
        {"\xf0\x9f\x93\x84.pdf", "\xf0\x9f\x93\x84.pdf"},
    };
    for (const auto& [suggested, safe] : cases) {
        EXPECT_EQ(safe_download_name(suggested), safe) << suggested;
    }
}

TEST(DownloadNames, LongNamesWithAnEarlyDotKeepTheirLastExtension) {
    // Shortening must neither drop ".pdf" nor leave a hidden file.
    const std::string early = "a." + std::string(300, 'x') + ".pdf";
    const std::string safe = safe_download_name(early);
    // Counted from the first dot, the extension would be 305 bytes and could not fit. The cut
    // therefore falls in the middle: "a.", 249 x's and ".pdf" make 255.
    EXPECT_EQ(safe.size(), 255u);
    EXPECT_EQ(safe.substr(0, 2), "a.");
    EXPECT_EQ(safe.substr(safe.size() - 4), ".pdf");

    // The number still goes before the first dot, while the bytes it needs come out of the long
    // middle part: "a (7)." is six bytes, ".pdf" four, leaving 245 x's.
    const std::string numbered = numbered_name(safe, 7);
    EXPECT_EQ(numbered.size(), 255u);
    EXPECT_EQ(numbered.substr(0, 6), "a (7).");
    EXPECT_EQ(numbered.substr(numbered.size() - 4), ".pdf");

    // A long stem is shortened first; the whole extension stays while it fits.
    const std::string ext = ".part." + std::string(100, 'z') + ".pdf";
    // The extension is 110 bytes (6 + 100 + 4), which leaves 145 for the y's.
    const std::string wide = safe_download_name(std::string(300, 'y') + ext);
    EXPECT_EQ(wide, std::string(255 - ext.size(), 'y') + ext);

    // An "extension" too long to be one is shortened like any text.
    const std::string odd = safe_download_name("b." + std::string(300, 'q'));
    EXPECT_EQ(odd.size(), 255u);
    EXPECT_EQ(odd.substr(0, 2), "b.");
}

// The counter goes before the first dot, not the last, so compound endings such as ".tar.gz" stay
// whole. A name that starts with its dot has an empty stem, which is why ".hidden" becomes "
// (1).hidden" with a leading space.
TEST(DownloadNames, NumberedBeforeTheFirstDot) {
    struct Case {
        std::string name;
        std::int32_t counter;
        std::string numbered;
    };
    const Case cases[] = {
        {"report.final.pdf", 1, "report (1).final.pdf"},
        {"report.pdf", 2, "report (2).pdf"},
        {"notes", 1, "notes (1)"},
        {".hidden", 1, " (1).hidden"},
        {"archive.tar.gz", 10, "archive (10).tar.gz"},
        {"trailing.", 3, "trailing (3)."},
    };
    for (const Case& c : cases) EXPECT_EQ(numbered_name(c.name, c.counter), c.numbered) << c.name;
}

// Gives each test its own empty folder on disk and deletes it with everything in it afterwards.
class DownloadTargetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique suffix over the X's, so this must be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/orvane-downloads-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // next call looks for it.
    void touch(const std::string& name) { std::ofstream(dir_ / name) << "x"; }

    fs::path dir_;
};

TEST_F(DownloadTargetsTest, TakenNamesAreNumbered) {
    struct Case {
        std::string suggested;
        std::vector<std::string> existing;
        std::string expected;
    };
    const Case cases[] = {
        {"report.final.pdf", {}, "report.final.pdf"},
        {"report.final.pdf", {"report.final.pdf"}, "report (1).final.pdf"},
        {"report.final.pdf", {"report.final.pdf", "report (1).final.pdf"}, "report (2).final.pdf"},
        // The counter keeps counting past names that are taken.
        {"report.final.pdf",
         {"report.final.pdf", "report (1).final.pdf", "report (2).final.pdf", "report (3).final.pdf"},
         "report (4).final.pdf"},
        {"notes", {"notes"}, "notes (1)"},
        {".hidden", {".hidden"}, " (1).hidden"},
        {".hidden", {".hidden", " (1).hidden"}, " (2).hidden"},
        // A gap left by a deleted file is used again.
        {"a.pdf", {"a.pdf", "a (2).pdf"}, "a (1).pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suggested + " -> " + c.expected);
        // Each case starts from an empty folder and a new DownloadTargets, so neither files nor
        // reservations leak in from the case before.
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        for (const auto& name : c.existing) touch(name);
        DownloadTargets targets(dir_);
        EXPECT_EQ(targets.reserve(c.suggested), dir_ / c.expected);
    }
}

TEST_F(DownloadTargetsTest, FoldersAndLinksCountAsTaken) {
    fs::create_directory(dir_ / "scan.pdf");
    // A check that follows links would report this one as absent and hand out its name, so the
    // link itself must count.
    fs::create_symlink(dir_ / "missing-target", dir_ / "scan (1).pdf");  // dangling
    fs::create_symlink(dir_ / "scan.pdf", dir_ / "scan (2).pdf");        // to a folder
    DownloadTargets targets(dir_);
    EXPECT_EQ(targets.reserve("scan.pdf"), dir_ / "scan (3).pdf");
}

TEST_F(DownloadTargetsTest, ReservedNamesAreNotHandedOutTwice) {
    DownloadTargets targets(dir_);
    std::vector<fs::path> got;
    // No file is created in this loop; the names differ only because DownloadTargets remembers
    // what it gave out.
    for (int i = 0; i < 20; ++i) {
        auto target = targets.reserve("same.pdf");
        ASSERT_TRUE(target);
        got.push_back(*target);
    }
    EXPECT_EQ(got[0], dir_ / "same.pdf");
    EXPECT_EQ(got[1], dir_ / "same (1).pdf");
    EXPECT_EQ(got[19], dir_ / "same (19).pdf");
    EXPECT_EQ(targets.reserved_count(), 20u);

    // A finished download's file keeps its name taken; a failed one frees it.
    touch("same.pdf");
    targets.release(dir_ / "same.pdf");
    // There is no file named "same (1).pdf", so releasing it makes the name available. After it is
    // taken again, 2 to 19 are still reserved and the next free number is 20.
    targets.release(dir_ / "same (1).pdf");
    EXPECT_EQ(targets.reserve("same.pdf"), dir_ / "same (1).pdf");
    EXPECT_EQ(targets.reserve("same.pdf"), dir_ / "same (20).pdf");
}

TEST_F(DownloadTargetsTest, UnsafeNamesStayInTheFolder) {
    DownloadTargets targets(dir_);
    EXPECT_EQ(targets.reserve("../../escape.pdf"), dir_ / "escape.pdf");
    EXPECT_EQ(targets.reserve(".."), dir_ / "download");
    // Both ".." and "" clean to "download", so the second one meets the first one's reservation
    // and gets a number.
    EXPECT_EQ(targets.reserve(""), dir_ / "download (1)");
}

TEST(DownloadFolder, SystemFolderThenWorkingDirectory) {
    // A missing folder and an empty path are treated alike: both fall back to the working
    // directory.
    EXPECT_EQ(choose_download_folder(fs::path("/home/u/Downloads")), fs::path("/home/u/Downloads"));
    EXPECT_EQ(choose_download_folder(std::nullopt), fs::current_path());
    EXPECT_EQ(choose_download_folder(fs::path()), fs::current_path());
}

}  // namespace
}  // namespace orvane
