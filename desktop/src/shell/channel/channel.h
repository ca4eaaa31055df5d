// The page-command channel: pages send commands as POST requests on the "ipc"
// scheme (or, when that fails, as script messages); the shell checks the
// invoke key and the permission set, hands the command to its command group
// and sends the reply back.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "context/permissions.h"
#include "shell/assets/http.h"
#include "shell/channel/command_registry.h"
#include "shell/channel/glue_script.h"

namespace orvane {

using Json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

// Names shared between the page glue script and the shell.
inline constexpr std::string_view kIpcScheme = "ipc";
inline constexpr std::string_view kIpcHandlerName = "ipc";
inline constexpr std::string_view kCallbackHeader = "Orvane-Callback";
inline constexpr std::string_view kErrorHeader = "Orvane-Error";
inline constexpr std::string_view kInvokeKeyHeader = "Orvane-Invoke-Key";
inline constexpr std::string_view kResultHeader = "Orvane-Ipc-Result";
inline constexpr std::string_view kChannelIdHeader = "Orvane-Channel-Id";
inline constexpr std::string_view kInvokeKeyMember = "__invokeKey";
inline constexpr std::string_view kPageObject = "__ORVANE_INTERNALS__";
inline constexpr std::string_view kSerializeKey = "__ORVANE_TO_IPC_KEY__";
inline constexpr std::string_view kChannelGroup = "__orvane_channel__";

// Case-insensitive header lookup, and replacement of a header of the same name.
const std::string* find_header(const HeaderList& headers, std::string_view name);
void set_header(HeaderList& headers, std::string name, std::string value);

using Payload = std::variant<Json, Bytes>;

struct PageRequest {
    std::string cmd;
    std::uint32_t callback = 0;
    std::uint32_t error = 0;
    Payload payload = Json::object();
    HeaderList headers;
    std::string origin_url;
    std::string invoke_key;
    // Read from a large text: its payload may be big enough that freeing it is work.
    bool large = false;
};

struct Reply {
    bool ok = true;
    Payload value;  // an error is always a JSON value
    static Reply Ok(Payload value) { return {true, std::move(value)}; }
    static Reply Error(std::string message) { return {false, Json(std::move(message))}; }
};

using Responder = std::function<void(Reply)>;

// Which window and web view a command came from.
struct Caller {
    std::string window_label;
    std::string webview_label;
};

// Parses an unsigned 32-bit decimal id: digits only after one optional "+".
std::optional<std::uint32_t> parse_u32(std::string_view text);

// True when every byte is visible ASCII (32..126) or a tab.
bool is_visible_text(std::string_view text);

// Constant-time comparison of two keys (time depends on the expected key's length only).
bool keys_equal(std::string_view expected, std::string_view given);

// --- Scheme transport ------------------------------------------------------

// A request on the "ipc" scheme, as plain data.
struct IpcRequest {
    std::string method;
    std::string url;
    HeaderList headers;
    Bytes body;
};

// Largest command body the shell reads; a larger one is refused with 413.
inline constexpr std::size_t kMaxCommandBody = 16u << 20;

// Reads a POST request into a page request; on failure returns the text that
// the shell answers with status 500.
std::variant<PageRequest, std::string> read_scheme_request(const IpcRequest& request);

// The answer for a reply, and for a plain-text failure.
HttpResponse scheme_reply(const Reply& reply);
HttpResponse scheme_text(int status, std::string_view text);
// 413 with a one-line reason, for a body over kMaxCommandBody.
HttpResponse body_too_large();
// The answer to a request with a wrong invoke key: an error status and nothing else.
HttpResponse wrong_key_answer();

// --- Script-message transport ----------------------------------------------

// Reads the JSON text of a script message; on failure returns the reader's message.
std::variant<PageRequest, std::string> read_script_message(std::string_view text, std::string frame_url);

// Largest script message the shell reads: the limit of a command body.
inline constexpr std::size_t kMaxScriptMessage = kMaxCommandBody;
// Script messages longer than this are read off the main thread.
inline constexpr std::size_t kReadOffMainThreadAbove = std::size_t{1} << 20;
// The console error for a script message over kMaxScriptMessage.
std::string script_message_too_large();

// A JavaScript string literal (double quotes) holding `text`; invalid UTF-8 is replaced.
std::string js_string_literal(std::string_view text);

// JSON text that is also safe to paste into a script (U+2028/U+2029 escaped).
std::string json_for_script(const Json& value);

// The script that hands a reply to the page's callback runner. Throws when the
// reply cannot be written.
std::string reply_script(std::uint32_t id, const Payload& value);

// The script that reports an unreadable script message in the page console.
std::string console_error_script(std::string_view message);

// --- Command groups ----------------------------------------------------------

struct Invocation {
    std::string command;  // the command name inside its group
    Payload payload;
    HeaderList headers;
    std::vector<PermissionEntry> entries;
    Caller caller;
    Responder respond;
};

// Data waiting, per web view, until its page collects it with the channel-fetch command.
class ChannelDataQueue {
public:
    std::uint32_t push(const std::string& webview, Payload data);
    void put(const std::string& webview, std::uint32_t id, Payload data);
    std::optional<Payload> take(const std::string& webview, std::uint32_t id);
    void forget_webview(const std::string& webview);

private:
    std::unique_ptr<std::mutex> mutex_ = std::make_unique<std::mutex>();
    std::uint32_t next_id_ = 1;
    std::map<std::string, std::map<std::uint32_t, Payload>> data_;
};

// The channel command group: only the channel-fetch command.
class ChannelGroup : public CommandGroup {
public:
    explicit ChannelGroup(std::shared_ptr<ChannelDataQueue> queue) : queue_(std::move(queue)) {}
    std::string_view name() const override { return kChannelGroup; }
    bool invoke(Invocation& inv) override;

private:
    std::shared_ptr<ChannelDataQueue> queue_;
};

// --- Dispatch ----------------------------------------------------------------

class Channel {
public:
    // `app_scheme` and `app_host` name the application origin; pages from there are local.
    // Command groups are looked up in `groups`, which must outlive the channel.
    Channel(std::string invoke_key, std::string app_scheme, std::string app_host,
            std::shared_ptr<const PermissionChecker> checker, const CommandRegistry& groups);

