/*
 * Builds a complete channel for tests, together with valid requests to send through it. A test
 * takes a request from post(), alters or removes what it wants to check, and passes it to send(),
 * which returns the answer if one came in time. The helpers outside the struct encode command
 * names and read bodies and headers of answers.
 */
#pragma once
// A channel wired as the shell wires it, over a FakeCommandHost.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string>

#include "context/permissions.h"
#include "fake_command_host.h"
#include "shell/channel/channel.h"
#include "shell/channel/groups/command_groups.h"

namespace orvane::test_support {

inline constexpr const char* kTestKey = "rB]0nXW{Q5iT!.qg&Zm@";
inline constexpr const char* kAppOrigin = "orvane://localhost";

// Keeps letters, digits and - _ . ~ and writes each other byte as % and two hex digits. For '|',
// 0x7C, the high half 7 gives '7' and the low half 12 gives 'C', so "a|b" becomes "a%7Cb".
inline std::string encode_component(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep isalnum defined and the table index in 0 to 15 for values above 0x7F.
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

inline std::string body_text(const HttpResponse& r) { return std::string(r.body.begin(), r.body.end()); }

// A response header's value, or "<none>".
inline std::string header(const HttpResponse& r, std::string_view name) {
    const std::string* value = find_header(r.headers, name);
    return value ? *value : "<none>";
}

struct WiredChannel {
    std::shared_ptr<FakeCommandHost> host = std::make_shared<FakeCommandHost>();
    CommandRegistry groups;
    SharedState state;
    std::shared_ptr<const PermissionChecker> checker;
    // Members are initialized in the order they are declared, so checker and groups must stay
    // above channel, which is constructed from them.
    Channel channel{kTestKey, "orvane", "localhost", checker, groups};
    Caller caller{"main", "main"};

    WiredChannel() : WiredChannel(build_permission_checker()) {}
    // Shares a checker that is expensive to build (the fuzz target makes one channel per input).
    explicit WiredChannel(std::shared_ptr<const PermissionChecker> shared_checker) : checker(std::move(shared_checker)) {
        register_builtin_command_groups(groups, nlohmann::json::object(), host,
                                        AppInfo{"Orvane PDF", "1.0.3", "dev.orvane.pdf", "1.0.3"});
        // Must come before register_channel_group, which throws when the state holds no
        // ChannelDataQueue.
        state.manage(ChannelDataQueue{});
        register_channel_group(groups, nlohmann::json::object(), state);
    }

    static IpcRequest post(std::string_view cmd, std::string body = "{}") {
        IpcRequest r;
        r.method = "POST";
        r.url = "ipc://localhost/" + encode_component(cmd);
        set_header(r.headers, "Content-Type", "application/json");
        set_header(r.headers, std::string(kInvokeKeyHeader), kTestKey);
        set_header(r.headers, "Origin", kAppOrigin);
        set_header(r.headers, std::string(kCallbackHeader), "11");
        set_header(r.headers, std::string(kErrorHeader), "22");
        r.body.assign(body.begin(), body.end());
        return r;
    }

    static IpcRequest without_header(IpcRequest request, std::string_view name) {
        // Names are compared exactly, so pass the spelling used in post(); a different case
        // removes nothing.
        std::erase_if(request.headers, [&](const auto& h) { return h.first == name; });
        return request;
    }

    // The answer, if any was given by the time handling returned.
    std::optional<HttpResponse> send(const IpcRequest& request, bool webview_alive = true) {
        std::optional<HttpResponse> answer;
        int answers = 0;
        // The callback writes to locals of this function, so use send() for commands that reply
        // before handling returns. Tests of late replies call the channel directly.
        channel.handle_scheme_request(request, webview_alive ? std::optional<Caller>(caller) : std::nullopt,
                                      [&](HttpResponse r) {
                                          ++answers;
                                          answer = std::move(r);
                                      });
        // Zero answers are allowed, leaving the result unset; a second one breaks the rule that a
        // request is answered once.
        EXPECT_LE(answers, 1);
        return answer;
    }
};

}  // namespace orvane::test_support
