#include "shell/downloads/download_names.h"

#include <limits>
#include <system_error>

namespace orvane {
namespace {

// Longest file name (in bytes) that the common Linux file systems accept.
constexpr std::size_t kMaxNameBytes = 255;

bool is_separator(char c) { return c == '/' || c == '\\'; }

// Decodes one UTF-8 sequence at `s[i]`; returns its length, 0 when it is not valid
// (overlong, surrogate, beyond U+10FFFF or cut short).
std::size_t decode_utf8(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t len;
    char32_t min;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Characters that never belong in a file name: C0 and C1 controls, DEL, and the
// invisible format characters (bidirectional overrides and isolates, zero-width
// characters, the byte-order mark and the like), which can make a name read as
// something it is not ("report\u202Efdp.exe").
bool is_unwanted(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x00AD || c == 0x061C || c == 0x180E ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) ||
           c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE007F);
}

bool is_blank(char32_t c) {
    return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// Keeps valid UTF-8 only, without unwanted characters.
std::string clean_text(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const std::size_t len = decode_utf8(s, i, cp);
        if (len == 0) {
            ++i;
            continue;
        }
        if (!is_unwanted(cp)) out.append(s.substr(i, len));
        i += len;
    }
    return out;
}

bool all_blank(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const std::size_t len = decode_utf8(s, i, cp);
        if (len == 0 || !is_blank(cp)) return false;
        i += len;
    }
    return true;
}

// Length of the first UTF-8 sequence of a non-empty valid text.
std::size_t decode_length(std::string_view s) {
    char32_t cp = 0;
    const std::size_t len = decode_utf8(s, 0, cp);
    return len ? len : 1;
}

// Cuts `s` to at most `max` bytes without splitting a UTF-8 sequence.
std::string_view cut_utf8(std::string_view s, std::size_t max) {
    if (s.size() <= max) return s;
    std::size_t end = max;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return s.substr(0, end);
}

// Longest last extension (".pdf", ".jpeg") that is kept whole when a name is shortened.
constexpr std::size_t kMaxKeptExtension = 32;

// Fits "stem + middle + extension" into kMaxNameBytes. `extension` runs from the
// first "." on. The stem is shortened first, down to its first character, so that
// the name never turns into a hidden one; when the extension is still too long, the
// text before its last part is shortened and the last part (".pdf") is kept.
std::string fit_name(std::string_view stem, std::string_view middle, std::string_view extension) {
    const std::size_t total = stem.size() + middle.size() + extension.size();
    if (total <= kMaxNameBytes) return std::string(stem) + std::string(middle) + std::string(extension);
    const std::string_view first = cut_utf8(stem, stem.empty() ? 0 : decode_length(stem));
    if (first.size() + middle.size() + extension.size() <= kMaxNameBytes) {
        stem = cut_utf8(stem, kMaxNameBytes - middle.size() - extension.size());
        return std::string(stem) + std::string(middle) + std::string(extension);
    }
    stem = first;
    std::string_view inner = extension, last;
    const auto dot = extension.rfind('.');
    if (dot != std::string_view::npos && extension.size() - dot <= kMaxKeptExtension) {
        inner = extension.substr(0, dot);
        last = extension.substr(dot);
    }
    inner = cut_utf8(inner, kMaxNameBytes - stem.size() - middle.size() - last.size());
    return std::string(stem) + std::string(middle) + std::string(inner) + std::string(last);
}

}  // namespace

std::string safe_download_name(std::string_view suggested) {
    std::size_t start = suggested.size();
    while (start > 0 && !is_separator(suggested[start - 1])) --start;
    std::string name = clean_text(suggested.substr(start));
    if (name.empty() || name == "." || name == ".." || all_blank(name)) return "download";
    if (name.starts_with(kTemporaryPrefix)) name.front() = '_';
    if (name.size() <= kMaxNameBytes) return name;
    const NameParts parts = split_at_first_dot(name);
    // Shortening can leave only the blanks a long name started with.
    std::string fitted = fit_name(parts.stem, "", parts.extension);
    return all_blank(fitted) ? "download" : fitted;
}

NameParts split_at_first_dot(std::string_view name) {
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
