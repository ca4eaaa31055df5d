#include "platform/gtk/paste_files.h"

#include <gio/gio.h>

namespace orvane::gtk {
namespace {

// Enough of a file's start for its type to be recognised.
constexpr gsize kSniffBytes = 4096;

std::string sniffed_type(GFile* file, const std::string& name) {
    std::uint8_t head[kSniffBytes];
    gsize got = 0;
    if (GFileInputStream* stream = g_file_read(file, nullptr, nullptr)) {
        g_input_stream_read_all(G_INPUT_STREAM(stream), head, sizeof head, &got, nullptr, nullptr);
        g_object_unref(stream);
    }
    char* type = g_content_type_guess(name.c_str(), got ? head : nullptr, got, nullptr);
    char* mime = type ? g_content_type_get_mime_type(type) : nullptr;
    std::string out = mime ? mime : "application/octet-stream";
    g_free(mime);
    g_free(type);
    return out;
}

}  // namespace

bool check_pasted_file(const std::string& uri, std::uint64_t budget, PastedFile& out, std::uint64_t& size,
                       PasteRefusal& refusal) {
    GFile* file = g_file_new_for_uri(uri.c_str());
    char* basename = g_file_get_basename(file);
    out.name = basename ? basename : "file";
    refusal.name = out.name;
    g_free(basename);
    bool ok = false;
    GFileInfo* info = g_file_is_native(file)
        ? g_file_query_info(file, "standard::type,standard::size,access::can-read", G_FILE_QUERY_INFO_NONE, nullptr, nullptr)
        : nullptr;
    char* path = g_file_get_path(file);
    if (!info || !path || g_file_info_get_file_type(info) != G_FILE_TYPE_REGULAR) {
        refusal.reason = "it is not a file on this computer";
    } else if (!g_file_info_get_attribute_boolean(info, G_FILE_ATTRIBUTE_ACCESS_CAN_READ)) {
        refusal.reason = "it cannot be read";
    } else if (static_cast<std::uint64_t>(g_file_info_get_size(info)) > budget) {
        refusal.reason = paste_too_large_reason();
    } else {
        size = static_cast<std::uint64_t>(g_file_info_get_size(info));
        out.path = path;
        out.mime_type = sniffed_type(file, out.name);
        ok = true;
    }
    g_free(path);
    if (info) g_object_unref(info);
    g_object_unref(file);
    return ok;
}

}  // namespace orvane::gtk
