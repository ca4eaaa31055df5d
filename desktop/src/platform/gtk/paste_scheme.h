#pragma once
// The bytes of a paste reach the page through a scheme of their own: the shell offers
// each pasted file under a one-time address, and the page fetches it, so the bytes
// stream from the file into the web view without passing through a script.
#include <webkit2/webkit2.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace orvane::gtk {

inline constexpr char kPasteScheme[] = "orvane-paste";

// What one paste may still read, shared by its files: the bytes are counted as the web
// view reads them, and a file is cut off (its fetch fails) once the paste's total
// passes the cap, whatever size the file reported.
struct PasteBudget {
    std::uint64_t cap = 0;
    std::atomic<std::uint64_t> used{0};
    // Called once, on the main thread, with the name of the file that passed the cap.
    std::function<void(const std::string& name)> over;
    // Called on the main thread with the name of a file that could not be opened when
    // the page fetched it (gone or changed since the paste was checked).
    std::function<void(const std::string& name)> unreadable;
};

// One file offered to the page: a local file read when fetched, or bytes held
// already (a clipboard image).
struct PasteOffer {
    std::string name;
    std::string mime_type;
    std::string path;   // empty: `bytes`
    GBytes* bytes = nullptr;  // owned
    std::shared_ptr<PasteBudget> budget;
};

// A stream that passes `base` (taken) through, counting its bytes against `budget`;
// reads fail once the budget's total passes its cap, and `over` hears of it with `name`.
GInputStream* counted_paste_stream(GInputStream* base, std::shared_ptr<PasteBudget> budget, const std::string& name);

// Registers the scheme on `context`, once; before its views load their pages.
void register_paste_scheme(WebKitWebContext* context);

// Registers the scheme on the context of `view` (once) and offers `offer` to the
// application's page of `view` (`app_origin`); answers its address, valid for one fetch.
std::string offer_pasted_file(WebKitWebView* view, const std::string& app_origin, PasteOffer offer);

}  // namespace orvane::gtk
