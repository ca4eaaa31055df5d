#include "platform/gtk/navigation_policy.h"

#include <cstdio>
#include <string_view>

#include "platform/gtk/downloads.h"
#include "shell/app/navigation.h"

namespace orvane::gtk {
namespace {

void open_outside(WebKitWebView* view, const char* uri) {
    GError* error = nullptr;
    GdkAppLaunchContext* launch = nullptr;
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(view));
    if (display) launch = gdk_display_get_app_launch_context(display);
    if (!g_app_info_launch_default_for_uri(uri, launch ? G_APP_LAUNCH_CONTEXT(launch) : nullptr, &error)) {
        std::fprintf(stderr, "orvane-pdf: cannot open %s: %s\n", uri, error ? error->message : "unknown error");
        g_clear_error(&error);
    }
    if (launch) g_object_unref(launch);
}

// What the policy of one web view keeps: the application origin, and whether the
// user's latest press (a mouse button or a key) has already opened something outside.
// Inside one press every link a script clicks carries the user gesture, so the gesture
// itself is counted: one press opens at most one program.
struct Policy {
    std::string app_origin;
    bool press_unused = false;
};

gboolean on_press(GtkWidget*, GdkEvent*, gpointer data) {
    static_cast<Policy*>(data)->press_unused = true;
    return FALSE;  // the web view handles the press as usual
}

gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
    auto* policy = static_cast<Policy*>(data);
    const std::string* app_origin = &policy->app_origin;
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        // What the view cannot show is saved; everything else keeps the view's own
        // decision, which also turns link downloads and attachments into downloads.
        auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
        if (webkit_response_policy_decision_is_mime_type_supported(response)) return FALSE;
        // A file of the application is taken from the asset table and saved like the
        // page's own downloads: the web view cannot download from the URL scheme.
        WebKitURIRequest* request = webkit_response_policy_decision_get_request(response);
        const char* response_uri = request ? webkit_uri_request_get_uri(request) : nullptr;
        if (response_uri && std::string_view(response_uri).starts_with(*app_origin + "/")) {
            webkit_policy_decision_ignore(decision);
            save_app_file(view, response_uri);
            return TRUE;
        }
        webkit_policy_decision_download(decision);
        return TRUE;
    }
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    // Only what the user started may open another program: a scripted click on a
    // link is a link click too, but carries no user gesture.
    const bool user_initiated = webkit_navigation_action_is_user_gesture(action);
    switch (judge_navigation(uri ? uri : "", *app_origin, user_initiated)) {
    case NavigationVerdict::Show:
        return FALSE;  // the web view's own decision: show, or download when the link asks for it
    case NavigationVerdict::OpenOutside:
        webkit_policy_decision_ignore(decision);
        if (policy->press_unused) {
            policy->press_unused = false;
            open_outside(view, uri);
        }
        return TRUE;
    case NavigationVerdict::Refuse:
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

void attach_navigation_policy(WebKitWebView* view, const std::string& app_origin) {
    auto* policy = new Policy{app_origin};
    g_signal_connect(view, "button-press-event", G_CALLBACK(on_press), policy);
    g_signal_connect(view, "key-press-event", G_CALLBACK(on_press), policy);
    g_signal_connect_data(view, "decide-policy", G_CALLBACK(on_decide_policy), policy,
                          [](gpointer p, GClosure*) { delete static_cast<Policy*>(p); }, GConnectFlags(0));
}

}  // namespace orvane::gtk
