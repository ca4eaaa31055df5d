#include "shell/download_script.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

TEST(DownloadScript, OnlyObjectUrlsOfTheAppAndDataUrlsAreDownloaded) {
    const std::string origin = "orvane://localhost";
    const std::pair<std::string, bool> cases[] = {
        {"blob:orvane://localhost/5b5fd2bc-c045-4046-b0b8-c05f4772f74e", true},
        {"data:application/pdf;base64,JVBERi0=", true},
        {"blob:orvane://localhost/", false},
        {"blob:orvane://localhost.evil/abc", false},
        {"blob:https://example.com/abc", false},
        {"orvane://localhost/index.html", false},
        {"file:///etc/passwd", false},
        {"https://example.com/x.pdf", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) EXPECT_EQ(is_page_download_url(url, origin), allowed) << url;
}

TEST(DownloadScript, DoneScriptQuotesTheUrl) {
    EXPECT_EQ(download_done_script("blob:orvane://localhost/ab-12"),
              "window.__orvaneDownloadDone && window.__orvaneDownloadDone(\"blob:orvane://localhost/ab-12\");");
    const std::string hostile = download_done_script("x\");alert(1);//\\\n</script>");
    EXPECT_NE(hostile.find(R"("x\");alert(1);//\\\u000a\u003c/script\u003e")"), std::string::npos) << hostile;
}

TEST(DownloadScript, PageScriptUsesTheSharedNames) {
    const std::string script = download_page_script();
    EXPECT_NE(script.find("messageHandlers." + std::string(kDownloadMessageHandler)), std::string::npos);
    EXPECT_NE(script.find(std::string(kDownloadDoneFunction)), std::string::npos);
}

}  // namespace
}  // namespace orvane
