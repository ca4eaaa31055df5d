/*
 * Turns the configuration text into an AppConfig, stopping at the first setting that is absent or
 * of the wrong type. parse_config walks the document section by section and hands each window
 * object to parse_window; both read settings through member, value and optional_value, which put
 * the setting's name into the FatalError they throw. No defaults are filled in here: a key has to
 * be present even when its value may be null. Some sections are also kept whole as JSON next to
 * the fields read from them.
 */
#include "context/config.h"

#include <glib.h>

#include "shell/app/fatal.h"

namespace orvane {
namespace {

using nlohmann::json;

// Returns a reference into object, so the parsed document has to outlive the result. A value that
// is not an object is reported like a missing key, and a key holding null counts as present.
const json& member(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key))
        throw FatalError(std::string("configuration: missing setting \"") + key + "\"");
    return object.at(key);
}

template <class T>
T value(const json& object, const char* key) {
    const json& v = member(object, key);
    try {
        // The JSON library converts between number types, so a whole number such as 1280 is
        // accepted for a double, while a string is not.
        return v.get<T>();
    } catch (const json::exception&) {
        throw FatalError(std::string("configuration: setting \"") + key + "\" has the wrong type");
    }
}

// Only an explicit null gives an empty result. Leaving the key out still throws, because member
// runs first.
template <class T>
std::optional<T> optional_value(const json& object, const char* key) {
    if (member(object, key).is_null()) return std::nullopt;
    return value<T>(object, key);
}

WindowConfig parse_window(const json& w) {
    WindowConfig c;
    c.label = value<std::string>(w, "label");
    c.create = value<bool>(w, "create");
    c.url = value<std::string>(w, "url");
    c.title = value<std::string>(w, "title");
    c.width = value<double>(w, "width");
    c.height = value<double>(w, "height");
    c.min_width = optional_value<double>(w, "minWidth");
    c.min_height = optional_value<double>(w, "minHeight");
    c.max_width = optional_value<double>(w, "maxWidth");
    c.max_height = optional_value<double>(w, "maxHeight");
    c.x = optional_value<double>(w, "x");
    c.y = optional_value<double>(w, "y");
    c.center = value<bool>(w, "center");
    c.resizable = value<bool>(w, "resizable");
    c.maximizable = value<bool>(w, "maximizable");
    c.minimizable = value<bool>(w, "minimizable");
    c.closable = value<bool>(w, "closable");
    c.fullscreen = value<bool>(w, "fullscreen");
    c.focus = value<bool>(w, "focus");
    c.maximized = value<bool>(w, "maximized");
    c.visible = value<bool>(w, "visible");
    c.decorations = value<bool>(w, "decorations");
    c.always_on_top = value<bool>(w, "alwaysOnTop");
    c.always_on_bottom = value<bool>(w, "alwaysOnBottom");
    c.skip_taskbar = value<bool>(w, "skipTaskbar");
    c.drag_drop_enabled = value<bool>(w, "dragDropEnabled");
    c.incognito = value<bool>(w, "incognito");
    c.zoom_hotkeys_enabled = value<bool>(w, "zoomHotkeysEnabled");
    c.devtools = optional_value<bool>(w, "devtools");
    c.user_agent = optional_value<std::string>(w, "userAgent");
    // Keeps a copy of the whole object, so options without a field of their own stay available.
    c.options = w;
    return c;
}

}  // namespace

AppConfig parse_config(std::string_view json_text) {
    // With exceptions turned off, malformed or empty text gives a discarded value, which the next
    // line turns into a FatalError.
    json doc = json::parse(json_text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw FatalError("configuration: not a JSON object");

    AppConfig c;
    c.product_name = optional_value<std::string>(doc, "productName");
    c.version = optional_value<std::string>(doc, "version");
    c.identifier = value<std::string>(doc, "identifier");

    // app, and sec below it, refer into doc, so doc must stay alive and unchanged until the
    // function returns.
    const json& app = member(doc, "app");
    for (const json& w : member(app, "windows")) c.windows.push_back(parse_window(w));
    const json& sec = member(app, "security");
    c.security.csp = optional_value<std::string>(sec, "contentSecurityPolicy");
    c.security.dev_csp = optional_value<std::string>(sec, "devContentSecurityPolicy");
    c.security.modify_csp = value<bool>(sec, "modifyContentSecurityPolicy");
    c.security.freeze_prototype = value<bool>(sec, "freezePrototype");
    for (const auto& [name, v] : member(sec, "extraHeaders").items())
        c.security.extra_headers.emplace_back(name, v.get<std::string>());
    c.global_page_api = value<bool>(app, "globalPageApi");

    const json& build = member(doc, "build");
    c.build.dev_address = value<std::string>(build, "devAddress");
    c.build.frontend_directory = value<std::string>(build, "frontendDirectory");
    c.build.settings = build;
    // The development address must be a URL even though the running program never opens it.
    GError* error = nullptr;
    // g_uri_parse accepts absolute URIs only, so a relative address such as /app is refused.
    GUri* uri = g_uri_parse(c.build.dev_address.c_str(), G_URI_FLAGS_NONE, &error);
    if (!uri) {
        // The message is copied out before g_error_free, since the error owns that text.
        std::string message = "invalid development address \"" + c.build.dev_address + "\": " + error->message;
        g_error_free(error);
        throw FatalError(message);
    }
    // The parsed form served only as a check; the configuration keeps the address as text.
    g_uri_unref(uri);

    const json& bundle = member(doc, "bundle");
    c.bundle.icons = value<std::vector<std::string>>(bundle, "icons");
    c.bundle.authors = optional_value<std::string>(bundle, "authors");
    c.bundle.copyright = optional_value<std::string>(bundle, "copyright");
    c.bundle.settings = bundle;

    c.plugins = member(doc, "plugins");
    // An empty object is fine, but null or a list is refused, so readers can look plugins up by
    // name.
    if (!c.plugins.is_object()) throw FatalError("configuration: \"plugins\" must be an object");
    return c;
}

}  // namespace orvane
