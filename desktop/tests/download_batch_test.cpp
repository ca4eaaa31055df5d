/*
 * Exercises saving several downloads that arrive as one file: an index of sizes and names,
 * followed by the files' bytes back to back. parse_batch_index turns the index into entries.
 * write_batch, or BatchWriter one step at a time, then cuts the bytes apart by those sizes and
 * passes each written file to a callback that names it. Sizes are the only boundaries between the
 * files, so the index has to agree with the file count and the data length. Results keep the order
 * of the entries, and one file's failure does not stop the others.
 */
#include "shell/downloads/download_batch.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace orvane {
namespace {

TEST(DownloadBatchIndex, ReadsNamesAndSizesAndRefusesWhatDoesNotAddUp) {
    std::string error;
    // An index line is a size, a space and a percent-encoded name. The last two arguments are the
    // file count and the data length, which must match: 3 lines, and 3 + 0 + 5 = 8 bytes. %C3%A9
    // is the UTF-8 form of é.
    auto entries = parse_batch_index("3 a.pdf\n0 empty.pdf\n5 r%C3%A9sum%C3%A9%20final.pdf\n", 3, 8, error);
    ASSERT_TRUE(entries) << error;
    ASSERT_EQ(entries->size(), 3u);
    EXPECT_EQ((*entries)[0].name, "a.pdf");
    EXPECT_EQ((*entries)[1].size, 0u);
    EXPECT_EQ((*entries)[2].name, "résumé final.pdf");
    EXPECT_EQ((*entries)[2].size, 5u);
    // A name that would leave the folder is cleaned like any download's.
    entries = parse_batch_index("1 ..%2F..%2Fescape.pdf\n", 1, 1, error);
    ASSERT_TRUE(entries) << error;
    // The encoded slashes are decoded before the name is cleaned, so "../../escape.pdf" is reduced
    // to its last part.
    EXPECT_EQ((*entries)[0].name, "escape.pdf");

    struct Case {
        const char* what;
        std::string index;
        std::size_t count;
        std::uint64_t data;
    };
    // The sizes must add up to the data length exactly, and each line needs plain digits, a space
    // and a closing newline. The twenty nines are past 18446744073709551615, the largest 64-bit
    // value, and must not wrap to a smaller size.
    const Case refused[] = {
        {"sizes short of the data", "3 a.pdf\n", 1, 4},
        {"sizes past the data", "3 a.pdf\n2 b.pdf\n", 2, 4},
        {"fewer lines than files", "3 a.pdf\n", 2, 3},
        {"more lines than files", "1 a.pdf\n1 b.pdf\n", 1, 2},
        {"no size", " a.pdf\n", 1, 0},
        {"a sign", "+1 a.pdf\n", 1, 1},
        {"no name separator", "1\n", 1, 1},
        {"an unfinished line", "1 a.pdf", 1, 1},
        {"a size beyond 64 bits", "99999999999999999999 a.pdf\n", 1, 1},
        {"no files", "", 0, 0},
        {"too many files", "", kMaxBatchFiles + 1, 0},
    };
    for (const Case& c : refused) {
        // Cleared for each case, so a message found afterwards was set by this refusal and is not
        // left over from an earlier one.
        error.clear();
        EXPECT_FALSE(parse_batch_index(c.index, c.count, c.data, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// Gives each test a temporary folder, an out folder below it for the downloads, and a descriptor
// on the handed-over file. Keeping that file outside out means entries() lists only what the batch
// created.
class DownloadBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/orvane-download-batch-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        fs::create_directory(dir_ / "out");
    }
    void TearDown() override {
        // The descriptor stays -1 when a test fails before the hand-over, and then there is
        // nothing to close.
        if (source_ >= 0) ::close(source_);
        fs::remove_all(dir_);
    }

    // The handed-over file: a few bytes of index stand-in, then the files' bytes.
    void hand_over(const std::string& data) {
        // "INDEX" takes 5 bytes, which is why the tests pass 5 as the offset where the data
        // begins. The stream is a temporary that closes at the end of this statement, so the bytes
        // are in the file before it is opened for reading.
        std::ofstream(dir_ / "batch", std::ios::binary) << "INDEX" << data;
        source_ = ::open((dir_ / "batch").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(source_, 0);
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_ / "out")) names.push_back(e.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted to make comparisons
        // stable.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string content(const std::string& name) const {
        std::ifstream in(dir_ / "out" / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    int source_ = -1;
};

TEST_F(DownloadBatchTest, EachFileIsWrittenAndNamedOnItsOwnNumberedWhileTaken) {
    // With doc_1.pdf already taken, the first entry becomes doc_1 (1).pdf. The third entry asks
    // for the same name and moves on to doc_1 (2).pdf.
    std::ofstream(dir_ / "out" / "doc_1.pdf") << "older";
    hand_over("onetwothree");
    DownloadTargets targets(dir_ / "out");
    const std::vector<BatchEntry> files = {{"doc_1.pdf", 3}, {"doc_2.pdf", 3}, {"doc_1.pdf", 5}, {"empty.pdf", 0}};
    auto results = write_batch(source_, 5, files, targets.folder(), [&](DownloadFile& file, const std::string& name, std::string& saved) {
        return name_download(targets, file, name, saved);
    });
    ASSERT_EQ(results.size(), 4u);
    for (const auto& r : results) EXPECT_TRUE(r.saved) << r.text;
    EXPECT_EQ(results[0].text, "doc_1 (1).pdf");
    EXPECT_EQ(results[1].text, "doc_2.pdf");
    EXPECT_EQ(results[2].text, "doc_1 (2).pdf");
    EXPECT_EQ(content("doc_1.pdf"), "older");
    EXPECT_EQ(content("doc_1 (1).pdf"), "one");
    EXPECT_EQ(content("doc_2.pdf"), "two");
    EXPECT_EQ(content("doc_1 (2).pdf"), "three");
    EXPECT_EQ(content("empty.pdf"), "");
    // A name may be reserved while a file is being placed, but no reservation may outlive the
    // batch.
    EXPECT_EQ(targets.reserved_count(), 0u);
    // The answer has one line per file: a plus sign for a saved one, then the name actually used,
    // percent-encoded so that spaces and parentheses become %20, %28 and %29.
    EXPECT_EQ(batch_answer(results), "+doc_1%20%281%29.pdf\n+doc_2.pdf\n+doc_1%20%282%29.pdf\n+empty.pdf\n");
}

TEST_F(DownloadBatchTest, AFileThatFailsIsNamedAloneAndLeavesNothingBehind) {
    hand_over("aaabbbcc");
    DownloadTargets targets(dir_ / "out");
    // The second file cannot be named; the last one is announced longer than what arrived.
    const std::vector<BatchEntry> files = {{"a.pdf", 3}, {"b.pdf", 3}, {"c.pdf", 4}};
    auto results = write_batch(source_, 5, files, targets.folder(), [&](DownloadFile& file, const std::string& name, std::string& saved) {
        // The callback returns a reason when naming fails and an empty optional when it succeeds.
        // The reason ends up as the text of that file's result.
        if (name == "b.pdf") return std::optional<std::string>("Permission denied");
        return name_download(targets, file, name, saved);
    });
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0].saved);
    EXPECT_FALSE(results[1].saved);
    EXPECT_EQ(results[1].text, "Permission denied");
    EXPECT_FALSE(results[2].saved);
    // The data holds 8 bytes and the first two files use 6, so c.pdf finds 2 of its announced 4.
    EXPECT_EQ(results[2].text, "the handed-over file is shorter than announced");
    EXPECT_EQ(entries(), std::vector<std::string>{"a.pdf"});  // not even a hidden temporary
    EXPECT_EQ(content("a.pdf"), "aaa");
    // A failed file's line starts with a minus sign. The comparison stops there and leaves the
    // rest of the line open.
    EXPECT_EQ(batch_answer(results).substr(0, 8), "+a.pdf\n-");
}

TEST_F(DownloadBatchTest, FilesAreNamedOnlyOnceTheirGroupIsWrittenAndKeepTheirOrderAcrossGroups) {
    // Two full groups and a short one; each file's bytes are its own number.
    const std::size_t count = 2 * kBatchFlushGroup + 3;
    std::string data;
    std::vector<BatchEntry> files;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string bytes = "file " + std::to_string(i) + ";";
        data += bytes;
        // Every file asks for the same name, so the number each one receives reveals the order in
        // which they were named.
        files.push_back({"part.pdf", bytes.size()});
    }
    hand_over(data);
    DownloadTargets targets(dir_ / "out");
    std::vector<std::size_t> visible_after_step;
    BatchWriter writer(source_, 5, files, targets.folder(), [&](DownloadFile& file, const std::string& name, std::string& saved) {
        return name_download(targets, file, name, saved);
    });
    while (writer.step()) visible_after_step.push_back(entries().size());
    // The step that returns false ends the loop before its body runs, yet it still named the last
    // file. Its folder count has to be taken here.
    visible_after_step.push_back(entries().size());

    // Each group: its files written (nothing named yet), one flush, then named one by one.
    std::vector<std::size_t> expected;
    std::size_t named = 0;
    for (std::size_t start = 0; start < count; start += kBatchFlushGroup) {
        const std::size_t size = std::min(kBatchFlushGroup, count - start);
        // A group of size files takes size write steps and one flush step, during which the number
        // of visible files stands still. Each of the following size steps then adds one.
        for (std::size_t k = 0; k < size + 1; ++k) expected.push_back(named);
        for (std::size_t k = 0; k < size; ++k) expected.push_back(++named);
    }
    EXPECT_EQ(visible_after_step, expected);
    ASSERT_EQ(writer.results().size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        const BatchResult& r = writer.results()[i];
        ASSERT_TRUE(r.saved) << i << ": " << r.text;
        // The first file gets the plain name, and file i after it gets the number i.
        const std::string saved = i == 0 ? "part.pdf" : "part (" + std::to_string(i) + ").pdf";
        EXPECT_EQ(r.text, saved);
        EXPECT_EQ(content(saved), "file " + std::to_string(i) + ";");
    }
    // Stepping a finished writer is allowed and keeps returning false.
    EXPECT_FALSE(writer.step());
}

TEST_F(DownloadBatchTest, AFolderThatCannotBeMadeFailsEveryFileWithItsReason) {
    hand_over("xy");
    // A plain file stands where a parent folder would be needed, so the download folder cannot be
    // created. Both entries must still get a result of their own, each with the system's reason.
    std::ofstream(dir_ / "blocker") << "a file";
    DownloadTargets targets(dir_ / "blocker" / "Downloads");
    auto results = write_batch(source_, 5, {{"x.pdf", 1}, {"y.pdf", 1}}, targets.folder(),
                               [&](DownloadFile& file, const std::string& name, std::string& saved) {
                                   return name_download(targets, file, name, saved);
                               });
    ASSERT_EQ(results.size(), 2u);
    for (const auto& r : results) {
        EXPECT_FALSE(r.saved);
        EXPECT_NE(r.text.find("Not a directory"), std::string::npos) << r.text;
    }
}

}  // namespace
}  // namespace orvane
