#pragma once
// Shared by the X11 test helpers: finds a top-level window by its title.
#include <X11/Xlib.h>

#include <cstdio>
#include <string>

namespace orvane::testing {

inline Window find_window_by_title(Display* d, Window w, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        const bool match = title == name;
        XFree(name);
        if (match) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < n && !found; ++i) found = find_window_by_title(d, children[i], title);
    if (children) XFree(children);
    return found;
}

/**
 * Opens the display and finds the top-level window titled `title`, reporting any
 * failure on standard error. Answers 0 with both set, else the helper's exit status:
 * 2 without a display, 1 without such a window (the display is closed again).
 */
inline int open_titled_window(const char* title, Display** display, Window* window) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "cannot open display\n");
        return 2;
    }
    const Window w = find_window_by_title(d, DefaultRootWindow(d), title);
    if (!w) {
        std::fprintf(stderr, "no window titled \"%s\"\n", title);
        XCloseDisplay(d);
        return 1;
    }
    *display = d;
    *window = w;
    return 0;
}

}  // namespace orvane::testing
