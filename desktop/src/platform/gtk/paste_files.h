#pragma once
// Reading the files a paste names, off the main thread.
#include <cstdint>
#include <string>

#include "shell/app/paste.h"

namespace orvane::gtk {

// Reads one local file the clipboard names, with the checks of the file chooser: a
// local path, a regular file (links followed) that can be read. At most `budget`
// bytes are taken: the bytes are counted as they are read, so a file whose reported
// size is not its length (a /proc file reports 0) is refused once it passes the
// budget, having read no more than that. On refusal, `refusal` says why.
bool read_pasted_file(const std::string& uri, std::uint64_t budget, PastedFile& out, PasteRefusal& refusal);

}  // namespace orvane::gtk
