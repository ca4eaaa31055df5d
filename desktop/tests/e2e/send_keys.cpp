// Test helper: types keys into the top-level window with the given title through
// the X test extension, as a keyboard would.
//   orvane-send-keys <title> <key>...   keys such as "ctrl+q", "shift+ctrl+z", "F10"
//   orvane-send-keys --exists <title>   exit 0 when such a window exists
//   orvane-send-keys --count <title>    prints how many windows have that title
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "x11_window.h"

namespace {

// Walks the whole window tree below w, counting w itself as well, so nested windows with the same
// title each add one. If the children can't be queried, the count so far is returned.
int count_windows_by_title(Display* d, Window w, const char* title) {
    int count = 0;
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        count += std::strcmp(name, title) == 0;
        XFree(name);
    }
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n)) return count;
    for (unsigned i = 0; i < n; ++i) count += count_windows_by_title(d, children[i], title);
    if (children) XFree(children);
    return count;
}

// Resolves every key of the chord before pressing the first, so an unknown name returns false
// without leaving a modifier held down. "ctrl+q" splits into "ctrl" and "q"; the first is mapped
// to the keysym name Control_L, the second is looked up as it stands.
bool press_chord(Display* d, const std::string& chord) {
    std::vector<KeyCode> codes;
    std::size_t start = 0;
    while (true) {
        const auto plus = chord.find('+', start);
        std::string part = chord.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        if (part == "ctrl") part = "Control_L";
        else if (part == "shift") part = "Shift_L";
        else if (part == "alt") part = "Alt_L";
        const KeySym sym = XStringToKeysym(part.c_str());
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
        if (!code) {
            std::fprintf(stderr, "unknown key \"%s\"\n", part.c_str());
            return false;
        }
        codes.push_back(code);
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    for (KeyCode c : codes) XTestFakeKeyEvent(d, c, True, CurrentTime);
    // Keys are released in reverse, as a hand would: for "ctrl+q", q goes up while Control is
    // still down.
    for (auto it = codes.rbegin(); it != codes.rend(); ++it) XTestFakeKeyEvent(d, *it, False, CurrentTime);
    XSync(d, False);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <window title> <key>... | --exists <window title>\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "cannot open display\n");
        return 2;
    }
    // The options are compared before any title lookup, so argv[1] is taken as a title only when
    // it is neither of them.
    if (std::strcmp(argv[1], "--count") == 0) {
        std::printf("%d\n", count_windows_by_title(d, DefaultRootWindow(d), argv[2]));
        XCloseDisplay(d);
        return 0;
    }
    if (std::strcmp(argv[1], "--exists") == 0) {
        const bool found = orvane::testing::find_window_by_title(d, DefaultRootWindow(d), argv[2]) != 0;
        XCloseDisplay(d);
        return found ? 0 : 1;
    }
    const Window w = orvane::testing::find_window_by_title(d, DefaultRootWindow(d), argv[1]);
    if (!w) {
        std::fprintf(stderr, "no window titled \"%s\"\n", argv[1]);
        return 1;
    }
    // Keys sent through the test extension go to whichever window has the focus, not to a named
    // one, so the focus must be set first. The pause gives the change time to take effect.
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    usleep(200 * 1000);
    for (int i = 2; i < argc; ++i) {
        // An unknown key stops the run with status 2; chords before it have already been sent.
        if (!press_chord(d, argv[i])) return 2;
        usleep(300 * 1000);
    }
    XCloseDisplay(d);
    return 0;
}
