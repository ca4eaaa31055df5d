#include "shell/channel/page_commands.h"

#include <thread>

#include "shell/assets/asset_scheme.h"

namespace orvane {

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
    std::shared_ptr<MainThreadPoster> poster = app.main_poster();
    const std::thread::id main_thread = std::this_thread::get_id();

    // The handlers own the channel: it lives as long as they can be called.
    app.platform().register_scheme(
        {std::string(kIpcScheme),
         [channel, poster, main_thread](std::shared_ptr<platform::SchemeRequest> request) {
             IpcRequest ipc{request->method(), request->url(), request->headers(), {}};
             std::optional<Caller> caller;
             if (!request->abandoned()) caller = Caller{request->webview_label(), request->webview_label()};
             // A group may answer from another thread; the web view is answered on the main one.
             auto answer = [request, poster, main_thread](HttpResponse response) {
                 if (std::this_thread::get_id() == main_thread) {
                     if (!request->abandoned()) request->respond(std::move(response));
                     return;
                 }
                 poster->post([request, response = std::move(response)]() mutable {
                     if (!request->abandoned()) request->respond(std::move(response));
                 });
             };
             // Method, headers and key are checked before a byte of the body is read.
             if (auto early = channel->screen_scheme_request(ipc, caller)) {
                 answer(std::move(*early));
                 return;
             }
             request->read_body(kMaxCommandBody, [channel, ipc = std::move(ipc), caller,
                                                   answer](platform::BodyRead body) mutable {
                 switch (body.outcome) {
                     case platform::BodyRead::Outcome::TooLarge:
                         answer(body_too_large());
                         return;
                     case platform::BodyRead::Outcome::Failed:
                         answer(scheme_text(500, "the request body could not be read: " + body.error));
                         return;
                     case platform::BodyRead::Outcome::Complete:
                         break;
                 }
                 ipc.body = std::move(body.bytes);
                 channel->handle_scheme_request(ipc, caller, answer);
             });
         },
         /*secure=*/true, /*cors_enabled=*/true});

    app.add_script_message_handler(std::string(kIpcHandlerName), [channel, host, poster, main_thread](
                                                                     const std::string& json,
                                                                     const std::string& /*view_url*/,
                                                                     const std::string& webview_label) {
        // The origin is the posting frame's, never the view's: a frame inside an
        // application page is not that page.
        std::optional<PostedMessage> posted = read_posted_message(json);
        if (!posted) return;
        channel->handle_script_message(posted->text, posted->frame_url, Caller{webview_label, webview_label},
                                       [host, poster, main_thread, webview_label](std::string script) {
                                           if (std::this_thread::get_id() == main_thread) {
                                               host->evaluate_script(webview_label, script);
                                               return;
                                           }
                                           poster->post([host, webview_label, script = std::move(script)] {
                                               host->evaluate_script(webview_label, script);
                                           });
                                       });
    });
    return channel;
}

}  // namespace orvane
