/*
 * Turns a name suggested by a page into a plain file name of bounded length and picks a path for
 * it that is not in use. reserve() cleans the suggestion, joins it to the folder and tries
 * numbered variants until taken() finds neither an entry on disk nor an earlier reservation. The
 * path stays in reserved_ until release(), so downloads running side by side get different ones.
 * reserved_ is checked and changed without a lock, so calls on one object must not overlap.
 */
#include "shell/download_names.h"

#include <limits>
#include <system_error>

namespace orvane {
namespace {

// Longest file name (in bytes) that the common Linux file systems accept.
constexpr std::size_t kMaxNameBytes = 255;

bool is_separator(char c) { return c == '/' || c == '\\'; }

// Removes C0 controls, DEL and the C1 controls (U+0080 to U+009F, encoded as
// C2 80 to C2 9F in UTF-8).
std::string strip_controls(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) continue;
        // C2 also leads printable characters such as the no-break space (C2 A0), so the second
        // byte decides.
        if (c == 0xC2 && i + 1 < s.size()) {
            const auto next = static_cast<unsigned char>(s[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// Cuts `s` to at most `max` bytes without splitting a UTF-8 sequence.
std::string_view cut_utf8(std::string_view s, std::size_t max) {
    if (s.size() <= max) return s;
    // s[end] is in range because s is longer than max. With max 255 and a three-byte character
    // starting at byte 254, end steps back to 254 and the character is dropped whole.
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return s.substr(0, end);
}

// Fits "stem + middle + extension" into kMaxNameBytes, shortening the stem first and
// the extension only when it alone is too long.
std::string fit_name(std::string_view stem, std::string_view middle, std::string_view extension) {
    // The middle must not exceed 255 bytes, or this wraps. For " (1)" and ".pdf" room is 251,
    // which leaves the stem 247 bytes.
    const std::size_t room = kMaxNameBytes - middle.size();
    if (extension.size() > room) extension = cut_utf8(extension, room);
    stem = cut_utf8(stem, room - extension.size());
    return std::string(stem) + std::string(middle) + std::string(extension);
}

}  // namespace

std::string safe_download_name(std::string_view suggested) {
    std::size_t start = suggested.size();
    while (start > 0 && !is_separator(suggested[start - 1])) --start;
    // Controls go before the tests below, so two dots with a control byte between them are caught
    // as ".." too.
    std::string name = strip_controls(suggested.substr(start));
    if (name.empty() || name == "." || name == "..") return "download";
    if (name.size() <= kMaxNameBytes) return name;
    const NameParts parts = split_at_first_dot(name);
    return fit_name(parts.stem, "", parts.extension);
}

NameParts split_at_first_dot(std::string_view name) {
    // The first dot keeps compound extensions together: "archive.tar.gz" is numbered as "archive
    // (1).tar.gz".
    const auto dot = name.find('.');
    if (dot == std::string_view::npos) return {std::string(name), {}};
    return {std::string(name.substr(0, dot)), std::string(name.substr(dot))};
}

std::string numbered_name(std::string_view name, std::int32_t counter) {
    const NameParts parts = split_at_first_dot(name);
    return fit_name(parts.stem, " (" + std::to_string(counter) + ")", parts.extension);
}

std::filesystem::path choose_download_folder(const std::optional<std::filesystem::path>& system_folder) {
    if (system_folder && !system_folder->empty()) return *system_folder;
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    if (ec) return {};
    return cwd;
}

bool DownloadTargets::taken(const std::filesystem::path& target) const {
    if (reserved_.count(target)) return true;
    std::error_code ec;
    // Links are not followed, so a dangling one still counts as taken.
    const auto status = std::filesystem::symlink_status(target, ec);
    return status.type() != std::filesystem::file_type::not_found &&
           status.type() != std::filesystem::file_type::none;
}

std::optional<std::filesystem::path> DownloadTargets::reserve(std::string_view suggested) {
    const std::string name = safe_download_name(suggested);
    std::filesystem::path target = folder_ / name;
    for (std::int32_t counter = 1; taken(target); ++counter) {
        if (counter == std::numeric_limits<std::int32_t>::max()) return std::nullopt;
        target = folder_ / numbered_name(name, counter);
    }
    reserved_.insert(target);
    return target;
}

void DownloadTargets::release(const std::filesystem::path& target) { reserved_.erase(target); }

}  // namespace orvane
