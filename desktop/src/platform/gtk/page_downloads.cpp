// Link downloads of the application's pages: the download page script hands each
// file to the shell in messages ("asset", or "begin", "chunk"... "end" / "abort"),
// and the shell writes the file itself.
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gtk/download_support.h"
#include "shell/downloads/download_script.h"

namespace orvane::gtk {
namespace {

// One file being written: opened at "begin", named at "end".
struct Transfer {
    WebKitWebView* view;  // weak
    std::string name;     // cleaned suggested name, for reports
    std::int64_t expected = -1;
    DownloadFile file;
};
std::map<std::uint32_t, std::unique_ptr<Transfer>> transfers;
std::uint32_t next_transfer_id = 1;

std::string js_string_property(JSCValue* object, const char* name) {
    JSCValue* value = jsc_value_object_get_property(object, name);
    std::string text;
    if (value && jsc_value_is_string(value)) {
        gchar* s = jsc_value_to_string(value);
        text = s ? s : "";
        g_free(s);
    }
    if (value) g_object_unref(value);
    return text;
}

std::optional<double> js_number_property(JSCValue* object, const char* name) {
    JSCValue* value = jsc_value_object_get_property(object, name);
    std::optional<double> number;
    if (value && jsc_value_is_number(value)) number = jsc_value_to_double(value);
    if (value) g_object_unref(value);
    return number;
}

void reply_error(WebKitScriptMessageReply* reply, const std::string& message) {
    webkit_script_message_reply_return_error_message(reply, message.c_str());
}

void reply_value(WebKitScriptMessageReply* reply, JSCValue* value) {
    webkit_script_message_reply_return_value(reply, value);
    g_object_unref(value);
}

bool is_app_page(const std::string& url, const std::string& app_origin) {
    return url.size() > app_origin.size() && url.starts_with(app_origin) && url[app_origin.size()] == '/';
}

void refuse(WebKitScriptMessageReply* reply, const char* why) {
    std::fprintf(stderr, "orvane-pdf: a download request was refused: %s\n", why);
    std::fflush(stderr);
    reply_error(reply, "refused");
}

struct ViewDownloads {
    WebKitWebView* view;  // weak
    DownloadSetup setup;
};

// Drops the files that pages of `view` were still sending (the unnamed files go with
// them); with `report`, each is reported as failed.
void forget_transfers_of(WebKitWebView* view, bool report) {
    for (auto it = transfers.begin(); it != transfers.end();) {
        if (it->second->view != view) {
            ++it;
            continue;
        }
        if (report) report_failure(view, it->second->name, "the page was left before the file was complete");
        it = transfers.erase(it);
    }
}

// Like every page command: the launch's key, from a top-level page of the
// application (the script is injected nowhere else; the view must show one too).
// Answers a refused message itself.
bool accept_message(const ViewDownloads& self, JSCValue* message, WebKitScriptMessageReply* reply) {
    if (!self.view || !jsc_value_is_object(message)) {
        reply_error(reply, "refused");
        return false;
    }
    if (js_string_property(message, "key") != self.setup.invoke_key) {
        refuse(reply, "wrong invoke key");
        return false;
    }
    const char* view_uri = webkit_web_view_get_uri(self.view);
    if (!is_app_page(js_string_property(message, "page"), self.setup.app_origin) ||
        !is_app_page(view_uri ? view_uri : "", self.setup.app_origin)) {
        refuse(reply, "not from a page of the application");
        return false;
    }
    return true;
}

// "asset": a file of the application, saved in one step.
void save_asset(const ViewDownloads& self, JSCValue* message, WebKitScriptMessageReply* reply) {
    const std::string url = js_string_property(message, "url");
    std::string name = js_string_property(message, "name");
    if (name.empty()) name = url.substr(url.find_last_of('/') + 1);
    std::optional<std::vector<std::uint8_t>> bytes;
    if (is_app_page(url, self.setup.app_origin) && self.setup.read_app_file) bytes = self.setup.read_app_file(url);
    std::string result;
    if (!bytes) {
        result = "the application has no such file";
        report_failure(self.view, safe_download_name(name), result);
        reply_error(reply, result);
    } else if (save_bytes(self.view, name, *bytes, result)) {
        reply_value(reply, jsc_value_new_string(jsc_value_get_context(message), result.c_str()));
    } else {
        reply_error(reply, result);
    }
}

// "begin": opens the unnamed file and answers with the transfer's id.
void begin_transfer(WebKitWebView* view, JSCValue* message, WebKitScriptMessageReply* reply) {
    const std::string name = safe_download_name(js_string_property(message, "name"));
    std::string error;
    std::optional<DownloadFile> file = DownloadFile::open(targets().folder(), error);
    if (!file) {
        report_failure(view, name, error);
        reply_error(reply, error);
        return;
    }
    const std::uint32_t id = next_transfer_id++;
    const double size = js_number_property(message, "size").value_or(-1);
    transfers.emplace(id, std::make_unique<Transfer>(Transfer{view, name, static_cast<std::int64_t>(size),
                                                              std::move(*file)}));
    JSCContext* js = jsc_value_get_context(message);
    JSCValue* answer = jsc_value_new_object(js, nullptr, nullptr);
    JSCValue* id_value = jsc_value_new_number(js, id);
    jsc_value_object_set_property(answer, "id", id_value);
    g_object_unref(id_value);
    reply_value(reply, answer);
}

// "chunk": appends bytes that come as a base64 data URL (the web view hands array
// buffers over as empty objects). The reason when they cannot be written.
std::optional<std::string> write_chunk(Transfer& transfer, const std::string& data) {
    const auto comma = data.find(',');
    if (!data.starts_with("data:") || comma == std::string::npos ||
        data.substr(0, comma).find(";base64") == std::string::npos)
        return "the page sent no bytes";
    gsize size = 0;
    guchar* bytes = g_base64_decode(data.c_str() + comma + 1, &size);
    std::optional<std::string> error = transfer.file.write({bytes, size});
    g_free(bytes);
    return error;
}

// "end": checks the announced size, then names the file.
std::optional<std::string> finish_transfer(Transfer& transfer, std::string& saved) {
    if (transfer.expected >= 0 && static_cast<std::uint64_t>(transfer.expected) != transfer.file.size())
        return "the page sent " + std::to_string(transfer.file.size()) + " of " + std::to_string(transfer.expected) +
               " bytes";
    return name_file(transfer.file, transfer.name, saved);
}

// "chunk", "end" and "abort" on a transfer that this view began. Any failure ends
// the transfer, discards its unnamed file and is reported.
void continue_transfer(WebKitWebView* view, const std::string& op, JSCValue* message,
                       WebKitScriptMessageReply* reply) {
    const double id_number = js_number_property(message, "id").value_or(0);
    auto found = transfers.find(static_cast<std::uint32_t>(id_number));
    if (found == transfers.end() || found->second->view != view) {
        reply_error(reply, "no such download");
        return;
    }
    JSCContext* js = jsc_value_get_context(message);
    Transfer& transfer = *found->second;
    std::optional<std::string> error;
    if (op == "chunk") {
        error = write_chunk(transfer, js_string_property(message, "data"));
        if (!error) {
            reply_value(reply, jsc_value_new_boolean(js, TRUE));
            return;
        }
    } else if (op == "end") {
        std::string saved;
        error = finish_transfer(transfer, saved);
        if (!error) {
            transfers.erase(found);
            reply_value(reply, jsc_value_new_string(js, saved.c_str()));
            return;
        }
    } else if (op == "abort") {
        const std::string reason = js_string_property(message, "reason");
        error = reason.empty() ? "the page could not read the file" : "the page could not read the file: " + reason;
    } else {
        error = "unknown request";
    }
    const std::string name = transfer.name;
    transfers.erase(found);  // discards the unnamed file
    report_failure(view, name, *error);
    reply_error(reply, *error);
}

gboolean on_page_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                         gpointer data) {
    const auto& self = *static_cast<ViewDownloads*>(data);
    if (!accept_message(self, message, reply)) return TRUE;
    const std::string op = js_string_property(message, "op");
    if (op == "asset")
        save_asset(self, message, reply);
    else if (op == "begin")
        begin_transfer(self.view, message, reply);
    else
        continue_transfer(self.view, op, message, reply);
    return TRUE;
}

}  // namespace

