/*
 * Records the executable's canonical path once, during static initialisation, and keeps either
 * that path or an error text for later callers.
 */
#include "shell/app/executable_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace orvane {
namespace {

std::variant<std::string, std::string> record() {
    using R = std::variant<std::string, std::string>;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Both alternatives are strings, so the index, not the type, must select which one is built.
    if (ec) return R(std::in_place_index<1>, "cannot read the executable's path: " + ec.message());
    // Checks the file and then each parent: /opt/app/bin, /opt/app, /opt, /.
    for (std::filesystem::path p = exe; !p.empty(); p = p.parent_path()) {
        struct stat st {};
        if (lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            return R(std::in_place_index<1>, "the executable's path contains a symbolic link: " + p.string());
        // The parent of the root is the root itself, so without this the loop would not end.
        if (p == p.root_path()) break;
    }
    const auto canonical = std::filesystem::canonical(exe, ec);
    if (ec) return R(std::in_place_index<1>, "cannot canonicalise the executable's path: " + ec.message());
    return R(std::in_place_index<0>, canonical.string());
}

const std::variant<std::string, std::string> g_recorded = record();

}  // namespace

const std::variant<std::string, std::string>& recorded_executable_path() { return g_recorded; }

}  // namespace orvane
