// Pasting files into the window: which clipboard entries name files, and the script
// that hands them to the page.
#include <gtest/gtest.h>
#include <algorithm>
#include <jsc/jsc.h>

#include "shell/app/paste.h"

namespace orvane {
namespace {

TEST(Paste, ClipboardFileListsGiveTheirLocalFilesInOrder) {
    struct Case {
        std::string_view target;
        std::string_view data;
        std::vector<std::string> uris;
    };
    const std::vector<Case> cases = {
        // A file manager's copy, with and without a final line break, and a cut.
        {kGnomeCopiedFiles, "copy\nfile:///home/u/a.pdf\nfile:///home/u/b%20c.png", {"file:///home/u/a.pdf", "file:///home/u/b%20c.png"}},
        {kGnomeCopiedFiles, "cut\nfile:///tmp/x.pdf\n", {"file:///tmp/x.pdf"}},
        // Without its first line it is not a file list at all.
        {kGnomeCopiedFiles, "file:///tmp/x.pdf\n", {}},
        {kGnomeCopiedFiles, "", {}},
        // A URI list: CRLF lines, comments, blank lines, and other schemes left out.
        {kUriList, "# copied\r\nfile:///tmp/a.pdf\r\n\r\nhttps://example.com/b.pdf\r\nFILE:///tmp/c.pdf\r\n",
         {"file:///tmp/a.pdf", "FILE:///tmp/c.pdf"}},
        {kUriList, "sftp://host/a.pdf\ndata:text/plain,x", {}},
        // Any other target names no files.
        {"text/plain", "file:///tmp/a.pdf", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pasted_file_uris(c.target, c.data), c.uris) << c.target << ": " << c.data;
    }
}

TEST(Paste, AnImageOnTheClipboardNeverReachesTheWebViewsOwnPaste) {
    struct Case {
        bool takes_files;
        int rank;
        bool has_image, has_text;
        PasteRoute route;
    };
    const Case cases[] = {
        {true, 3, false, true, PasteRoute::kShellFiles},   // copied files (and their paths as text)
        {true, 1, true, false, PasteRoute::kShellFiles},   // a PNG image
        {true, 1, true, true, PasteRoute::kShellFiles},    // an image copied with its text
        {true, 0, true, false, PasteRoute::kNothing},      // an image the shell does not take
        {true, 0, false, true, PasteRoute::kWebView},      // plain text outside a field
        {false, 3, false, true, PasteRoute::kWebView},     // a text field gets the files' paths
        {false, 1, true, true, PasteRoute::kTextOnly},     // a text field: the text, never the image
        {false, 1, true, false, PasteRoute::kNothing},     // a text field and an image alone
        {false, 0, false, true, PasteRoute::kWebView},     // a text field and text
        {false, 0, false, false, PasteRoute::kWebView},    // nothing the shell knows: as the web view does
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paste_route(c.takes_files, c.rank, c.has_image, c.has_text), c.route)
            << c.takes_files << " " << c.rank << " " << c.has_image << " " << c.has_text;
    }
}

TEST(Paste, ScriptIsValidWhateverTheFileNames) {
    const std::vector<PasteLink> files = {
        {"orvane-paste://localhost/0f1e", "it's \"quoted\"\\ </script> \xe2\x80\xa8.pdf", "application/pdf"},
        {"orvane-paste://localhost/2d3c", "image.png", "image/png"},
        {"orvane-paste://localhost/4b5a", "bad \xff utf8.png", "image/png", 12},
        {"", "on disk.pdf", "application/pdf", 45 << 20},
    };
    const std::string script = render_paste_script(files, "orvane://localhost", "6a7b");
    JSCContext* context = jsc_context_new();
    JSCException* error = nullptr;
    const JSCCheckSyntaxResult result = jsc_context_check_syntax(context, script.data(), static_cast<gssize>(script.size()),
                                                                 JSC_CHECK_SYNTAX_MODE_SCRIPT, nullptr, 1, &error);
    EXPECT_EQ(result, JSC_CHECK_SYNTAX_RESULT_SUCCESS) << (error ? jsc_exception_get_message(error) : "") << "\n" << script;
    if (error) g_object_unref(error);
    g_object_unref(context);
    EXPECT_NE(script.find("orvane-paste://localhost/4b5a"), std::string::npos) << "the bytes are fetched, not carried";
    EXPECT_NE(script.find("application/x-orvane-paste-6a7b"), std::string::npos) << "files on disk are chosen";
}

TEST(Paste, RefusalMessageNamesAFewFilesAndCountsTheRest) {
    auto refusals = [](std::size_t n) {
        std::vector<PasteRefusal> out;
        for (std::size_t i = 0; i < n; ++i) out.push_back({std::string("f").append(std::to_string(i)).append(".pdf"), "it cannot be read"});
        return out;
    };
    EXPECT_EQ(refusal_summary(refusals(1)), "\u201cf0.pdf\u201d: it cannot be read");
    const std::string five = refusal_summary(refusals(5));
    EXPECT_EQ(std::count(five.begin(), five.end(), '\n'), 4);
    EXPECT_EQ(five.find("more"), std::string::npos);
    EXPECT_NE(refusal_summary(refusals(6)).find("\nand 1 more file"), std::string::npos);
    const std::string many = refusal_summary(refusals(5000));
    EXPECT_EQ(std::count(many.begin(), many.end(), '\n'), 5) << many;
    EXPECT_NE(many.find("\u201cf4.pdf\u201d"), std::string::npos);
    EXPECT_EQ(many.find("f5.pdf"), std::string::npos);
    EXPECT_NE(many.find("\nand 4,995 more files"), std::string::npos) << many;
    EXPECT_NE(refusal_summary(refusals(1005)).find("and 1,000 more files"), std::string::npos);
    EXPECT_NE(refusal_summary(refusals(1004)).find("and 999 more files"), std::string::npos);
}

}  // namespace
}  // namespace orvane
