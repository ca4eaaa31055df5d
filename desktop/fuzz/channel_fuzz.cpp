// libFuzzer target for the page-command channel: request reading, dispatch
// through the built-in groups, and reply scripts.
//
// Input: one mode byte, then either a script message (mode bit 0 set) or a
// scheme request written as "METHOD\nURL\nName: value\n...\n\nBODY".
// Mode bit 1 supplies the right invoke key, bit 2 the application origin, so
// that inputs get past the key check into the command groups.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "channel_test_support.h"

using namespace orvane;

namespace {

IpcRequest parse_request(std::string_view in) {
    IpcRequest request;
    auto line = [&in]() {
        auto end = in.find('\n');
        std::string_view l = in.substr(0, end);
        in = end == std::string_view::npos ? std::string_view() : in.substr(end + 1);
        return std::string(l);
    };
    request.method = line();
    request.url = line();
    while (!in.empty()) {
        std::string header = line();
        if (header.empty()) break;
        auto colon = header.find(':');
        if (colon == std::string::npos) continue;
        std::string_view value = std::string_view(header).substr(colon + 1);
        if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        set_header(request.headers, header.substr(0, colon), std::string(value));
    }
    request.body.assign(in.begin(), in.end());
    return request;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each input gets a channel of its own, so listeners and images that one input
    // creates are released with it and memory stays flat over a long run.
    static const auto checker = build_permission_checker();
    auto wired = std::make_unique<test_support::WiredChannel>(checker);
    {
        // Listeners make emitted events write scripts for arbitrary payloads.
        Json listen = {{"event", "e"}, {"handler", 1}};
        wired->send(test_support::WiredChannel::post("plugin:event|listen", listen.dump()));
    }
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::size_t scripts = 0;
    auto sink = [&scripts](std::string script) { scripts += script.size(); };

    if (mode & 1) {
        std::string text(input);
        if (mode & 2) {
            // Splice the right key into an object so the command reaches its group.
            auto brace = text.find('{');
            if (brace != std::string::npos)
                text.insert(brace + 1, "\"__invokeKey\":\"" + std::string(test_support::kTestKey) + "\",");
        }
        wired->channel.handle_script_message(text, (mode & 4) ? "orvane://localhost/" : "https://example.com/",
                                             wired->caller, sink);
    } else {
        IpcRequest request = parse_request(input);
        if (mode & 2) set_header(request.headers, std::string(kInvokeKeyHeader), test_support::kTestKey);
        if (mode & 4) set_header(request.headers, "Origin", test_support::kAppOrigin);
        int answers = 0;
        wired->channel.handle_scheme_request(request, wired->caller, [&](HttpResponse r) {
            scripts += r.body.size();
            if (++answers > 1) __builtin_trap();  // one answer per request
        });
    }
    return 0;
}
