/*
 * Builds the JavaScript that reroutes link downloads to the shell, along with the address check
 * and the reply that go with it. The injected script posts an address and a file name to the
 * message handler, is_page_download_url() decides whether such an address is acceptable, and
 * download_done_script() yields the call that lets the page give up its object URL. The handler's
 * and the global function's names appear both in the script text and as constants in the header,
 * so they must change together.
 */
#include "shell/download_script.h"

namespace orvane {
namespace {

// The global function doubles as the mark of an installed script: a second run returns early
// instead of wrapping the URL functions again. Revoking a URL drops it from blobs, so a later
// click on it is left to the web view. For a detached link the late listener is added just before
// the native click, so it runs after listeners the page put on the link earlier and respects their
// preventDefault().
constexpr std::string_view kScript = R"JS((() => {
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.download;
  if (!handler || window.__orvaneDownloadDone) return;
  const createURL = URL.createObjectURL;
  const revokeURL = URL.revokeObjectURL;
  const anchorClick = HTMLAnchorElement.prototype.click;
  const blobs = new Map();  // object URL made by the page -> its blob
  const handedOut = new Set();  // object URLs given to the shell, revoked when it is done

  URL.createObjectURL = function createObjectURL(object) {
    const url = createURL.call(URL, object);
    if (object instanceof Blob) blobs.set(url, object);
    return url;
  };
  URL.revokeObjectURL = function revokeObjectURL(url) {
    blobs.delete(String(url));
    return revokeURL.call(URL, url);
  };

  const takeOver = (anchor) => {
    if (!(anchor instanceof HTMLAnchorElement) || !anchor.hasAttribute('download')) return false;
    const href = anchor.href;
    let url;
    if (href.startsWith('data:')) {
      url = href;
    } else if (href.startsWith('blob:') && blobs.has(href)) {
      url = createURL.call(URL, blobs.get(href));
      handedOut.add(url);
    } else {
      return false;
    }
    handler.postMessage({ url, name: anchor.getAttribute('download') || '' });
    return true;
  };

  Object.defineProperty(window, '__orvaneDownloadDone', {
    value: (url) => {
      if (handedOut.delete(url)) revokeURL.call(URL, url);
    },
  });

  // Links in the document: decided after the page's own click handlers.
  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0) return;
    const anchor = event.composedPath().find((node) => node instanceof HTMLAnchorElement && node.hasAttribute('href'));
    if (anchor && takeOver(anchor)) event.preventDefault();
  });

  // Links that are not in the document: their click event never reaches the window.
  HTMLAnchorElement.prototype.click = function click() {
    if (this.isConnected) return anchorClick.call(this);
    const late = (event) => {
      if (!event.defaultPrevented && takeOver(this)) event.preventDefault();
    };
    this.addEventListener('click', late);
    try {
      return anchorClick.call(this);
    } finally {
      this.removeEventListener('click', late);
    }
  };
})();
)JS";

}  // namespace

std::string download_page_script() { return std::string(kScript); }

std::string download_done_script(std::string_view object_url) {
    // The URL is one the script itself made ("blob:" + origin + "/" + UUID) or a data
    // URL; quote it as a JSON string all the same.
    std::string quoted = "\"";
    for (char c : object_url) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (u < 0x20 || c == '<' || c == '>') {
            static constexpr char kHex[] = "0123456789abcdef";
            quoted += "\\u00";
            quoted += kHex[u >> 4];
            quoted += kHex[u & 0xF];
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    // The test before the call makes this a no-op in a page where the function is not defined.
    return "window." + std::string(kDownloadDoneFunction) + " && window." + std::string(kDownloadDoneFunction) +
           "(" + quoted + ");";
}

bool is_page_download_url(std::string_view url, std::string_view app_origin) {
    if (url.starts_with("data:")) return true;
    // The closing slash keeps an origin that merely begins with app_origin from matching, so
    // app_origin must come without one. The bare prefix is refused as well.
    const std::string prefix = "blob:" + std::string(app_origin) + "/";
    return url.size() > prefix.size() && url.starts_with(prefix);
}

}  // namespace orvane
