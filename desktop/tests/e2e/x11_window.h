#pragma once
// Shared by the X11 test helpers: finds a top-level window by its title.
#include <X11/Xlib.h>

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

}  // namespace orvane::testing
