#include "shell/page_commands.h"

#include <thread>

#include "shell/asset_scheme.h"

namespace orvane {

std::shared_ptr<Channel> install_page_command_channel(Application& app, std::shared_ptr<CommandHost> host) {
    auto channel = std::make_shared<Channel>(app.builder().invoke_key, kAppScheme, kAppHost, app.context().permissions,
                                             app.commands());
    platform::Platform* platform = &app.platform();
    const std::thread::id main_thread = std::this_thread::get_id();

    // The handlers own the channel: it lives as long as they can be called.
    platform->register_scheme({std::string(kIpcScheme),
                               [channel, platform, main_thread](std::shared_ptr<platform::SchemeRequest> request) {
                                   IpcRequest ipc{request->method(), request->url(), request->headers(), {}};
                                   // The body is read here, on the main thread.
                                   if (ipc.method == "POST") ipc.body = request->body();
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
                                           platform->post_to_main([request, response = std::move(response)] {
                                               if (!request->abandoned()) request->respond(response);
                                           });
                                       });
                               },
                               /*secure=*/true, /*cors_enabled=*/true});

    app.add_script_message_handler(std::string(kIpcHandlerName), [channel, host, platform, main_thread](
                                                                     const std::string& json,
                                                                     const std::string& frame_url,
                                                                     const std::string& webview_label) {
        // The handler receives the posted value as JSON; only a text is a message.
        if (json.empty() || json.front() != '"') return;
        Json text = Json::parse(json, nullptr, false);
        if (!text.is_string()) return;
        channel->handle_script_message(text.get<std::string>(), frame_url, Caller{webview_label, webview_label},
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
