// libFuzzer target for the cleaning of suggested download names and their
// numbered variants.
//
// Input: the suggested name (any bytes).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/downloads/download_names.h"

using namespace orvane;

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

// One file name that the download folder can hold: not empty, not "." or "..", no
// separator, no control character, at most 255 bytes.
void check_file_name(const std::string& name) {
    check(!name.empty() && name != "." && name != "..");
    check(name.size() <= 255);
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        check(c != '/' && c != '\\' && u >= 0x20 && u != 0x7F);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view suggested(reinterpret_cast<const char*>(data), size);
    const std::string name = safe_download_name(suggested);
    check_file_name(name);
    check(safe_download_name(name) == name);  // cleaning is idempotent

    const NameParts parts = split_at_first_dot(name);
    check(parts.stem + parts.extension == name);
    const std::string numbered = numbered_name(name, 1);
    check_file_name(numbered);
    check(numbered.find(" (1)") != std::string::npos);
    return 0;
}