void attach_page_downloads(WebKitWebView* view, const DownloadSetup& setup) {
    auto* self = new ViewDownloads{view, setup};
    g_object_add_weak_pointer(G_OBJECT(view), reinterpret_cast<gpointer*>(&self->view));
    g_signal_connect(view, "destroy", G_CALLBACK(+[](GtkWidget* widget, gpointer) {
        forget_transfers_of(WEBKIT_WEB_VIEW(widget), false);
    }), nullptr);
    // A new document replaced the one whose script was sending.
    g_signal_connect(view, "load-changed", G_CALLBACK(+[](WebKitWebView* v, WebKitLoadEvent event, gpointer) {
        if (event == WEBKIT_LOAD_COMMITTED) forget_transfers_of(v, true);
    }), nullptr);

    WebKitUserContentManager* ucm = webkit_web_view_get_user_content_manager(view);
    const std::string handler(kDownloadMessageHandler);
    g_signal_connect_data(ucm, ("script-message-with-reply-received::" + handler).c_str(),
                          G_CALLBACK(on_page_message), self,
                          [](gpointer p, GClosure*) {
                              auto* s = static_cast<ViewDownloads*>(p);
                              if (s->view)
                                  g_object_remove_weak_pointer(G_OBJECT(s->view), reinterpret_cast<gpointer*>(&s->view));
                              delete s;
                          },
                          GConnectFlags(0));
    webkit_user_content_manager_register_script_message_handler_with_reply(ucm, handler.c_str(), nullptr);
    const std::string source = render_download_page_script(setup.invoke_key, setup.app_origin);
    WebKitUserScript* script =
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(ucm, script);
    webkit_user_script_unref(script);
}

}  // namespace orvane::gtk
