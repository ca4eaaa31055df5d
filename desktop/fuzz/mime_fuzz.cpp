// libFuzzer target for the content-type rule: magic-number sniffing and the
// extension table.
//
// Input: a lookup path, a NUL byte, then the file's bytes (no NUL: the whole input
// is the file and the path is derived from its first byte).
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "shell/assets/mime.h"

using namespace orvane;

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

const std::set<std::string_view>& table_types() {
    static const std::set<std::string_view> types = {
        "text/css", "text/csv", "text/html", "image/vnd.microsoft.icon", "text/javascript", "application/json",
        "application/ld+json", "video/mp4", "application/octet-stream", "application/rtf", "image/svg+xml",
        "text/plain"};
    return types;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string path;
    std::span<const std::uint8_t> bytes(data, size);
    if (const auto nul = input.find('\0'); nul != std::string_view::npos) {
        path = std::string(input.substr(0, nul));
        bytes = bytes.subspan(nul + 1);
    } else {
        static const char* const kPaths[] = {"index.html", "a.svg", "x.js", "data", "f.txt", "w.woff2", "i.png"};
        path = size ? kPaths[data[0] % 7] : "index.html";
    }

    const std::string type = mime_for(bytes, path);
    check(!type.empty());
    const auto sniffed = sniff_mime(bytes);
    if (sniffed) check(!sniffed->empty() && sniffed->find('/') != std::string_view::npos);
    if (path.ends_with(".svg")) {
        check(type == "image/svg+xml");  // never sniffed
    } else if (sniffed && *sniffed != "text/plain") {
        check(type == *sniffed);
    } else {
        check(table_types().count(type) == 1);
    }
    return 0;
}
