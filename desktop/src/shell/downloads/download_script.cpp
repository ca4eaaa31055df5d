#include "shell/downloads/download_script.h"

#include "shell/channel/channel.h"
#include "shell/channel/glue_script.h"

namespace orvane {
namespace {

constexpr std::string_view kScript = R"JS((() => {
  'use strict';
  const appOrigin = {{app_origin}};
  // Only the application's own top-level pages: not frames, not object URL documents.
  if (window.top !== window || !location.href.startsWith(appOrigin + '/')) return;
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.download;
  if (!handler) return;
  const invokeKey = {{invoke_key}};
  const chunkBytes = {{chunk_bytes}};
  const send = handler.postMessage.bind(handler);
  const createURL = URL.createObjectURL;
  const revokeURL = URL.revokeObjectURL;
  const anchorClick = HTMLAnchorElement.prototype.click;
  const slice = Blob.prototype.slice;
  const Reader = FileReader;
  const readAsDataURL = FileReader.prototype.readAsDataURL;
  const fetchURL = window.fetch.bind(window);
  const blobs = new Map();  // object URL made by the page -> its blob

  URL.createObjectURL = function createObjectURL(object) {
    const url = createURL.call(URL, object);
    if (object instanceof Blob) blobs.set(url, object);
    return url;
  };
  URL.revokeObjectURL = function revokeObjectURL(url) {
    blobs.delete(String(url));
    return revokeURL.call(URL, url);
  };

  const post = (message) => send(Object.assign({ key: invokeKey, page: location.href }, message));

  // A part of a blob as a base64 data URL: the web view hands strings to the shell
  // whole, array buffers not at all.
  const encode = (part) => new Promise((resolve, reject) => {
    const reader = new Reader();
    reader.onload = () => resolve(reader.result);
    reader.onerror = () => reject(reader.error);
    readAsDataURL.call(reader, part);
  });

  // One download at a time, in click order.
  let queue = Promise.resolve();
  const hand = async (job) => {
    if (job.asset) {
      await post({ op: 'asset', url: job.asset, name: job.name });
      return;
    }
    let blob = job.blob;
    const { id } = await post({ op: 'begin', name: job.name, size: blob ? blob.size : -1 });
    try {
      if (!blob) blob = await (await fetchURL(job.data)).blob();
      for (let start = 0; start < blob.size; start += chunkBytes) {
        await post({ op: 'chunk', id, data: await encode(slice.call(blob, start, start + chunkBytes)) });
      }
    } catch (error) {
      post({ op: 'abort', id, reason: String((error && error.message) || error) });
      return;
    }
    await post({ op: 'end', id });
  };

  const takeOver = (anchor) => {
    if (!(anchor instanceof HTMLAnchorElement) || !anchor.hasAttribute('download')) return false;
    const href = anchor.href;
    const name = anchor.getAttribute('download') || '';
    let job;
    if (href.startsWith('data:')) job = { data: href, name };
    else if (href.startsWith('blob:') && blobs.has(href)) job = { blob: blobs.get(href), name };
    else if (href.startsWith(appOrigin + '/')) job = { asset: href, name };
    else return false;
    // The shell reports every failure itself.
    queue = queue.then(() => hand(job)).catch(() => {});
    return true;
  };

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

std::string render_download_page_script(std::string_view invoke_key, std::string_view app_origin) {
    return fill_script_template(kScript, [&](std::string_view name) -> std::optional<std::string> {
        if (name == "app_origin") return js_string_literal(app_origin);
        if (name == "invoke_key") return js_string_literal(invoke_key);
        if (name == "chunk_bytes") return std::to_string(kDownloadChunkBytes);
        return std::nullopt;
    });
}

}  // namespace orvane
