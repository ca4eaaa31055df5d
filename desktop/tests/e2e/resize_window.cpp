// Test helper: resizes the top-level window with the given title, the way a user
// dragging its corner would. Exits 1 when no such window exists.
//   orvane-resize-window <title> <width> <height>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

#include "x11_window.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <window title> <width> <height>\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "bad size %s x %s\n", argv[2], argv[3]);
        return 2;
    }
    Display* d = nullptr;
    Window w = 0;
    if (const int status = orvane::testing::open_titled_window(argv[1], &d, &w)) return status;
    XResizeWindow(d, w, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}
