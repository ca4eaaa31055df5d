/*
 * Checks that the rendered page script holds the key and origin as quoted JavaScript strings, with
 * no template marker left over.
 */
#include "shell/downloads/download_script.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

TEST(DownloadScript, CarriesTheKeyAndOriginAsStringLiterals) {
    const std::string script = render_download_page_script("k3y<>(){}[]", "orvane://localhost");
    EXPECT_NE(script.find(R"(const invokeKey = "k3y<>(){}[]";)"), std::string::npos);
    EXPECT_NE(script.find(R"(const appOrigin = "orvane://localhost";)"), std::string::npos);
    EXPECT_NE(script.find(R"(const endpoint = "orvane-download://localhost/";)"), std::string::npos);
    EXPECT_EQ(script.find("{{"), std::string::npos);

    // A value that tries to end the literal stays inside it.
    const std::string hostile = render_download_page_script("\";alert(1);//", "orvane://localhost");
    // The quote in the key must come out as \" so that the text after it remains part of the
    // string instead of running as code.
    EXPECT_NE(hostile.find(R"(const invokeKey = "\";alert(1);//";)"), std::string::npos);
}

}  // namespace
}  // namespace orvane
