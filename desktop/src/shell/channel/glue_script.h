#pragma once
// The page glue script: rendered once per launch and injected into every page.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// Name of the channel group's command by which a page collects queued data.
inline constexpr const char* kChannelFetchCommand = "plugin:__orvane_channel__|fetch";

struct GlueScriptValues {
    std::string page_message_script;  // defines the frozen `window.ipc`
    std::string os_name;              // "linux" here
    std::string channel_fetch_command;
    std::string invoke_key;
    std::string app_origin;  // only top-level pages of this origin get the glue
};

// Member of the message that `window.ipc.postMessage` posts to the page itself, for
// the relay in the glue's private script world.
inline constexpr std::string_view kRelayMember = "__orvaneIpcMessage";

// The script that gives a page the frozen `window.ipc.postMessage`.
std::string default_page_message_script();

// The relay, run in the glue's private script world of the application's top-level
// pages: it hands what the page posts through `window.ipc` to the "ipc" message
// handler with the page's own URL; a text over `limit` UTF-16 units goes nowhere.
// A message whose last member is the invoke-key member set to null (as the glue
// sends them) gets `invoke_key` there: the key never passes through the page.
std::string render_glue_world_relay_script(const std::string& app_origin, std::size_t limit,
                                           const std::string& invoke_key);

// Records the labels of the page's window and web view on the internal page object.
std::string render_page_labels_script(const std::string& window_label, const std::string& webview_label,
                                      const std::string& app_origin);

// Replaces every {{name}} of `text` with `value(name)`. Throws std::runtime_error
// for a placeholder that `value` does not know (nothing) or that is not closed.
std::string fill_script_template(std::string_view text,
                                 const std::function<std::optional<std::string>(std::string_view)>& value);

// Fills the template; text values are inserted as JavaScript string literals.
// Throws std::runtime_error when the template names an unknown placeholder.
std::string render_page_glue_script(const GlueScriptValues& values);

}  // namespace orvane
