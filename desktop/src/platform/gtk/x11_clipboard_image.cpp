/*
 * Fetches the clipboard's PNG by asking the selection owner to write it into a property of a
 * private, never mapped window, then reading that property back. The answer is measured first: a
 * plain one is taken whole, an incremental one chunk by chunk, with the cap checked before each
 * copy. The timeout applies to each wait for the owner, not to the whole transfer. `out` should
 * start empty, and may hold part of the image after a result other than kTaken.
 */
#include "platform/gtk/x11_clipboard_image.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <memory>

namespace orvane::gtk {
namespace {

using Clock = std::chrono::steady_clock;

// One private connection and the invisible window the owner writes to.
struct Connection {
    Display* display = nullptr;
    Window window = 0;
    Atom clipboard = 0, png = 0, property = 0, incr = 0;

    explicit Connection(const std::string& name) {
        // An empty name lets Xlib use the DISPLAY variable. On failure `display` stays null, which
        // the caller must check before using any other member.
        display = XOpenDisplay(name.empty() ? nullptr : name.c_str());
        if (!display) return;
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
        // Without this mask the server would not report the owner's property writes, and an
        // incremental transfer would time out. SelectionNotify needs no mask.
        XSelectInput(display, window, PropertyChangeMask);
        clipboard = XInternAtom(display, "CLIPBOARD", False);
        png = XInternAtom(display, "image/png", False);
        property = XInternAtom(display, "ORVANE_PASTED_IMAGE", False);
        incr = XInternAtom(display, "INCR", False);
    }
    ~Connection() {
        if (!display) return;
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Waits for the next event on our window that `wanted` accepts; false on timeout.
    template <typename Wanted>
    bool next(XEvent& event, int timeout_ms, Wanted wanted) {
        // A fixed deadline, so unrelated events cannot prolong the wait.
        const auto until = Clock::now() + std::chrono::milliseconds(timeout_ms);
        for (;;) {
            // The queue is emptied before polling, because events Xlib has already read no longer
            // make the socket readable. Events that `wanted` refuses are dropped for good.
            while (XPending(display) > 0) {
                XNextEvent(display, &event);
                if (wanted(event)) return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return false;
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left));
        }
    }

    // The property's type, format and size in bytes, without fetching its content.
    bool measure(Atom& type, int& format, unsigned long& size) {
        unsigned long items = 0;
        unsigned char* data = nullptr;
        // A request of length zero returns no content, but reports the whole size as the bytes
        // remaining.
        if (XGetWindowProperty(display, window, property, 0, 0, False, AnyPropertyType, &type, &format, &items, &size,
                               &data) != Success)
            return false;
        if (data) XFree(data);
        return true;
    }

    // The size an incremental transfer announces (one 32-bit item, held as a long).
    std::uint64_t incr_bound() {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, property, 0, 1, False, incr, &type, &format, &items, &after, &data) !=
            Success)
            return 0;
        std::uint64_t bound = 0;
        // Anything but a single 32-bit item leaves the bound at 0, so only the count of arriving
        // chunks enforces the cap.
        if (data && format == 32 && items == 1) bound = static_cast<unsigned long>(*reinterpret_cast<const long*>(data));
        if (data) XFree(data);
        return bound;
    }

    // Appends the property's bytes (format 8) to `out`, fetched in slices, then deletes it.
    bool take(std::vector<std::uint8_t>& out) {
        constexpr long kSliceLongs = 1 << 16;  // 256 KiB a request
        long offset = 0;
        for (;;) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(display, window, property, offset, kSliceLongs, False, AnyPropertyType, &type, &format,
                                   &items, &after, &data) != Success)
                return false;
            // Frees the slice on every way out of the loop body.
            std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
            if (format != 8 && items > 0) return false;
            if (data) out.insert(out.end(), data, data + items);
            // Offsets count 4-byte units. A property of 600000 bytes comes as 262144, 262144 and
            // 75712 bytes, read at offsets 0, 65536 and 131072.
            offset += static_cast<long>(items / 4);
            if (after == 0) break;
        }
        // Deleting comes after the copy because, in an incremental transfer, it asks the owner for
        // the next chunk.
        XDeleteProperty(display, window, property);
        XFlush(display);
        return true;
    }
};

// The incremental transfer: the owner writes a chunk, we take and delete it, until an
// empty chunk ends it. Stops as soon as more than `cap` bytes have arrived.
ImageRead read_incremental(Connection& c, std::uint64_t cap, std::vector<std::uint8_t>& out, int timeout_ms) {
    for (;;) {
        XEvent event;
        // Our own deletions raise PropertyNotify as well, hence the test for a new value. The
        // event for the initial INCR write precedes SelectionNotify, so the earlier wait has
        // already dropped it.
        const bool got = c.next(event, timeout_ms, [&](const XEvent& e) {
            return e.type == PropertyNotify && e.xproperty.window == c.window && e.xproperty.atom == c.property &&
                   e.xproperty.state == PropertyNewValue;
        });
        if (!got) return ImageRead::kFailed;
        Atom type = 0;
        int format = 0;
        unsigned long size = 0;
        if (!c.measure(type, format, size)) return ImageRead::kFailed;
        if (size == 0) {
            XDeleteProperty(c.display, c.window, c.property);
            XFlush(c.display);
            return out.empty() ? ImageRead::kFailed : ImageRead::kTaken;
        }
        // With a cap of 1000 and 900 bytes held, a chunk of 200 is refused before it is fetched.
        if (out.size() + size > cap) return ImageRead::kTooLarge;
        if (!c.take(out)) return ImageRead::kFailed;
    }
}

}  // namespace

ImageRead read_x11_clipboard_image(const std::string& display_name, std::uint64_t cap, std::vector<std::uint8_t>& out,
                                   int timeout_ms) {
    Connection c(display_name);
    if (!c.display) return ImageRead::kFailed;
    XConvertSelection(c.display, c.clipboard, c.png, c.property, c.window, CurrentTime);
    XFlush(c.display);
    XEvent event;
    const bool answered = c.next(event, timeout_ms, [&](const XEvent& e) {
        return e.type == SelectionNotify && e.xselection.requestor == c.window && e.xselection.selection == c.clipboard;
    });
    // None means that the clipboard has no owner or that the owner cannot supply a PNG.
    if (!answered || event.xselection.property == None) return ImageRead::kFailed;

    Atom type = 0;
    int format = 0;
    unsigned long size = 0;
    if (!c.measure(type, format, size)) return ImageRead::kFailed;
    if (type == c.incr) {
        // The owner's announced size is a lower bound: over the cap, nothing is fetched.
        const std::uint64_t at_least = c.incr_bound();
        if (at_least > cap) return ImageRead::kTooLarge;
        XDeleteProperty(c.display, c.window, c.property);  // starts the transfer
        XFlush(c.display);
        // The check above keeps this reservation within the cap, whatever the owner announces.
        out.reserve(static_cast<std::size_t>(at_least));
        return read_incremental(c, cap, out, timeout_ms);
    }
    if (size > cap) return ImageRead::kTooLarge;
    if (format != 8 || !c.take(out)) return ImageRead::kFailed;
    return out.empty() ? ImageRead::kFailed : ImageRead::kTaken;
}

}  // namespace orvane::gtk
