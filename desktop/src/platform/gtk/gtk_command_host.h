#pragma once
// The GTK 3 + WebKitGTK answers to the built-in command groups' questions.
#include <memory>

#include "shell/channel/groups/command_host.h"

namespace orvane::platform {

// Every web view carries its label under this key (and its window has the same label).
inline constexpr const char* kWebviewLabelKey = "orvane-webview-label";
// The window's web view, stored on the window (the view may sit below a menu bar).
inline constexpr const char* kWindowWebviewKey = "orvane-window-webview";

std::shared_ptr<CommandHost> create_gtk_command_host();

}  // namespace orvane::platform
