#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvane {

// Recognises the file types the web application ships by their leading bytes.
std::optional<std::string_view> sniff_mime(std::span<const std::uint8_t> bytes);

// Content type of an asset: sniffed from its bytes (never for ".svg" paths), else
// from the last "."-separated piece of the path; unknown pieces give "text/html".
std::string mime_for(std::span<const std::uint8_t> bytes, std::string_view lookup_path);

}  // namespace orvane
