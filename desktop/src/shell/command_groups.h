#pragma once
// The built-in command groups that pages reach through the page-command
// channel: path, event, window, webview, app, resources, image and menu.
// Platform work goes through CommandHost, which the platform backend provides.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "shell/channel.h"

namespace orvane {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct MonitorInfo {
    std::string name;
    Rect area;       // physical pixels
    Rect work_area;  // the part not taken by panels
    double scale = 1.0;
};

struct WindowState {
    std::string title;
    Rect inner;  // client area, physical pixels
    Rect outer;  // with the frame
    double scale = 1.0;
    bool fullscreen = false, minimized = false, maximized = false, focused = false;
    bool decorated = true, resizable = true, maximizable = true, minimizable = true, closable = true;
    bool visible = true, enabled = true, always_on_top = false;
    bool dark = false;
};

struct WebviewState {
    std::string label;
    std::string window_label;
    Rect bounds;  // relative to the window's client area, physical pixels
};

// Named base directories a page may ask the path group for.
enum class BaseDirectory {
    Home, Desktop, Document, Download, Audio, Picture, Public, Template, Video,
    Config, Data, Cache, State, Runtime, Temp,
};

struct DecodedImage {
    Bytes rgba;
    int width = 0, height = 0;
};

// What the command groups need from the platform. Called on the main thread.
class CommandHost {
public:
    virtual ~CommandHost() = default;
    virtual std::vector<std::string> window_labels() = 0;
    virtual std::optional<WindowState> window_state(const std::string& label) = 0;
    virtual bool toggle_maximize(const std::string& label) = 0;
    virtual std::vector<MonitorInfo> monitors() = 0;
    virtual std::optional<MonitorInfo> primary_monitor() = 0;
    virtual std::optional<MonitorInfo> window_monitor(const std::string& label) = 0;
    virtual std::optional<std::pair<int, int>> cursor_position() = 0;
    virtual std::vector<WebviewState> webviews() = 0;
    virtual void toggle_devtools(const std::string& webview_label) = 0;
    virtual void evaluate_script(const std::string& webview_label, const std::string& script) = 0;
    virtual std::optional<std::string> directory(BaseDirectory which) = 0;
    virtual std::optional<DecodedImage> decode_image(const Bytes& encoded) = 0;
};

struct AppInfo {
    std::string name;
    std::string version;
    std::string identifier;
    std::string shell_version;
};

// Objects that page commands create (images) and close (resources), by id.
class ResourceTable {
public:
    std::uint32_t add(std::shared_ptr<void> resource);
    std::shared_ptr<void> get(std::uint32_t id) const;
    bool close(std::uint32_t id);

private:
    mutable std::mutex mutex_;
    std::uint32_t next_id_ = 1;
    std::map<std::uint32_t, std::shared_ptr<void>> resources_;
};

// Lexical path operations (no file system access).
std::string path_normalize(std::string_view path);
std::string path_join(const std::vector<std::string>& parts);
std::string path_dirname(std::string_view path);
std::string path_basename(std::string_view path, std::string_view strip_ext = {});
std::string path_extname(std::string_view path);

// Registers path, event, window, webview, app, resources, image and menu, in that order.
void register_builtin_command_groups(Channel& channel, std::shared_ptr<CommandHost> host, AppInfo app);

// Registers the process arguments, the (empty) file-access scopes and the channel-data queue.
void register_shell_state(Channel& channel, std::vector<std::string> arguments);

// Registers the channel group; needs the channel-data queue registered first.
void register_channel_group(Channel& channel);

}  // namespace orvane
