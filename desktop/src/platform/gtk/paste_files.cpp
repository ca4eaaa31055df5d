#include "platform/gtk/paste_files.h"

#include <gio/gio.h>

namespace orvane::gtk {
namespace {

constexpr gsize kChunk = 1 << 20;

// Appends the stream's bytes to `bytes` until its end; false once more than `budget`
// would be held, or on a read error.
bool read_at_most(GInputStream* stream, std::uint64_t budget, std::vector<std::uint8_t>& bytes, bool& over) {
    over = false;
    for (;;) {
        const std::size_t held = bytes.size();
        bytes.resize(held + kChunk);
        const gssize got = g_input_stream_read(stream, bytes.data() + held, kChunk, nullptr, nullptr);
        if (got < 0) {
            bytes.resize(held);
            return false;
        }
        bytes.resize(held + static_cast<std::size_t>(got));
        if (got == 0) return true;
        if (bytes.size() > budget) {
            over = true;
            bytes.clear();
            bytes.shrink_to_fit();
            return false;
        }
    }
}

}  // namespace

bool read_pasted_file(const std::string& uri, std::uint64_t budget, PastedFile& out, PasteRefusal& refusal) {
    GFile* file = g_file_new_for_uri(uri.c_str());
    char* basename = g_file_get_basename(file);
    out.name = basename ? basename : "file";
    refusal.name = out.name;
    g_free(basename);
    bool ok = false;
    GFileInfo* info = g_file_is_native(file)
        ? g_file_query_info(file, "standard::type,standard::size,access::can-read", G_FILE_QUERY_INFO_NONE, nullptr, nullptr)
        : nullptr;
    GFileInputStream* stream = nullptr;
    bool over = false;
    if (!info || g_file_info_get_file_type(info) != G_FILE_TYPE_REGULAR) {
        refusal.reason = "it is not a file on this computer";
    } else if (!g_file_info_get_attribute_boolean(info, G_FILE_ATTRIBUTE_ACCESS_CAN_READ)) {
        refusal.reason = "it cannot be read";
    } else if (static_cast<std::uint64_t>(g_file_info_get_size(info)) > budget) {
        refusal.reason = paste_too_large_reason();
    } else if ((out.bytes.reserve(static_cast<std::size_t>(g_file_info_get_size(info)) + kChunk),
                !(stream = g_file_read(file, nullptr, nullptr))) ||
               !read_at_most(G_INPUT_STREAM(stream), budget, out.bytes, over)) {
        refusal.reason = over ? paste_too_large_reason() : "it cannot be read";
    } else {
        char* type = g_content_type_guess(out.name.c_str(), out.bytes.data(), out.bytes.size(), nullptr);
        char* mime = type ? g_content_type_get_mime_type(type) : nullptr;
        out.mime_type = mime ? mime : "application/octet-stream";
        g_free(mime);
        g_free(type);
        ok = true;
    }
    if (!ok) out.bytes.clear();
    if (stream) g_object_unref(stream);
    if (info) g_object_unref(info);
    g_object_unref(file);
    return ok;
}

}  // namespace orvane::gtk
