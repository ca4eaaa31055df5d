#include "shell/channel/page_commands.h"

#include <cstdio>
#include <thread>

#include "shell/assets/asset_scheme.h"

namespace orvane {

namespace {

// Runs reply scripts in the web view, from whichever thread a group answers on.
std::function<void(std::string)> script_runner(std::shared_ptr<CommandHost> host,
                                               std::shared_ptr<MainThreadPoster> poster, std::thread::id main_thread,
                                               std::string webview_label) {
    return [host, poster, main_thread, webview_label](std::string script) {
        if (std::this_thread::get_id() == main_thread) {
            host->evaluate_script(webview_label, script);
            return;
        }
        poster->post([host, webview_label, script = std::move(script)] { host->evaluate_script(webview_label, script); });
    };
}

}  // namespace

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

    // Script messages come only from the glue's relay in its private world, with the
    // URL of the page that holds it. Large ones are read on the run time.
    app.add_glue_world_script(render_glue_world_relay_script(app_origin(), kMaxScriptMessage, app.builder().invoke_key));
    app.add_glue_message_handler(std::string(kIpcHandlerName), [&app, channel, host, poster, main_thread](
                                                                   platform::GlueMessage message,
                                                                   const std::string& webview_label) {
        auto evaluate = script_runner(host, poster, main_thread, webview_label);
        const Caller caller{webview_label, webview_label};
        if (message.too_large) {
            std::fprintf(stderr, "orvane: a page command was refused: %s\n", script_message_too_large().c_str());
            evaluate(console_error_script(script_message_too_large()));
            return;
        }
        if (message.text.size() <= kReadOffMainThreadAbove) {
            channel->handle_script_message(message.text, std::move(message.page_url), caller, evaluate);
            return;
        }
        app.runtime().spawn_blocking([channel, poster, caller, evaluate, message = std::move(message)] {
            auto read = channel->read_script_message(message.text, message.page_url);
            if (!read) return;
            poster->post([channel, caller, evaluate, read = std::move(*read)]() mutable {
                channel->answer_script_message(std::move(read), caller, evaluate);
            });
        });
    });
    return channel;
}

}  // namespace orvane
