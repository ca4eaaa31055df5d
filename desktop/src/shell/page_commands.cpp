/*
 * Connects page commands to one shared Channel through two routes, a URI scheme and a
 * script-message handler. A scheme request is copied into an IpcRequest and answered with an
 * HttpResponse. A posted message is parsed first and answered by evaluating a script in the view
 * that sent it. Both reply paths compare the current thread with the one that did the installing,
 * and post to the main thread when they differ.
 */
#include "shell/page_commands.h"

#include <thread>

#include "shell/asset_scheme.h"

namespace orvane {

// Accepts two shapes: a bare JSON string, which gives an empty frame URL, and an object whose
// "message" and "frame" are both strings. With exceptions turned off, malformed JSON parses to a
// discarded value that is neither string nor object, so it ends as nullopt too.
std::optional<PostedMessage> read_posted_message(const std::string& json) {
    const Json value = Json::parse(json, nullptr, false);
    if (value.is_string()) return PostedMessage{value.get<std::string>(), {}};
    if (!value.is_object()) return std::nullopt;
    auto message = value.find("message");
    auto frame = value.find("frame");
    if (message == value.end() || !message->is_string() || frame == value.end() || !frame->is_string())
        return std::nullopt;
    return PostedMessage{message->get<std::string>(), frame->get<std::string>()};
}

std::shared_ptr<Channel> install_page_command_channel(Application& app, std::shared_ptr<CommandHost> host) {
    auto channel = std::make_shared<Channel>(app.builder().invoke_key, kAppScheme, kAppHost, app.context().permissions,
                                             app.commands());
    platform::Platform* platform = &app.platform();
    // Must be taken on the main thread, because the replies below treat this id as the main one.
    const std::thread::id main_thread = std::this_thread::get_id();

    // The handlers own the channel: it lives as long as they can be called.
    platform->register_scheme({std::string(kIpcScheme),
                               [channel, platform, main_thread](std::shared_ptr<platform::SchemeRequest> request) {
                                   IpcRequest ipc{request->method(), request->url(), request->headers(), {}};
                                   // The body is read here, on the main thread.
                                   if (ipc.method == "POST") ipc.body = request->body();
                                   // Stays empty when the web view has already dropped the
                                   // request, so the channel gets no caller.
                                   std::optional<Caller> caller;
                                   if (!request->abandoned())
                                       caller = Caller{request->webview_label(), request->webview_label()};
                                   channel->handle_scheme_request(
                                       ipc, caller, [request, platform, main_thread](HttpResponse response) {
                                           // A group may answer from another thread; the web view is answered on the
                                           // main one.
                                           if (std::this_thread::get_id() == main_thread) {
                                               if (!request->abandoned()) request->respond(response);
                                               return;
                                           }
                                           // The request can be abandoned between this post and
                                           // its run, so the posted task checks again before it
                                           // responds.
                                           platform->post_to_main([request, response = std::move(response)] {
                                               if (!request->abandoned()) request->respond(response);
                                           });
                                       });
                               },
                               /*secure=*/true, /*cors_enabled=*/true});

    app.add_script_message_handler(std::string(kIpcHandlerName), [channel, host, platform, main_thread](
                                                                     const std::string& json,
                                                                     const std::string& /*view_url*/,
                                                                     const std::string& webview_label) {
        // The origin is the posting frame's, never the view's: a frame inside an
        // application page is not that page.
        std::optional<PostedMessage> posted = read_posted_message(json);
        if (!posted) return;
        // The frame URL and the view label travel separately: the first says which frame posted,
        // the second which view receives the reply script.
        channel->handle_script_message(posted->text, posted->frame_url, Caller{webview_label, webview_label},
                                       [host, platform, main_thread, webview_label](std::string script) {
                                           if (std::this_thread::get_id() == main_thread) {
                                               host->evaluate_script(webview_label, script);
                                               return;
                                           }
                                           platform->post_to_main([host, webview_label, script = std::move(script)] {
                                               host->evaluate_script(webview_label, script);
                                           });
                                       });
    });
    return channel;
}

}  // namespace orvane
