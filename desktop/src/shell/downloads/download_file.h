#pragma once
// Writes one download into the download folder without ever leaving a partial file
// under a visible name: the bytes go into an unnamed file in that folder (or, where
// the file system has none, a hidden temporary one), which gets its name only once
// every byte is written. Every failure carries the system's own reason
// ("No space left on device", "Permission denied").
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/assets/asset_table.h"

namespace orvane {

class DownloadFile {
public:
    // Opens the file in `folder`, which is created when missing; an empty folder
    // means the working directory. Nothing on failure, with the reason in `error`.
    // Without `unnamed_allowed` (or where the file system has no unnamed files) the
    // file is a hidden temporary, ".orvane-download-" and 16 random hexadecimal
    // digits, locked while it is open.
    static std::optional<DownloadFile> open(const std::filesystem::path& folder, std::string& error,
                                            bool unnamed_allowed = true);

    // Removes the hidden temporaries (and the web view's partial files beside them)
    // that an earlier run left in `folder`: ours by their exact form and owner, and
    // locked by no running process. Returns how many entries went.
    static std::size_t remove_stale_temporaries(const std::filesystem::path& folder);

    DownloadFile(DownloadFile&& other) noexcept;
    DownloadFile& operator=(DownloadFile&&) = delete;
    ~DownloadFile();  // discards what was written unless it was committed

    // Appends bytes; the reason on failure.
    std::optional<std::string> write(std::span<const std::uint8_t> bytes);
    std::uint64_t size() const { return written_; }
    // Appends `length` bytes of `source` from `offset`, copied inside the kernel where
    // the file systems allow it; the reason on failure (a short source included).
    std::optional<std::string> copy_from(int source, std::uint64_t offset, std::uint64_t length);
    // The open file, for reading what was written (-1 once closed).
    int descriptor() const { return fd_; }
    // Writes out everything waiting for the file's file system in one go, so that the
    // flush in commit() finds nothing left to write: many files written and then
    // committed cost one journal commit instead of one each. commit() still reports
    // this file's own write failure.
    void flush_file_system() const;

    // Gives the file the name `target` (in the same folder). Never replaces an
    // existing entry: `target_taken` is set and nothing is named when one appeared
    // meanwhile. The reason on failure.
    std::optional<std::string> commit(const std::filesystem::path& target, bool& target_taken);

    // The hidden temporary's path; empty for an unnamed file.
    const std::filesystem::path& temp_path() const { return temp_path_; }
    // Takes the file now at temp_path(), which another writer (the web view) put
    // there in place of the one opened, and keeps the lock. The reason on failure.
    std::optional<std::string> reopen();

private:
    DownloadFile(int fd, std::filesystem::path temp_path, int lock_fd = -1)
        : fd_(fd), temp_path_(std::move(temp_path)), lock_fd_(lock_fd) {}
    void discard();

    int fd_ = -1;
    std::filesystem::path temp_path_;  // empty for an unnamed file
    int lock_fd_ = -1;                 // holds the temporary's lock once reopen() replaced fd_
    std::uint64_t written_ = 0;
    bool committed_ = false;
};

// The bytes of the application's file at `url` (of `origin`) for a download: the
// file itself, or the page it names ("x" -> "x.html" or "x/index.html"); unlike the
// URL scheme, never the start page in place of a missing file.
std::optional<std::vector<std::uint8_t>> read_app_file(const EmbeddedAssets& assets, std::string_view url,
                                                       std::string_view origin);

}  // namespace orvane
