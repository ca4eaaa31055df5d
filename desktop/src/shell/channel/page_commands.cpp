#include "shell/channel/page_commands.h"

#include <cstdio>
#include <thread>

#include "shell/assets/asset_scheme.h"
#include "shell/channel/heavy_reads.h"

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
    // Large commands are read on the run time, a few at a time; what is left of their
    // payloads after the dispatch is freed there too. The run time is made on the main
    // thread by the first large command, before any of these calls can come from a worker.
    auto heavy = std::make_shared<HeavyReads>(
        [&app](std::function<void()> task) { app.runtime().spawn_blocking(std::move(task)); },
        [poster](std::function<void()> task) { return poster->post(std::move(task)); });
    channel->set_payload_disposer([&app](Payload payload) {
        app.runtime().spawn_blocking([payload = std::move(payload)] {});
    });

    // The handlers own the channel: it lives as long as they can be called.
    app.platform().register_scheme(
        {std::string(kIpcScheme),
         [channel, heavy, poster, main_thread](std::shared_ptr<platform::SchemeRequest> request) {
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
             request->read_body(kMaxCommandBody, [channel, heavy, ipc = std::move(ipc), caller,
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
                 if (ipc.body.size() <= kReadOffMainThreadAbove) {
                     channel->handle_scheme_request(ipc, caller, answer);
                     return;
                 }
                 // The headers were screened already; the body is parsed on a worker.
                 heavy->submit([channel, ipc = std::move(ipc), caller, answer]() -> std::function<void()> {
                     auto read = read_scheme_request(ipc);
                     if (auto* page = std::get_if<PageRequest>(&read)) page->large = true;
                     return [channel, read = std::move(read), caller, answer]() mutable {
                         channel->answer_scheme_read(std::move(read), *caller, answer);
                     };
                 });
             });
         },
         /*secure=*/true, /*cors_enabled=*/true});

    // Script messages come only from the glue's relay in its private world, with the
    // URL of the page that holds it. Large ones are read on the run time.
    app.add_glue_world_script(render_glue_world_relay_script(app_origin(), kMaxScriptMessage, app.builder().invoke_key));
    app.add_glue_message_handler(std::string(kIpcHandlerName), [channel, heavy, host, poster, main_thread](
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
        heavy->submit([channel, caller, evaluate, message = std::move(message)]() -> std::function<void()> {
            auto read = channel->read_script_message(message.text, message.page_url);
            if (!read) return {};
            if (auto* page = std::get_if<PageRequest>(&*read)) page->large = true;
            return [channel, caller, evaluate, read = std::move(*read)]() mutable {
                channel->answer_script_message(std::move(read), caller, evaluate);
            };
        });
    });
    return channel;
}

}  // namespace orvane
