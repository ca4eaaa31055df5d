/*
 * Carries page commands from two transports, scheme requests and script messages, into one
 * dispatch path and their replies back out. On both, size and invoke key are looked at before the
 * full read, which yields either a PageRequest or an error text for the answering half.
 * dispatch_request then compares the key, asks the permission checker, finds the command group and
 * gives it an Invocation whose respond leads back to the transport. ChannelDataQueue keeps
 * payloads under a mutex until ChannelGroup hands them to the page that fetches them.
 */
#include "shell/channel/channel.h"

#include <cstdio>
#include <exception>

#include "shell/channel/channel_detail.h"

namespace orvane {

using channel_detail::add_cors;
using channel_detail::content_length;
using channel_detail::lower;
using channel_detail::parse_url;
using channel_detail::read_scheme_headers;

namespace {

// Writes to standard error only; what the page gets is up to the calling code, which sends
// wrong_key_answer() for a screened scheme request and nothing for a script message.
void report_wrong_key() {
    std::fputs("orvane: a page command arrived with a wrong invoke key and was dropped\n", stderr);
}

}  // namespace

std::optional<std::pair<std::string, std::string>> split_group_command(std::string_view cmd) {
    constexpr std::string_view prefix = "plugin:";
    if (cmd.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view rest = cmd.substr(prefix.size());
    auto bar = rest.find('|');
    // "plugin:fs|read|x" gives "fs" and "read". Without a bar, find returns npos, the whole rest
    // is the group and the command stays empty.
    std::string group(rest.substr(0, bar));
    std::string command;
    if (bar != std::string_view::npos) {
        std::string_view after = rest.substr(bar + 1);
        command = std::string(after.substr(0, after.find('|')));
    }
    return std::make_pair(std::move(group), std::move(command));
}

// --- Channel data ------------------------------------------------------------

std::uint32_t ChannelDataQueue::push(const std::string& webview, Payload data) {
    std::lock_guard lock(*mutex_);
    auto& slots = data_[webview];
    // The counter is shared by all web views, but put() can store under an id of its caller's
    // choosing, so ids already taken in this web view are skipped rather than overwritten.
    std::uint32_t id = next_id_++;
    while (slots.count(id)) id = next_id_++;
    slots[id] = std::move(data);
    return id;
}

void ChannelDataQueue::put(const std::string& webview, std::uint32_t id, Payload data) {
    std::lock_guard lock(*mutex_);
    // An entry already waiting under the same id is replaced.
    data_[webview][id] = std::move(data);
}

std::optional<Payload> ChannelDataQueue::take(const std::string& webview, std::uint32_t id) {
    std::lock_guard lock(*mutex_);
    auto slots = data_.find(webview);
    if (slots == data_.end()) return std::nullopt;
    auto it = slots->second.find(id);
    if (it == slots->second.end()) return std::nullopt;
    // Data is handed out once: it is moved out and its slot erased, so a second take() with the
    // same id finds nothing. Dropping the emptied inner map keeps idle web views out of data_.
    Payload data = std::move(it->second);
    slots->second.erase(it);
    if (slots->second.empty()) data_.erase(slots);
    return data;
}

void ChannelDataQueue::forget_webview(const std::string& webview) {
    std::lock_guard lock(*mutex_);
    data_.erase(webview);
}

bool ChannelGroup::invoke(Invocation& inv) {
    // False means "not my command" and makes dispatch_request send the "not found" reply. The
    // error paths below return true because they have already replied.
    if (inv.command != "fetch") return false;
    auto header = find_header(inv.headers, kChannelIdHeader);
    std::optional<std::uint32_t> id;
    if (header && is_visible_text(*header)) id = parse_u32(*header);
    if (!id) {
        inv.respond(Reply::Error("missing channel id header"));
        return true;
    }
    // The label comes from the caller and not from the request, so a page reaches only data queued
    // for its own web view.
    auto data = queue_->take(inv.caller.webview_label, *id);
    if (!data) {
        inv.respond(Reply::Error("data not found"));
        return true;
    }
    inv.respond(Reply::Ok(std::move(*data)));
    return true;
}

// --- Dispatch ----------------------------------------------------------------

Channel::Channel(std::string invoke_key, std::string app_scheme, std::string app_host,
                 std::shared_ptr<const PermissionChecker> checker, const CommandRegistry& groups)
    : invoke_key_(std::move(invoke_key)),
      app_scheme_(lower(app_scheme)),
      app_host_(lower(app_host)),
      checker_(std::move(checker)),
      groups_(groups) {}

bool Channel::is_local_origin(std::string_view url) const {
    auto parsed = parse_url(url);
    // Scheme and host must both match; a URL that parse_url cannot read counts as remote.
    return parsed && parsed->scheme == app_scheme_ && parsed->host == app_host_;
}

void Channel::dispatch(PageRequest request, const Caller& caller, Responder respond) {
    dispatch_request(request, caller, respond);
    // This also runs after a refused command, when the payload is still whole. For a small
    // request, or with no disposer set, the payload is freed when the request goes out of scope.
    if (request.large && dispose_) dispose_(std::move(request.payload));
}

// Leaves in `request.payload` whatever the command group did not take.
void Channel::dispatch_request(PageRequest& request, const Caller& caller, const Responder& respond) {
    PageOrigin origin =
        is_local_origin(request.origin_url) ? PageOrigin::Local() : PageOrigin::Remote(request.origin_url);

    // The key is compared before the permission check and before any reply, so a mismatch ends
    // here without calling respond.
    if (!keys_equal(invoke_key_, request.invoke_key)) {
        report_wrong_key();
        return;
    }

    AccessDecision decision = checker_->check(request.cmd, origin, caller.window_label, caller.webview_label);

    auto group_command = split_group_command(request.cmd);
    if (!group_command) {
        // Both outcomes are errors; the check only picks the text. A local page sees "not allowed"
        // only if the checker has own permissions, while a remote page without permission always
        // sees it.
        if ((!origin.local || checker_->own_permissions()) && !decision.allowed) {
            respond(Reply::Error("Command " + request.cmd + " not allowed by ACL"));
            return;
        }
        // The program defines no commands of its own.
        respond(Reply::Error("Command " + request.cmd + " not found"));
        return;
    }

    auto& [group_name, command] = *group_command;
    // kChannelFetchCommand goes through even when the checker did not allow it; every other group
    // command needs an allowed decision.
    if (request.cmd != kChannelFetchCommand && !decision.allowed) {
        respond(Reply::Error("Command " + request.cmd + " not allowed by ACL"));
        return;
    }

    CommandGroup* group = groups_.find(group_name);
    if (!group) {
        respond(Reply::Error("plugin " + group_name + " not found"));
        return;
    }

    // command is copied because the "not found" text below still needs it, while payload, headers
    // and permission entries are moved.
    Invocation inv{command, std::move(request.payload), std::move(request.headers), std::move(decision.entries), caller,
                   respond};
    bool handled = false;
    try {
        handled = group->invoke(inv);
    } catch (const std::exception& e) {
        // The payload goes back on this path as well as the normal one, since dispatch() passes
        // request.payload to the disposer after this function returns.
        request.payload = std::move(inv.payload);
        respond(Reply::Error(e.what()));
        return;
    }
    request.payload = std::move(inv.payload);
    if (!handled) respond(Reply::Error("Command " + command + " not found"));
}

std::optional<HttpResponse> Channel::screen_scheme_request(const IpcRequest& request,
                                                           const std::optional<Caller>& caller) const {
    // Browsers send a preflight without the custom headers' values, so it has to be answered
    // before the key check. The content type and headers set by scheme_text are cleared first.
    if (request.method == "OPTIONS") {
        HttpResponse response = scheme_text(200, "");
        response.content_type.clear();
        response.headers.clear();
        set_header(response.headers, "Access-Control-Allow-Headers", "*");
        add_cors(response);
        return response;
    }
    if (request.method != "POST") return scheme_text(405, "only POST and OPTIONS are allowed");
    if (!caller) return scheme_text(500, "failed to acquire webview reference");
    std::string content_type;
    auto read = read_scheme_headers(request, content_type);
    if (auto* failure = std::get_if<std::string>(&read)) return scheme_text(500, *failure);
    if (!keys_equal(invoke_key_, std::get<PageRequest>(read).invoke_key)) {
        report_wrong_key();
        return wrong_key_answer();
    }
    // The declared length allows a refusal before the body is read; the real size is tested too
    // because the header may be absent or too small. Exactly 16,777,216 bytes still pass.
    if (auto length = content_length(request.headers); length && *length > kMaxCommandBody) return body_too_large();
    if (request.body.size() > kMaxCommandBody) return body_too_large();
    return std::nullopt;
}

void Channel::handle_scheme_request(const IpcRequest& request, const std::optional<Caller>& caller,
                                    std::function<void(HttpResponse)> answer) {
    if (auto early = screen_scheme_request(request, caller)) {
        answer(std::move(*early));
        return;
    }
    // caller has a value here, since screening answers every request that lacks one.
    answer_scheme_read(read_scheme_request(request), *caller, std::move(answer));
}

void Channel::answer_scheme_read(std::variant<PageRequest, std::string> read, const Caller& caller,
                                 std::function<void(HttpResponse)> answer) {
    if (auto* failure = std::get_if<std::string>(&read)) {
        answer(scheme_text(500, *failure));
        return;
    }
    // Exactly one answer per request, whatever a command group does.
    auto once = std::make_shared<std::function<void(HttpResponse)>>(std::move(answer));
    dispatch(std::move(std::get<PageRequest>(read)), caller, [once](Reply reply) {
        if (!*once) return;
        auto fn = std::move(*once);
        *once = nullptr;
        fn(scheme_reply(reply));
    });
}

std::optional<std::variant<PageRequest, std::string>> Channel::read_script_message(std::string_view text,
                                                                                   std::string frame_url) const {
    if (text.size() > kMaxScriptMessage) return script_message_too_large();
    // The key first: a message without the right one is never parsed.
    const std::string member(kInvokeKeyMember);
    const channel_detail::MemberScan key = channel_detail::scan_top_level_member(text, member);
    if (key.outcome == channel_detail::MemberScan::Missing || key.outcome == channel_detail::MemberScan::NotText)
        return "script message member \"" + member + "\" must be a text";
    // A scan with any other outcome goes on to the full reader, and dispatch_request compares the
    // key of the parsed request again.
    if (key.outcome == channel_detail::MemberScan::Found && !keys_equal(invoke_key_, key.text)) {
        report_wrong_key();
        return std::nullopt;
    }
    // The qualification picks the free function; the bare name would call this member again
    // without end.
    return orvane::read_script_message(text, std::move(frame_url));
}

void Channel::answer_script_message(std::variant<PageRequest, std::string> read, const Caller& caller,
                                    std::function<void(std::string)> evaluate) {
    if (auto* failure = std::get_if<std::string>(&read)) {
        evaluate(console_error_script(*failure));
        return;
    }
    PageRequest& request = std::get<PageRequest>(read);
    // Both ids are copied out before the request is moved into dispatch(), because the reply may
    // come later. With callback 7 and error 8, a successful reply runs 7 and a failed one 8.
    std::uint32_t callback = request.callback;
    std::uint32_t error = request.error;
    dispatch(std::move(request), caller, [evaluate, callback, error](Reply reply) {
        std::string script;
        try {
            script = reply_script(reply.ok ? callback : error, reply.value);
        } catch (const std::exception& e) {
            // A reply that cannot be written as a script still reaches the page, as a failure
            // carrying the exception's text.
            script = reply_script(error, Json(std::string(e.what())));
        }
        evaluate(std::move(script));
    });
}

void Channel::handle_script_message(std::string_view text, std::string frame_url, const Caller& caller,
                                    std::function<void(std::string)> evaluate) {
    auto read = read_script_message(text, std::move(frame_url));
    // An empty result means a wrong key: nothing is evaluated, so the page sees no reaction.
    if (read) answer_script_message(std::move(*read), caller, std::move(evaluate));
}

}  // namespace orvane
