#include "shell/downloads/download_file.h"

#include "shell/assets/asset_resolver.h"
#include "shell/downloads/download_names.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <stdlib.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

std::string reason(int error) { return std::strerror(error); }

fs::path folder_or_cwd(const fs::path& folder) { return folder.empty() ? fs::path(".") : folder; }

// A temporary's name: the prefix and 16 lowercase hexadecimal digits (64 random
// bits). A page's file never has the prefix (safe_download_name), so at start-up
// only entries of exactly this form are the shell's own; a user's own file that
// merely starts with the prefix is left alone.
constexpr std::size_t kTempDigits = 16;
// What the web view writes beside a destination while it downloads.
constexpr std::string_view kPartialSuffix = ".wkdownload";

std::string temporary_name() {
    static thread_local std::mt19937_64 random{[] {
        std::random_device device;
        return (std::uint64_t{device()} << 32) ^ device();
    }()};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string name(kTemporaryPrefix);
    std::uint64_t bits = random();
    for (std::size_t i = 0; i < kTempDigits; ++i, bits >>= 4) name += kDigits[bits & 0xF];
    return name;
}

bool is_temporary_name(std::string_view name) {
    if (name.ends_with(kPartialSuffix)) name.remove_suffix(kPartialSuffix.size());
    if (!name.starts_with(kTemporaryPrefix) || name.size() != kTemporaryPrefix.size() + kTempDigits) return false;
    for (const char c : name.substr(kTemporaryPrefix.size())) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Creates a new temporary in `dir`: its descriptor and path, or -1 with errno set.
int create_temporary(const fs::path& dir, fs::path& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = dir / temporary_name();
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Names `from` as `to` without replacing an entry there, on file systems without
// hard links too (vfat, exFAT, some network and FUSE file systems). 0 or an errno.
int name_without_replacing(const fs::path& from, const fs::path& to) {
    if (::link(from.c_str(), to.c_str()) == 0) return 0;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS && errno != EMLINK) return errno;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
    // Neither: a plain rename after a check, the best such a file system allows.
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

std::optional<DownloadFile> DownloadFile::open(const fs::path& folder, std::string& error, bool unnamed_allowed) {
    const fs::path dir = folder_or_cwd(folder);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
#ifdef O_TMPFILE
    if (unnamed_allowed) {
        const int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) return DownloadFile(fd, {});
        // File systems without unnamed files answer one of these; any other error is real.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            error = reason(errno);
            return std::nullopt;
        }
    }
#endif
    fs::path path;
    const int named = create_temporary(dir, path);
    if (named < 0) {
        error = reason(errno);
        return std::nullopt;
    }
    ::fchmod(named, 0644);
    // Held while the file is open: a later start leaves it alone (see remove_stale_temporaries).
    ::flock(named, LOCK_EX | LOCK_NB);
    return DownloadFile(named, std::move(path));
}

