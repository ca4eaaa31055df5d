// Pasted files: the checks of the file chooser, and a budget counted on the bytes the
// page reads, whatever size a file reports.
#include <glib.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/gtk/paste_files.h"
#include "platform/gtk/paste_scheme.h"

namespace orvane::gtk {
namespace {

std::string uri_of(const std::string& path) {
    char* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string out = uri ? uri : "";
    g_free(uri);
    return out;
}

struct Folder {
    std::string path;
    Folder() {
        char name[] = "/tmp/orvane-paste-XXXXXX";
        path = g_mkdtemp(name);
    }
    ~Folder() {
        GDir* dir = g_dir_open(path.c_str(), 0, nullptr);
        while (const char* entry = dir ? g_dir_read_name(dir) : nullptr) g_unlink((path + "/" + entry).c_str());
        if (dir) g_dir_close(dir);
        g_rmdir(path.c_str());
    }
};

TEST(PasteFiles, ChecksAsTheFileChooserDoesWithoutReadingTheFile) {
    Folder folder;
    const std::string small = folder.path + "/small";
    std::ofstream(small) << "%PDF-1.4\n%%EOF\n";
    const std::string large = folder.path + "/large.pdf";
    std::ofstream(large) << std::string(3 << 20, 'x');
    const std::string fifo = folder.path + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string locked = folder.path + "/locked.pdf";
    std::ofstream(locked) << "x";
    chmod(locked.c_str(), 0);
    const bool root = geteuid() == 0;  // root reads anything

    constexpr std::uint64_t kBudget = 2 << 20;
    const std::string empty = folder.path + "/empty.pdf";
    std::ofstream(empty) << "";
    struct Case {
        std::string uri;
        bool taken;
        std::string reason;
        bool direct = false;  // handed over as the file chooser hands it, not streamed and counted
    };
    const std::vector<Case> cases = {
        {uri_of(small), true, "", true},
        {uri_of(large), false, paste_too_large_reason()},
        // Reports size 0: taken here, streamed, and counted as the page reads it (below).
        {"file:///proc/self/pagemap", true, ""},
        // A /sys file reports a page's size whatever it holds: streamed and counted too.
        {"file:///sys/kernel/uevent_seqnum", true, ""},
        {uri_of(empty), true, ""},
        {uri_of(fifo), false, "it is not a file on this computer"},
        {uri_of(folder.path), false, "it is not a file on this computer"},
        {uri_of(folder.path + "/missing.pdf"), false, "it is not a file on this computer"},
        {"https://example.com/a.pdf", false, "it is not a file on this computer"},
        {uri_of(locked), root, root ? "" : "it cannot be read", root},
    };
    for (const Case& c : cases) {
        PastedFile file;
        PasteRefusal refusal;
        std::uint64_t size = 99;
        EXPECT_EQ(check_pasted_file(c.uri, kBudget, file, size, refusal), c.taken) << c.uri;
        if (!c.taken) EXPECT_EQ(refusal.reason, c.reason) << c.uri;
        if (c.taken) EXPECT_EQ(file.direct, c.direct) << c.uri;
        EXPECT_TRUE(file.bytes.empty()) << c.uri << ": nothing is read into memory";
    }
    PastedFile file;
    PasteRefusal refusal;
    std::uint64_t size = 0;
    ASSERT_TRUE(check_pasted_file(uri_of(small), kBudget, file, size, refusal));
    EXPECT_EQ(file.name, "small");
    EXPECT_EQ(file.path, small);
    EXPECT_EQ(file.mime_type, "application/pdf") << "the type comes from the first bytes when the name has none";
    EXPECT_EQ(size, 15u);
}

// Reads `stream` to its end or its first error; answers the bytes read.
std::uint64_t drain(GInputStream* stream, GError** error) {
    std::vector<char> buffer(64 << 10);
    std::uint64_t total = 0;
    for (;;) {
        const gssize got = g_input_stream_read(stream, buffer.data(), buffer.size(), nullptr, error);
        if (got <= 0) return total;
        total += static_cast<std::uint64_t>(got);
    }
}

TEST(PasteFiles, TheBudgetCountsTheBytesReadAcrossTheFilesOfOnePaste) {
    Folder folder;
    const std::string a = folder.path + "/a.pdf";
    std::ofstream(a) << std::string(1536 << 10, 'a');
    auto budget = std::make_shared<PasteBudget>();
    budget->cap = 2 << 20;
    std::vector<std::string> over;
    budget->over = [&over](const std::string& name) { over.push_back(name); };
    auto open = [](const std::string& path) {
        GFile* file = g_file_new_for_path(path.c_str());
        auto* stream = G_INPUT_STREAM(g_file_read(file, nullptr, nullptr));
        g_object_unref(file);
        return stream;
    };

    // The first file fits whole.
    GError* error = nullptr;
    GInputStream* first = counted_paste_stream(open(a), budget, "a.pdf");
    EXPECT_EQ(drain(first, &error), 1536u << 10);
    EXPECT_EQ(error, nullptr);
    g_object_unref(first);

    // A file that reports size 0 and streams without end is cut off once the paste's
    // total passes the cap, having read little more than that.
    GInputStream* endless = counted_paste_stream(open("/proc/self/pagemap"), budget, "pagemap");
    const std::uint64_t read = drain(endless, &error);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(g_error_matches(error, G_IO_ERROR, G_IO_ERROR_MESSAGE_TOO_LARGE)) << error->message;
    g_clear_error(&error);
    EXPECT_LE(read, (2u << 20) - (1536u << 10));
    g_object_unref(endless);

    while (g_main_context_iteration(nullptr, FALSE)) {}
    EXPECT_EQ(over, std::vector<std::string>{"pagemap"});
}

}  // namespace
}  // namespace orvane::gtk
