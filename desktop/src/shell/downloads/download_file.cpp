#include "shell/downloads/download_file.h"

#include "shell/assets/asset_resolver.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

std::string reason(int error) { return std::strerror(error); }

fs::path folder_or_cwd(const fs::path& folder) { return folder.empty() ? fs::path(".") : folder; }

}  // namespace

std::optional<DownloadFile> DownloadFile::open(const fs::path& folder, std::string& error) {
    const fs::path dir = folder_or_cwd(folder);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
#ifdef O_TMPFILE
    const int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) return DownloadFile(fd, {});
    // File systems without unnamed files answer one of these; any other error is real.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        error = reason(errno);
        return std::nullopt;
    }
#endif
    std::string pattern = (dir / ".orvane-download-XXXXXX").string();
    const int named = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (named < 0) {
        error = reason(errno);
        return std::nullopt;
    }
    ::fchmod(named, 0644);
    return DownloadFile(named, fs::path(pattern));
}

DownloadFile::DownloadFile(DownloadFile&& other) noexcept
    : fd_(other.fd_), temp_path_(std::move(other.temp_path_)), written_(other.written_), committed_(other.committed_) {
    other.fd_ = -1;
    other.temp_path_.clear();
    other.committed_ = true;
}

DownloadFile::~DownloadFile() { discard(); }

void DownloadFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!committed_ && !temp_path_.empty()) ::unlink(temp_path_.c_str());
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

std::optional<std::string> DownloadFile::commit(const fs::path& target, bool& target_taken) {
    target_taken = false;
    if (fd_ < 0) return std::string("the file is already closed");
    // Some file systems report a full disk only when the data reaches them.
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) return reason(errno);
    int result;
    if (temp_path_.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        result = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW);
    } else {
        result = ::link(temp_path_.c_str(), target.c_str());
    }
    if (result != 0) {
        const int error = errno;
        if (error == EEXIST) {
            target_taken = true;
            return std::nullopt;
        }
        return reason(error);
    }
    committed_ = true;
    if (!temp_path_.empty()) ::unlink(temp_path_.c_str());
    temp_path_.clear();
    if (::close(fd_) != 0) {
        const int error = errno;
        fd_ = -1;
        ::unlink(target.c_str());
        return reason(error);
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
