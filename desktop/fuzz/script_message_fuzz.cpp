// libFuzzer target for reading script messages: the scan that finds the invoke key
// without parsing, against the full JSON reader, and the reader itself.
//
// Input: the message text. The scan and the reader must agree: whenever the scan
// names the key's text and the reader parses the object, the reader finds the same
// text; a scan that says the member is missing or no text is never contradicted.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "channel_test_support.h"
#include "shell/channel/channel_detail.h"

using namespace orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto checker = build_permission_checker();
    static test_support::WiredChannel* wired = new test_support::WiredChannel(checker);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string member(kInvokeKeyMember);

    const channel_detail::MemberScan scan = channel_detail::scan_top_level_member(text, member);
    const Json parsed = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_discarded() && parsed.is_object()) {
        const auto it = parsed.find(member);
        switch (scan.outcome) {
            case channel_detail::MemberScan::Found:
                if (it == parsed.end() || !it->is_string() || it->get<std::string>() != scan.text) __builtin_trap();
                break;
            case channel_detail::MemberScan::NotText:
                if (it == parsed.end() || it->is_string()) __builtin_trap();
                break;
            case channel_detail::MemberScan::Missing:
                if (it != parsed.end()) __builtin_trap();
                break;
            case channel_detail::MemberScan::Unreadable:
                break;
        }
    }
    // The reading half never throws and never lets a wrong key through.
    auto read = wired->channel.read_script_message(text, "orvane://localhost/");
    if (read) {
        if (const auto* request = std::get_if<PageRequest>(&*read); request && request->invoke_key != test_support::kTestKey) {
            // Only the full reader's own key comparison (in dispatch) can refuse an escaped key.
            if (scan.outcome == channel_detail::MemberScan::Found) __builtin_trap();
        }
    }
    return 0;
}
