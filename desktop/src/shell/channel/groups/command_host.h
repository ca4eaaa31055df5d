#pragma once
// What the built-in command groups ask of the platform: window, monitor and web
// view queries, a few window actions, the user's directories and image decoding.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    Home,
    Desktop,
    Document,
    Download,
    Audio,
    Picture,
    Public,
    Template,
    Video,
    Config,
    Data,
    Cache,
    State,
    Runtime,
    Temp,
};

struct DecodedImage {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    bool too_large = false;  // over the pixel limit: not decoded, no pixels
};

// What the command groups need from the platform. Called on the main thread, but for
// decode_image().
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
    // The same, and `done` runs on the main thread once the page has run the script, or
    // once it cannot any more (the web view or its page is gone). Hosts that cannot tell
    // call it at once.
    virtual void evaluate_script_then(const std::string& webview_label, const std::string& script,
                                      std::function<void()> done) {
        evaluate_script(webview_label, script);
        done();
    }
    virtual std::optional<std::string> directory(BaseDirectory which) = 0;
    // Nothing when the bytes are no image; an image over `max_pixels` is refused
    // from its header, before its pixels are decoded (`too_large`). Unlike the
    // rest, called on worker threads.
    virtual std::optional<DecodedImage> decode_image(const std::vector<std::uint8_t>& encoded,
                                                     std::uint64_t max_pixels) = 0;
};

}  // namespace orvane
