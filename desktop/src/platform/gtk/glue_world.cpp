/*
 * Carries scripts and messages between C++ and the kGlueWorld script world, measuring text before
 * it is converted. Scripts and handlers are registered on a view's content manager; what a handler
 * receives goes to read_glue_message, which uses string_length and, for lengths in doubt,
 * utf8_size_within to decide whether the text may be copied. The JavaScript values fetched or
 * created along the way are owned references, released by hand on each path, so a new early return
 * must release what it holds.
 */
#include "platform/gtk/glue_world.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orvane::gtk {
namespace {

// The length of a JavaScript string in UTF-16 units, read without converting it.
std::int64_t string_length(JSCValue* text) {
    JSCValue* length_of = jsc_context_evaluate(jsc_value_get_context(text), "(function (s) { return s.length; })", -1);
    JSCValue* length = length_of ? jsc_value_function_call(length_of, JSC_TYPE_VALUE, text, G_TYPE_NONE) : nullptr;
    // Stays -1 when the length cannot be read, which read_glue_message treats like a text over the
    // limit.
    std::int64_t units = -1;
    if (length && jsc_value_is_number(length)) units = static_cast<std::int64_t>(jsc_value_to_double(length));
    if (length) g_object_unref(length);
    if (length_of) g_object_unref(length_of);
    return units;
}

std::optional<std::string> string_property(JSCValue* object, const char* name) {
    JSCValue* value = jsc_value_object_get_property(object, name);
    std::optional<std::string> text;
    // The type is checked first because jsc_value_to_string converts other values too: a missing
    // property would come back as the text "undefined".
    if (value && jsc_value_is_string(value)) {
        gchar* s = jsc_value_to_string(value);
        if (s) text = s;
        g_free(s);
    }
    if (value) g_object_unref(value);
    return text;
}

}  // namespace

std::int64_t utf8_size_within(JSCValue* text, std::uint64_t limit) {
    // Each character removed by the regular expression is one byte, so n starts at the number of
    // ASCII characters. For "aé😀" the length is 4 units and rest has 3, so n starts at 1; é adds 2
    // and the surrogate pair adds 4 while skipping its second half, which gives 7. The test inside
    // the loop ends the count early on a long text.
    static constexpr const char* kCount =
        "(function (s, limit) {"
        "  var rest = s.replace(/[\\x00-\\x7f]+/g, '');"  // ASCII text goes by the fast regular-expression engine
        "  var n = s.length - rest.length;"
        "  for (var i = 0; i < rest.length; i++) {"
        "    if (n > limit) return -1;"
        "    var c = rest.charCodeAt(i);"
        "    if (c < 0x800) n += 2;"
        "    else if (c >= 0xD800 && c < 0xDC00 && i + 1 < rest.length &&"
        "             (rest.charCodeAt(i + 1) & 0xFC00) === 0xDC00) { n += 4; i++; }"
        "    else n += 3;"
        "  }"
        "  return n > limit ? -1 : n;"
        "})";
    JSCContext* context = jsc_value_get_context(text);
    JSCValue* count = jsc_context_evaluate(context, kCount, -1);
    JSCValue* bound = jsc_value_new_number(context, static_cast<double>(limit));
    JSCValue* size = count ? jsc_value_function_call(count, JSC_TYPE_VALUE, text, JSC_TYPE_VALUE, bound, G_TYPE_NONE)
                           : nullptr;
    // A script that fails to evaluate or run also leaves -1, so a failed count reads as over the
    // limit.
    std::int64_t bytes = -1;
    if (size && jsc_value_is_number(size)) bytes = static_cast<std::int64_t>(jsc_value_to_double(size));
    if (size) g_object_unref(size);
    g_object_unref(bound);
    if (count) g_object_unref(count);
    return bytes;
}

void add_glue_world_script(WebKitUserContentManager* ucm, const std::string& source) {
    WebKitUserScript* script =
        webkit_user_script_new_for_world(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                         WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kGlueWorld, nullptr, nullptr);
    webkit_user_content_manager_add_script(ucm, script);
    // The manager holds its own reference to the script, so this one can go.
    webkit_user_script_unref(script);
}

void register_glue_world_handler(WebKitUserContentManager* ucm, const std::string& name) {
    webkit_user_content_manager_register_script_message_handler_in_world(ucm, name.c_str(), kGlueWorld);
}

void register_glue_world_reply_handler(WebKitUserContentManager* ucm, const std::string& name) {
    webkit_user_content_manager_register_script_message_handler_with_reply(ucm, name.c_str(), kGlueWorld);
}

std::optional<std::uint64_t> js_whole_number(JSCValue* object, const char* name, std::uint64_t max) {
    if (!object || !jsc_value_is_object(object)) return std::nullopt;
    JSCValue* value = jsc_value_object_get_property(object, name);
    std::optional<std::uint64_t> number;
    if (value && jsc_value_is_number(value)) {
        const double d = jsc_value_to_double(value);
        constexpr double kExact = 9007199254740992.0;  // 2^53
        // With max at the top of the 64-bit range the conversion to double rounds up to 2^64;
        // taking the smaller of it and 2^53 keeps the cast below in range.
        const double limit = std::min(static_cast<double>(max), kExact);
        // Written so that NaN fails every comparison and is refused.
        if (d >= 0 && d <= limit && std::floor(d) == d) number = static_cast<std::uint64_t>(d);
    }
    if (value) g_object_unref(value);
    return number;
}

std::optional<platform::GlueMessage> read_glue_message(JSCValue* value, std::size_t limit) {
    if (!value || !jsc_value_is_object(value)) return std::nullopt;
    std::optional<std::string> frame = string_property(value, "frame");
    JSCValue* message = jsc_value_object_get_property(value, "message");
    // A missing frame and a message that is not a string are refused alike, and a message already
    // fetched must be released first.
    if (!frame || !message || !jsc_value_is_string(message)) {
        if (message) g_object_unref(message);
        return std::nullopt;
    }
    platform::GlueMessage out;
    out.page_url = std::move(*frame);
    // Nothing over the limit is converted: a UTF-16 unit takes one to three bytes in
    // UTF-8, so only a string whose length lies between a third of the limit and the
    // limit needs its bytes counted first.
    const std::int64_t units = string_length(message);
    bool within = units >= 0 && static_cast<std::uint64_t>(units) <= limit;
    // With a limit of 300, 100 units take at most 300 bytes and pass uncounted, 101 to 300 units
    // are counted, and 301 units are refused because each takes at least one byte.
    if (within && static_cast<std::uint64_t>(units) > limit / 3) within = utf8_size_within(message, limit) >= 0;
    GBytes* bytes = within ? jsc_value_to_string_as_bytes(message) : nullptr;
    gsize size = 0;
    const auto* data = bytes ? static_cast<const char*>(g_bytes_get_data(bytes, &size)) : nullptr;
    // The converted size is checked once more. Refused and failed conversions both end as
    // too_large with an empty text and page_url still set, while an empty message gives an empty
    // text without the flag.
    if (!bytes || size > limit) out.too_large = true;
    else if (data) out.text.assign(data, size);
    if (bytes) g_bytes_unref(bytes);
    g_object_unref(message);
    return out;
}

}  // namespace orvane::gtk
