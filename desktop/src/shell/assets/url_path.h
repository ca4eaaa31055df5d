#pragma once
#include <string>
#include <string_view>

namespace orvane {

// Decodes %XX escapes; byte sequences that are not valid UTF-8 become U+FFFD.
std::string percent_decode_lossy(std::string_view text);

// Replaces every maximal invalid UTF-8 subsequence by U+FFFD.
std::string utf8_lossy(std::string_view bytes);

}  // namespace orvane