std::size_t DownloadFile::remove_stale_temporaries(const fs::path& folder) {
    std::size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder_or_cwd(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!is_temporary_name(name)) continue;
        std::string base = name;
        if (base.ends_with(kPartialSuffix)) base.resize(base.size() - kPartialSuffix.size());
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
        // A temporary whose lock nobody holds belongs to no running download.
        const int fd = ::open((it->path().parent_path() / base).c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        const bool free = fd < 0 ? errno == ENOENT : ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0) ::close(fd);
        if (free && ::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::optional<std::string> DownloadFile::reopen() {
    if (temp_path_.empty() || fd_ < 0) return std::string("the file is already closed");
    const int fd = ::open(temp_path_.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return reason(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return reason(error);
    }
    if (lock_fd_ < 0) lock_fd_ = fd_;
    else ::close(fd_);
    fd_ = fd;
    written_ = static_cast<std::uint64_t>(info.st_size);
    return std::nullopt;
}

DownloadFile::DownloadFile(DownloadFile&& other) noexcept
    : fd_(other.fd_),
      temp_path_(std::move(other.temp_path_)),
      lock_fd_(other.lock_fd_),
      written_(other.written_),
      committed_(other.committed_) {
    other.fd_ = -1;
    other.lock_fd_ = -1;
    other.temp_path_.clear();
    other.committed_ = true;
}

DownloadFile::~DownloadFile() { discard(); }

void DownloadFile::discard() {
    if (!committed_ && !temp_path_.empty()) {
        ::unlink(temp_path_.c_str());
        ::unlink((temp_path_.string() + std::string(kPartialSuffix)).c_str());
    }
    // The lock goes last, once the names are gone.
    if (fd_ >= 0) ::close(fd_);
    if (lock_fd_ >= 0) ::close(lock_fd_);
    fd_ = lock_fd_ = -1;
    temp_path_.clear();
}

std::optional<std::string> DownloadFile::write(std::span<const std::uint8_t> bytes) {
    if (fd_ < 0) return std::string("the file is already closed");
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return reason(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    written_ += done;
    return std::nullopt;
}

std::optional<std::string> DownloadFile::copy_from(int source, std::uint64_t offset, std::uint64_t length) {
    if (fd_ < 0) return std::string("the file is already closed");
    loff_t from = static_cast<loff_t>(offset);
    std::uint64_t left = length;
    bool in_kernel = true;
    std::vector<std::uint8_t> buffer;
    while (left > 0) {
        const std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(left, 1u << 30));
        ssize_t n = -1;
        if (in_kernel) {
            n = ::copy_file_range(source, &from, fd_, nullptr, chunk, 0);
            // Across file systems or where the kernel cannot: read and write instead.
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)) {
                in_kernel = false;
                continue;
            }
        } else {
            buffer.resize(std::min<std::size_t>(chunk, 1u << 20));
            n = ::pread(source, buffer.data(), buffer.size(), from);
            if (n > 0) {
                if (auto failed = write({buffer.data(), static_cast<std::size_t>(n)})) return failed;
                written_ -= static_cast<std::uint64_t>(n);  // counted once, below
                from += n;
            }
        }
        if (n < 0) {
            if (errno == EINTR) continue;
            return reason(errno);
        }
        if (n == 0) return std::string("the handed-over file is shorter than announced");
        left -= static_cast<std::uint64_t>(n);
        written_ += static_cast<std::uint64_t>(n);
    }
    return std::nullopt;
}

void DownloadFile::flush_file_system() const {
    if (fd_ >= 0) ::syncfs(fd_);  // a failure shows again in commit()'s own fsync
}

std::optional<std::string> DownloadFile::commit(const fs::path& target, bool& target_taken) {
    target_taken = false;
    if (fd_ < 0) return std::string("the file is already closed");
    // Some file systems report a full disk only when the data reaches them.
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) return reason(errno);
    int error = 0;
    if (temp_path_.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) != 0) error = errno;
    } else {
        error = name_without_replacing(temp_path_, target);
    }
    if (error != 0) {
        if (error == EEXIST) {
            target_taken = true;
            return std::nullopt;
        }
        return reason(error);
    }
    committed_ = true;
    if (!temp_path_.empty()) ::unlink(temp_path_.c_str());  // gone already when renamed
    temp_path_.clear();
    if (lock_fd_ >= 0) ::close(lock_fd_);
    lock_fd_ = -1;
    if (::close(fd_) != 0) {
        const int close_error = errno;
        fd_ = -1;
        ::unlink(target.c_str());
        return reason(close_error);
    }
    fd_ = -1;
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> read_app_file(const EmbeddedAssets& assets, std::string_view url,
                                                       std::string_view origin) {
    const std::string request = request_path_of(url, origin);
    if (request.empty() || request.front() != '/') return std::nullopt;
    const std::string lookup = lookup_path_of(request);
    std::optional<ResolvedAsset> found = resolve_asset(assets, lookup);
    if (!found) return std::nullopt;
    if (found->found_path == "/index.html" && lookup != "index.html") return std::nullopt;
    return std::move(found->bytes);
}

}  // namespace orvane
