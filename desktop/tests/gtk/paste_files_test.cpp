// Reading the files a paste names: the checks of the file chooser, and a budget that
// holds whatever size a file reports.
#include <glib.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/gtk/paste_files.h"

namespace orvane::gtk {
namespace {

std::string uri_of(const std::string& path) {
    char* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string out = uri ? uri : "";
    g_free(uri);
    return out;
}

TEST(PasteFiles, TakesWhatFitsAndRefusesTheRestHavingReadNoMoreThanTheBudget) {
    char folder_template[] = "/tmp/orvane-paste-XXXXXX";
    const std::string folder = g_mkdtemp(folder_template);
    const std::string small = folder + "/small.pdf";
    std::ofstream(small) << "%PDF-1.4\n%%EOF\n";
    const std::string large = folder + "/large.pdf";
    std::ofstream(large) << std::string(3 << 20, 'x');
    const std::string fifo = folder + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string unreadable = folder + "/locked.pdf";
    std::ofstream(unreadable) << "x";
    chmod(unreadable.c_str(), 0);
    const bool root = geteuid() == 0;  // root reads anything

    constexpr std::uint64_t kBudget = 2 << 20;
    struct Case {
        std::string uri;
        bool taken;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {uri_of(small), true, ""},
        // Reported larger than the budget: refused before any byte is read.
        {uri_of(large), false, paste_too_large_reason()},
        // Reports size 0 and streams far more: refused once the count passes the budget.
        {"file:///proc/self/pagemap", false, paste_too_large_reason()},
        {uri_of(fifo), false, "it is not a file on this computer"},
        {uri_of(folder), false, "it is not a file on this computer"},
        {uri_of(folder + "/missing.pdf"), false, "it is not a file on this computer"},
        {"https://example.com/a.pdf", false, "it is not a file on this computer"},
        {uri_of(unreadable), root, root ? "" : "it cannot be read"},
    };
    for (const Case& c : cases) {
        PastedFile file;
        PasteRefusal refusal;
        EXPECT_EQ(read_pasted_file(c.uri, kBudget, file, refusal), c.taken) << c.uri;
        if (c.taken) {
            EXPECT_FALSE(file.bytes.empty()) << c.uri;
        } else {
            EXPECT_EQ(refusal.reason, c.reason) << c.uri;
            EXPECT_TRUE(file.bytes.empty()) << c.uri << ": a refused file keeps no bytes";
        }
        EXPECT_LE(file.bytes.capacity(), kBudget + (4 << 20)) << c.uri;
    }

    PastedFile file;
    PasteRefusal refusal;
    ASSERT_TRUE(read_pasted_file(uri_of(small), kBudget, file, refusal));
    EXPECT_EQ(file.name, "small.pdf");
    EXPECT_EQ(file.mime_type, "application/pdf");
    EXPECT_EQ(std::string(file.bytes.begin(), file.bytes.end()), "%PDF-1.4\n%%EOF\n");

    for (const std::string& path : {small, large, fifo, unreadable}) g_unlink(path.c_str());
    g_rmdir(folder.c_str());
}

}  // namespace
}  // namespace orvane::gtk
