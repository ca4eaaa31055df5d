#pragma once
// A channel wired as the shell wires it, over a FakeCommandHost.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include "context/permissions.h"
#include "fake_command_host.h"
#include "shell/channel.h"
#include "shell/command_groups.h"

namespace orvane::test_support {

inline constexpr const char* kTestKey = "rB]0nXW{Q5iT!.qg&Zm@";
inline constexpr const char* kAppOrigin = "orvane://localhost";

inline std::string encode_component(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

inline std::string body_text(const SchemeResponse& r) { return std::string(r.body.begin(), r.body.end()); }

struct WiredChannel {
    std::shared_ptr<FakeCommandHost> host = std::make_shared<FakeCommandHost>();
    Channel channel{kTestKey, "orvane", "localhost", build_permission_checker()};
    Caller caller{"main", "main"};

    WiredChannel() {
        register_builtin_command_groups(channel, host, AppInfo{"Orvane PDF", "1.0.3", "dev.orvane.pdf", "1.0.3"});
        register_shell_state(channel, {"orvane-pdf"});
        register_channel_group(channel);
    }

    static SchemeRequest post(std::string_view cmd, std::string body = "{}") {
        SchemeRequest r;
        r.method = "POST";
        r.url = "ipc://localhost/" + encode_component(cmd);
        r.headers.set("Content-Type", "application/json");
        r.headers.set(std::string(kInvokeKeyHeader), kTestKey);
        r.headers.set("Origin", kAppOrigin);
        r.headers.set(std::string(kCallbackHeader), "11");
        r.headers.set(std::string(kErrorHeader), "22");
        r.body.assign(body.begin(), body.end());
        return r;
    }

    static SchemeRequest without_header(SchemeRequest request, std::string_view name) {
        HeaderMap kept;
        for (const auto& [n, v] : request.headers.items())
            if (n != name) kept.set(n, v);
        request.headers = std::move(kept);
        return request;
    }

    // The answer, if any was given by the time handling returned.
    std::optional<SchemeResponse> send(const SchemeRequest& request, bool webview_alive = true) {
        std::optional<SchemeResponse> answer;
        int answers = 0;
        channel.handle_scheme_request(request, webview_alive ? std::optional<Caller>(caller) : std::nullopt,
                                      [&](SchemeResponse r) {
                                          ++answers;
                                          answer = std::move(r);
                                      });
        EXPECT_LE(answers, 1);
        return answer;
    }
};

}  // namespace orvane::test_support
