/*
 * Builds the page's glue script by copying kTemplate and swapping each {{name}} for a field of
 * GlueScriptValues in one pass from left to right. The page message script goes in as code, the
 * other values as quoted strings.
 */
#include "shell/glue_script.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

namespace orvane {
namespace {

// Placeholders are written {{name}}. The invoke key stays a constant of the closure,
// never a property of a page object.
constexpr std::string_view kTemplate = R"JS((function () {
  'use strict';
  {{page_message_script}}
  const osName = {{os_name}};
  const channelFetchCommand = {{channel_fetch_command}};
  const invokeKey = {{invoke_key}};
})();
)JS";

// dump() adds the quotes and the escapes, and throws when the text is not valid UTF-8.
std::string js_string(const std::string& text) { return nlohmann::json(text).dump(); }

}  // namespace

// The hasOwnProperty test keeps an `ipc` that is already there: redefining a non-configurable one
// would throw and stop the rest of the glue script.
std::string default_page_message_script() {
    return R"JS(if (!Object.prototype.hasOwnProperty.call(window, 'ipc')) {
    Object.defineProperty(window, 'ipc', {
      value: Object.freeze({
        postMessage: function (message) { window.webkit.messageHandlers.ipc.postMessage(message); },
      }),
      configurable: false, enumerable: false, writable: false,
    });
  })JS";
}

std::string render_page_glue_script(const GlueScriptValues& values) {
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t open = kTemplate.find("{{", pos);
        if (open == std::string_view::npos) break;
        const std::size_t close = kTemplate.find("}}", open);
        if (close == std::string_view::npos) throw std::runtime_error("unterminated placeholder in page glue template");
        out.append(kTemplate.substr(pos, open - pos));
        const std::string_view name = kTemplate.substr(open + 2, close - open - 2);
        if (name == "page_message_script") out += values.page_message_script;
        else if (name == "os_name") out += js_string(values.os_name);
        else if (name == "channel_fetch_command") out += js_string(values.channel_fetch_command);
        else if (name == "invoke_key") out += js_string(values.invoke_key);
        else throw std::runtime_error("unknown placeholder in page glue template: " + std::string(name));
        // The search goes on in the template, not in the inserted text, so braces inside a value
        // are never taken for a placeholder.
        pos = close + 2;
    }
    out.append(kTemplate.substr(pos));
    return out;
}

}  // namespace orvane