    // Checks and runs one page command. A wrong invoke key is dropped unanswered.
    void dispatch(PageRequest request, const Caller& caller, Responder respond);

    // What can be decided about a request on the "ipc" scheme before its body is read
    // (method, web view, headers, invoke key, declared length): the answer that ends it,
    // or nothing when the body should be read and the request handled.
    std::optional<HttpResponse> screen_scheme_request(const IpcRequest& request,
                                                      const std::optional<Caller>& caller) const;

    // A request on the "ipc" scheme. `caller` is unset when the web view is gone.
    // `answer` runs exactly once, possibly later; a wrong key gets wrong_key_answer().
    void handle_scheme_request(const IpcRequest& request, const std::optional<Caller>& caller,
                               std::function<void(HttpResponse)> answer);
    // The two halves of handle_scheme_request() after screening: reading the body
    // (read_scheme_request(), safe on any thread), then on the main thread the answer
    // for an unreadable request or the dispatch.
    void answer_scheme_read(std::variant<PageRequest, std::string> read, const Caller& caller,
                            std::function<void(HttpResponse)> answer);

    // A script message posted by a page; `evaluate` runs a script in that page.
    // The same as read_script_message() followed by answer_script_message().
    void handle_script_message(std::string_view text, std::string frame_url, const Caller& caller,
                               std::function<void(std::string)> evaluate);

    // The reading half, safe on any thread: the size, then the invoke key, found
    // without parsing the text, then the JSON. Nothing when the message is dropped
    // (a wrong key, reported on standard error); else the request or the reader's message.
    std::optional<std::variant<PageRequest, std::string>> read_script_message(std::string_view text,
                                                                              std::string frame_url) const;
    // The answering half, on the main thread: a console error for an unreadable
    // message, else the dispatch with replies by script.
    void answer_script_message(std::variant<PageRequest, std::string> read, const Caller& caller,
                               std::function<void(std::string)> evaluate);

    bool is_local_origin(std::string_view url) const;

    // Where what is left of a large request's payload goes once it is dispatched
    // (to be freed off the main thread); unset, it is freed where it is.
    void set_payload_disposer(std::function<void(Payload)> dispose) { dispose_ = std::move(dispose); }

private:
    void dispatch_request(PageRequest& request, const Caller& caller, const Responder& respond);

    std::function<void(Payload)> dispose_;
    std::string invoke_key_;
    std::string app_scheme_;
    std::string app_host_;
    std::shared_ptr<const PermissionChecker> checker_;
    const CommandRegistry& groups_;
};

// Splits "plugin:<group>|<command>[|...]" into group and command.
std::optional<std::pair<std::string, std::string>> split_group_command(std::string_view cmd);

}  // namespace orvane
