/*
 * Turns a file URI from a paste into either filled-in details for the page or a refusal with a
 * reason. One metadata query decides type, access and size, in that order; only a file that passes
 * is opened, to recognise its type from its first bytes. The calls block while they read, and
 * nothing is kept between them.
 */
#include "platform/gtk/paste_files.h"

#include <gio/gio.h>

#include <string_view>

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
    // A failed open or read leaves `got` at 0, so the guess then rests on the name alone.
    char* type = g_content_type_guess(name.c_str(), got ? head : nullptr, got, nullptr);
    char* mime = type ? g_content_type_get_mime_type(type) : nullptr;
    std::string out = mime ? mime : "application/octet-stream";
    g_free(mime);
    g_free(type);
    return out;
}

// Filesystems whose files report sizes that say nothing of what a read returns.
bool on_pseudo_filesystem(GFile* file) {
    GFileInfo* info = g_file_query_filesystem_info(file, G_FILE_ATTRIBUTE_FILESYSTEM_TYPE, nullptr, nullptr);
    const char* type = info ? g_file_info_get_attribute_string(info, G_FILE_ATTRIBUTE_FILESYSTEM_TYPE) : nullptr;
    static constexpr std::string_view kPseudo[] = {"proc",   "sysfs",    "debugfs", "tracefs", "securityfs", "configfs",
                                                   "cgroup", "cgroup2",  "pstore",  "efivarfs", "bpf",       "fusectl"};
    // A filesystem that reports no type counts as pseudo, so its sizes are not relied on.
    bool pseudo = !type;
    for (std::string_view name : kPseudo) pseudo = pseudo || name == type;
    if (info) g_object_unref(info);
    return pseudo;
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
    // A URI that is not native skips the query and leaves `info` null, so it is refused here
    // together with folders, devices and missing files.
    if (!info || !path || g_file_info_get_file_type(info) != G_FILE_TYPE_REGULAR) {
        refusal.reason = "it is not a file on this computer";
    } else if (!g_file_info_get_attribute_boolean(info, G_FILE_ATTRIBUTE_ACCESS_CAN_READ)) {
        refusal.reason = "it cannot be read";
    } else if (static_cast<std::uint64_t>(g_file_info_get_size(info)) > budget) {
        refusal.reason = paste_too_large_reason();
    } else {
        // `size` is written only on acceptance. With a budget of 100, a reported 100 gets here and
        // 101 is refused above.
        size = static_cast<std::uint64_t>(g_file_info_get_size(info));
        out.path = path;
        out.mime_type = sniffed_type(file, out.name);
        // A reported size of 0 can still hide content, so only a non-zero size on an ordinary
        // filesystem marks the file as direct.
        out.direct = size > 0 && !on_pseudo_filesystem(file);
        ok = true;
    }
    g_free(path);
    if (info) g_object_unref(info);
    g_object_unref(file);
    return ok;
}

}  // namespace orvane::gtk
