#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace orvane {

// Every hidden temporary the shell writes a download under starts with this; no
// name that safe_download_name() gives does.
inline constexpr std::string_view kTemporaryPrefix = ".orvane-download-";

// The name a page suggests for a download, made safe to use as one file name in the
// download folder: only the last path component is kept; invalid UTF-8, control
// characters and invisible format characters (bidirectional overrides such as
// U+202E, zero-width characters) are removed; "", ".", ".." and names of blanks
// only become "download"; a name longer than the file system allows is shortened
// before its last extension, which is kept; a name that starts like the shell's
// temporaries gets "_" in place of its leading dot, so that no saved file is ever
// taken for one.
std::string safe_download_name(std::string_view suggested);

// Stem and extension split at the first ".": "report.final.pdf" gives "report" and
// ".final.pdf"; "notes" gives "notes" and ""; ".hidden" gives "" and ".hidden".
struct NameParts {
    std::string stem;
    std::string extension;
};
NameParts split_at_first_dot(std::string_view name);

// "{stem} ({counter}){extension}": "report (1).final.pdf".
std::string numbered_name(std::string_view name, std::int32_t counter);

// The download folder: the system's download folder when it reports one, else the
// current working directory, else an empty path (names relative to the working
// directory).
std::filesystem::path choose_download_folder(const std::optional<std::filesystem::path>& system_folder);

// Hands out target paths in one download folder. A target stays reserved from the
// moment it is chosen until its download finishes or fails, so that downloads in
// flight with the same suggested name never share a file. Existence is tested on
// the entry itself, without following links: a dangling link is a taken name.
class DownloadTargets {
public:
    explicit DownloadTargets(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The first free target for the suggested name, now reserved; nothing when every
    // numbered name is taken.
    std::optional<std::filesystem::path> reserve(std::string_view suggested);

    // Frees a reserved target once its download has finished or failed.
    void release(const std::filesystem::path& target);

    const std::filesystem::path& folder() const { return folder_; }
    std::size_t reserved_count() const { return reserved_.size(); }

private:
    bool taken(const std::filesystem::path& target) const;

    std::filesystem::path folder_;
    std::set<std::filesystem::path> reserved_;
};

}  // namespace orvane
