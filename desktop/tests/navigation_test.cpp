/*
 * Checks the verdict judge_navigation gives for an address: show it in the window, open it
 * outside, or refuse it. The verdict depends on the address, the application's origin and whether
 * the user asked for the navigation.
 */
#include "shell/app/navigation.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

// Sharing the origin as a prefix is not enough: what follows it must be nothing, a path or a
// query, so "localhostx" and a port are refused. Upper case in the scheme and host makes no
// difference. A blob address is judged by the origin inside it.
TEST(Navigation, OnlyTheApplicationOriginIsShown) {
    const std::string origin = "orvane://localhost";
    struct Case {
        std::string uri;
        bool user_initiated;
        NavigationVerdict verdict;
    };
    const Case cases[] = {
        {"orvane://localhost/index.html", false, NavigationVerdict::Show},
        {"orvane://localhost/en/merge-pdf/", true, NavigationVerdict::Show},
        {"orvane://localhost", false, NavigationVerdict::Show},
        {"orvane://localhost?x=1", false, NavigationVerdict::Show},
        {"ORVANE://LOCALHOST/faq/", false, NavigationVerdict::Show},
        {"blob:orvane://localhost/5b5fd2bc-c045-4046", false, NavigationVerdict::Show},
        {"about:blank", false, NavigationVerdict::Show},
        // Look-alike origins are other origins.
        {"orvane://localhost.example.com/", true, NavigationVerdict::Refuse},
        {"orvane://localhostx/", true, NavigationVerdict::Refuse},
        {"orvane://localhost:8080/", false, NavigationVerdict::Refuse},
        {"blob:https://example.com/abc", true, NavigationVerdict::Refuse},
        // Other origins leave the window; only what the user asked for is opened.
        {"https://example.com/download/orvane.dmg", true, NavigationVerdict::OpenOutside},
        {"http://example.com/", true, NavigationVerdict::OpenOutside},
        {"mailto:support@example.com", true, NavigationVerdict::OpenOutside},
        {"MAILTO:support@example.com", true, NavigationVerdict::OpenOutside},
        {"https://example.com/", false, NavigationVerdict::Refuse},
        {"mailto:support@example.com", false, NavigationVerdict::Refuse},
        {"file:///etc/passwd", true, NavigationVerdict::Refuse},
        {"data:text/html,<p>hi</p>", true, NavigationVerdict::Refuse},
        {"javascript:alert(1)", true, NavigationVerdict::Refuse},
        {"tel:+123", true, NavigationVerdict::Refuse},
        {"", true, NavigationVerdict::Refuse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        EXPECT_EQ(judge_navigation(c.uri, origin, c.user_initiated), c.verdict);
    }
}

}  // namespace
}  // namespace orvane
