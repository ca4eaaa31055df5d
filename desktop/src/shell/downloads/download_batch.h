#pragma once
// Many files handed over as one download: the page sends one file that starts with
// a small index (one line per file: its size in bytes, a blank, its name
// percent-encoded) followed by the files' bytes in index order. Once that download is
// complete, each file is copied out of it into a file of its own in the download
// folder and named there, each with its own outcome.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/downloads/download_file.h"
#include "shell/downloads/download_names.h"

namespace orvane {

// More files than this in one hand-over are refused.
inline constexpr std::size_t kMaxBatchFiles = 4096;
// A longer index is refused: at most a few hundred bytes a file.
inline constexpr std::size_t kMaxBatchIndexBytes = 1 << 20;

struct BatchEntry {
    std::string name;  // cleaned
    std::uint64_t size = 0;
};

// What became of one file of the batch: saved under `text`, or not, for the reason `text`.
struct BatchResult {
    bool saved = false;
    std::string text;
};

// Reads the index: exactly `count` lines, sizes adding up to `data_size`. Nothing on
// any fault, with the reason in `error`.
std::optional<std::vector<BatchEntry>> parse_batch_index(std::string_view index, std::size_t count,
                                                         std::uint64_t data_size, std::string& error);

// Names `file` in the folder of `targets`: the first free name for `name` (numbered
// while taken), never replacing an entry. Nothing, with the saved file name in
// `saved`; or the reason it could not be named.
std::optional<std::string> name_download(DownloadTargets& targets, DownloadFile& file, const std::string& name,
                                         std::string& saved);

// Names a written file in the download folder; the saved name in `saved`, or the reason.
using NameWrittenFile =
    std::function<std::optional<std::string>(DownloadFile& file, const std::string& name, std::string& saved)>;

// Files written out together before one flush of the file system, then named.
inline constexpr std::size_t kBatchFlushGroup = 64;

// Copies each file out of `source` (its bytes begin at `offset`) into a file of its
// own in `folder` and names it with `name_file`, a little at a time: each step()
// writes one file, flushes a group of up to kBatchFlushGroup written files to disk at
// once, or names one file. No file is named before its bytes are on disk. A file that
// cannot be written or named leaves nothing behind and does not stop the others.
class BatchWriter {
public:
    BatchWriter(int source, std::uint64_t offset, std::vector<BatchEntry> entries, std::filesystem::path folder,
                NameWrittenFile name_file);

    // Does the next piece of work; false once every file has its outcome.
    bool step();
    const std::vector<BatchEntry>& entries() const { return entries_; }
    // One per file, in the index's order, once step() answered false.
    const std::vector<BatchResult>& results() const { return results_; }

private:
    int source_;
    std::uint64_t offset_;
    std::vector<BatchEntry> entries_;
    std::filesystem::path folder_;
    NameWrittenFile name_file_;
    std::vector<BatchResult> results_;
    std::vector<std::optional<DownloadFile>> written_;  // the group being written, then named
    std::size_t group_start_ = 0;                       // index of the group's first file
    std::size_t named_ = 0;                             // files of the group named (or failed) so far
    bool flushed_ = false;
};

// The same, all at once.
std::vector<BatchResult> write_batch(int source, std::uint64_t offset, const std::vector<BatchEntry>& entries,
                                     const std::filesystem::path& folder, const NameWrittenFile& name_file);

// The answer the page reads: one line per file, "+" and the saved name or "-" and the
// reason, percent-encoded.
std::string batch_answer(const std::vector<BatchResult>& results);

}  // namespace orvane
