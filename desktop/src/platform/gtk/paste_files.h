#pragma once
// Reading the files a paste names, off the main thread.
#include <cstdint>
#include <string>

#include "shell/app/paste.h"

namespace orvane::gtk {

// Checks one local file the clipboard names as the file chooser would: a local path,
// a regular file (links followed) that can be read, reported no larger than `budget`.
// Fills in its name, path and type (from its name and first bytes); `size` is the size
// it reports, which need not be its length (a /proc file reports 0): the bytes are
// counted again as the page reads them. On refusal, `refusal` says why.
bool check_pasted_file(const std::string& uri, std::uint64_t budget, PastedFile& out, std::uint64_t& size,
                       PasteRefusal& refusal);

}  // namespace orvane::gtk
