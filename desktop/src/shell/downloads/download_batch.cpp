/*
 * Splits one handed-over file into the separate files it carries and reports what became of them.
 * parse_batch_index() turns the index into cleaned names and sizes, BatchWriter copies, flushes
 * and names the files group by group, and batch_answer() encodes the outcomes for the page.
 * Entries, results and answer lines share the index's order, and that position is what ties them
 * together. name_download() is a naming step that fits BatchWriter's callback once its targets are
 * bound.
 */
#include "shell/downloads/download_batch.h"

#include <algorithm>
#include <charconv>

#include "shell/assets/url_path.h"
#include "shell/downloads/download_names.h"

namespace orvane {
namespace {

std::string percent_encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Works byte by byte, so "é" in UTF-8 becomes %C3%A9. Blanks, line breaks and "%" are encoded
    // too, which keeps an encoded text on one line.
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                           byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (plain) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 15]);
        }
    }
    return out;
}

}  // namespace

std::optional<std::vector<BatchEntry>> parse_batch_index(std::string_view index, std::size_t count,
                                                         std::uint64_t data_size, std::string& error) {
    std::vector<BatchEntry> entries;
    if (count == 0 || count > kMaxBatchFiles || index.size() > kMaxBatchIndexBytes) {
        error = "the list of files is too long or empty";
        return std::nullopt;
    }
    std::uint64_t total = 0;
    while (!index.empty()) {
        const std::size_t end = index.find('\n');
        // A last line without its line break stays in index and is refused after the loop.
        if (end == std::string_view::npos) break;
        const std::string_view line = index.substr(0, end);
        index.remove_prefix(end + 1);
        const std::size_t blank = line.find(' ');
        std::uint64_t size = 0;
        // Without a blank the digit range is empty and from_chars fails. It also takes no sign for
        // an unsigned value, and stop must reach the blank, so "12x name" is refused.
        const char* digits_end = line.data() + (blank == std::string_view::npos ? 0 : blank);
        const auto [stop, ec] = std::from_chars(line.data(), digits_end, size);
        // Accepted lines keep total at or below data_size, so the subtraction cannot wrap. With
        // data_size 10, sizes 4 and 6 pass, while 4 and 7 fail because 7 exceeds the remaining 6.
        if (blank == 0 || blank == std::string_view::npos || ec != std::errc() || stop != digits_end ||
            size > data_size - total || entries.size() == count) {
            error = "the list of files is not readable";
            return std::nullopt;
        }
        total += size;
        // Cleaning comes after decoding, so a separator written as %2F is seen and cut off like a
        // literal one.
        entries.push_back({safe_download_name(percent_decode_lossy(line.substr(blank + 1))), size});
    }
    if (!index.empty() || entries.size() != count || total != data_size) {
        error = "the list of files does not match what was handed over";
        return std::nullopt;
    }
    return entries;
}

std::optional<std::string> name_download(DownloadTargets& targets, DownloadFile& file, const std::string& name,
                                         std::string& saved) {
    // An entry that appears between the check and the naming is skipped too.
    for (int attempt = 0; attempt < 64; ++attempt) {
        // reserve() does the numbering itself; an attempt is used up only when commit() finds the
        // name taken after all. The reservation can go right after commit(): on success the file
        // on disk holds the name, otherwise the next reserve() starts afresh.
        std::optional<std::filesystem::path> target = targets.reserve(name);
        if (!target) break;
        bool taken = false;
        std::optional<std::string> error = file.commit(*target, taken);
        targets.release(*target);
        if (error) return error;
        if (!taken) {
            saved = target->filename().string();
            return std::nullopt;
        }
    }
    return std::string("no free file name is left for it");
}

// results_ is sized from the member entries_, since the parameter has been moved from by then;
// this relies on entries_ being declared before results_. The source descriptor is not closed here
// and must stay open until the copying is done.
BatchWriter::BatchWriter(int source, std::uint64_t offset, std::vector<BatchEntry> entries, std::filesystem::path folder,
                         NameWrittenFile name_file)
    : source_(source),
      offset_(offset),
      entries_(std::move(entries)),
      folder_(std::move(folder)),
      name_file_(std::move(name_file)),
      results_(entries_.size()) {
    written_.reserve(std::min(entries_.size(), kBatchFlushGroup));
}

bool BatchWriter::step() {
    const std::size_t group_end = std::min(entries_.size(), group_start_ + kBatchFlushGroup);
    if (group_start_ >= entries_.size()) return false;
    // A failed file still takes a slot in written_, so slot i belongs to entry group_start_ + i.
    // With 150 entries the groups start at 0, 64 and 128, and the last holds 22.
    const std::size_t writing = group_start_ + written_.size();
    if (writing < group_end) {
        // Writing the group: one file.
        const BatchEntry& entry = entries_[writing];
        std::string error;
        std::optional<DownloadFile>& file = written_.emplace_back(DownloadFile::open(folder_, error));
        std::optional<std::string> failed;
        if (!file) failed = error;
        else failed = file->copy_from(source_, offset_, entry.size);
        // Moves on after a failure too, or the next file would start at the wrong byte.
        offset_ += entry.size;
        if (failed) {
            results_[writing].text = *failed;
            file.reset();  // the unnamed file goes with it
        }
        return true;
    }
    if (!flushed_) {
        // The whole group to disk at once; each file's commit then has nothing left to flush.
        for (const auto& file : written_) {
            // One open file is enough, because syncfs covers the whole file system and the group
            // shares one folder.
            if (file) {
                file->flush_file_system();
                break;
            }
        }
        flushed_ = true;
        return true;
    }
    const std::size_t i = group_start_ + named_;
    // An empty slot failed while being written; its result already holds the reason.
    if (std::optional<DownloadFile>& file = written_[named_]; file) {
        BatchResult& result = results_[i];
        std::optional<std::string> failed = name_file_(*file, entries_[i].name, result.text);
        result.saved = !failed;
        if (failed) result.text = *failed;
        file.reset();
    }
    if (++named_ == written_.size()) {
        written_.clear();
        named_ = 0;
        flushed_ = false;
        // Moves on only after the last slot is named, since group_start_ is the base for the
        // indexes above.
        group_start_ = group_end;
    }
    return group_start_ < entries_.size();
}

std::vector<BatchResult> write_batch(int source, std::uint64_t offset, const std::vector<BatchEntry>& entries,
                                     const std::filesystem::path& folder, const NameWrittenFile& name_file) {
    BatchWriter writer(source, offset, entries, folder, name_file);
    while (writer.step()) {
    }
    return writer.results();
}

// A saved "a b.txt" gives the line "+a%20b.txt". Failed lines carry no file name, so the order
// must not change.
std::string batch_answer(const std::vector<BatchResult>& results) {
    std::string out;
    for (const BatchResult& result : results) {
        out += result.saved ? '+' : '-';
        out += percent_encode(result.text);
        out += '\n';
    }
    return out;
}

}  // namespace orvane
