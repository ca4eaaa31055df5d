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
  const invokeKey = {{invoke_key}};
  const endpoint = {{endpoint}};
  // Every builtin used below is taken now: the page may replace the globals later,
  // and nothing it puts in their place may ever see the key.
  const fetchURL = window.fetch.bind(window);
  const responseText = Function.prototype.call.bind(Response.prototype.text);
  const responseOk = Function.prototype.call.bind(Object.getOwnPropertyDescriptor(Response.prototype, 'ok').get);
  const responseBlob = Function.prototype.call.bind(Response.prototype.blob);
  const blobSize = Function.prototype.call.bind(Object.getOwnPropertyDescriptor(Blob.prototype, 'size').get);
  const encode = encodeURIComponent;
  const toText = String;
  const Failure = Error;
  const isBlob = (value) => value instanceof Blob;
  const defineProperty = Object.defineProperty;
  const freeze = Object.freeze;
  const createURL = URL.createObjectURL;
  const revokeURL = URL.revokeObjectURL;
  const callURL = Function.prototype.call.bind(createURL);
  const callRevoke = Function.prototype.call.bind(revokeURL);
  const anchorClick = Function.prototype.call.bind(HTMLAnchorElement.prototype.click);
  const listen = Function.prototype.call.bind(EventTarget.prototype.addEventListener);
  const unlisten = Function.prototype.call.bind(EventTarget.prototype.removeEventListener);
  const blobs = new Map();  // object URL made by the page -> its blob
  const mapSet = Function.prototype.call.bind(Map.prototype.set);
  const mapGet = Function.prototype.call.bind(Map.prototype.get);
  const mapHas = Function.prototype.call.bind(Map.prototype.has);
  const mapDelete = Function.prototype.call.bind(Map.prototype.delete);

  const again = async (load) => {
    for (let attempt = 1; ; attempt++) {
      try {
        return await load();
      } catch (error) {
        if (attempt >= 4) throw error;
      }
    }
  };

  // One request to the endpoint. The init and headers objects have no prototype, so
  // no getter the page adds to Object.prototype is consulted while they are read.
  // A navigation the page starts (a link the web view downloads itself) cancels the
  // loads in flight; every request may be sent again.
  const request = async (op, headers, body) => {
    headers['X-Orvane-Key'] = invokeKey;
    const response = await again(() => fetchURL(endpoint + op, { __proto__: null, method: 'POST', headers, body }));
    const text = await responseText(response);
    if (!responseOk(response)) throw new Failure(text || 'the file could not be saved');
    return text;
  };

  // The web view itself downloads the blob into the download folder (its bytes never
  // pass through JavaScript); the shell answers "wait" once the file is saved there.
  // The URL is not in `blobs`, so the page never sees it as one of its own.
  const saveNow = async (blob, name) => {
    const url = callURL(URL, blob);
    try {
      const headers = () => ({ __proto__: null, 'X-Orvane-Url': encode(url) });
      const announced = headers();
      announced['X-Orvane-Name'] = encode(toText(name));
      announced['X-Orvane-Size'] = toText(blobSize(blob));
      await request('expect', announced, null);
      return await request('wait', headers(), null);
    } finally {
      callRevoke(URL, url);
    }
  };

  // Links: one download at a time, in click order.
  let queue = Promise.resolve();
  const inTurn = (work) => {
    const turn = queue.then(work);
    queue = turn.then(() => undefined, () => undefined);
    return turn;
  };

  // The page's own saves: it decides how many go at once (the shell takes a few).
  const save = (blob, name) => {
    if (!isBlob(blob)) return Promise.reject(new Failure('not a file'));
    return saveNow(blob, name);
  };

  // What the page tells the shell about its work: only the latest value of each is
  // sent, one request at a time.
  const reporter = (op, name) => {
    let reported = '0';
    let latest = '0';
    let sending = false;
    return (value) => {
      latest = value;
      if (sending) return;
      sending = true;
      (async () => {
        while (reported !== latest) {
          const value = latest;
          const headers = { __proto__: null };
          headers[name] = value;
          try {
            await request(op, headers, null);
          } catch (error) {}
          reported = value;
        }
        sending = false;
      })();
    };
  };
  // How many files the page still has to save, and whether a run is under way.
  const sendPending = reporter('pending', 'X-Orvane-Count');
  const sendRunning = reporter('running', 'X-Orvane-Running');
  const pending = (count) => sendPending(toText(count >= 0 && count <= 1e6 ? count - (count % 1) : 0));
  const running = (flag) => sendRunning(flag === true ? '1' : '0');

  defineProperty(window, 'orvaneDownloads', {
    value: freeze({ __proto__: null, save, pending, running }),
    writable: false,
    configurable: false,
    enumerable: false,
  });

  URL.createObjectURL = function createObjectURL(object) {
    const url = callURL(URL, object);
    if (isBlob(object)) mapSet(blobs, url, object);
    return url;
  };
  URL.revokeObjectURL = function revokeObjectURL(url) {
    mapDelete(blobs, toText(url));
    return callRevoke(URL, url);
  };

  // A link's download, by its address. The shell reports every failure itself.
  const takeOver = (anchor) => {
    if (!(anchor instanceof HTMLAnchorElement) || !anchor.hasAttribute('download')) return false;
    const href = anchor.href;
    const name = anchor.getAttribute('download') || '';
    let work;
    if (href.startsWith('data:')) {
      work = async () => saveNow(await responseBlob(await again(() => fetchURL(href))), name);
    } else if (href.startsWith('blob:') && mapHas(blobs, href)) {
      const blob = mapGet(blobs, href);
      work = () => saveNow(blob, name);
    } else if (href.startsWith(appOrigin + '/')) {
      work = () => request('asset', { __proto__: null, 'X-Orvane-Url': encode(href), 'X-Orvane-Name': encode(name) }, null);
    } else {
      return false;
    }
    inTurn(work).catch(() => {});
    return true;
  };

  // Links in the document: decided after the page's own click handlers.
  listen(window, 'click', (event) => {
    if (event.defaultPrevented || event.button !== 0) return;
    const anchor = event.composedPath().find((node) => node instanceof HTMLAnchorElement && node.hasAttribute('href'));
    if (anchor && takeOver(anchor)) event.preventDefault();
  });

  // Links that are not in the document: their click event never reaches the window.
  HTMLAnchorElement.prototype.click = function click() {
    if (this.isConnected) return anchorClick(this);
    const late = (event) => {
      if (!event.defaultPrevented && takeOver(this)) event.preventDefault();
    };
    listen(this, 'click', late);
    try {
      return anchorClick(this);
    } finally {
      unlisten(this, 'click', late);
    }
  };
})();
)JS";

}  // namespace

std::string render_download_page_script(std::string_view invoke_key, std::string_view app_origin) {
    return fill_script_template(kScript, [&](std::string_view name) -> std::optional<std::string> {
        if (name == "app_origin") return js_string_literal(app_origin);
        if (name == "invoke_key") return js_string_literal(invoke_key);
        if (name == "endpoint") return js_string_literal(std::string(kDownloadScheme) + "://localhost/");
        return std::nullopt;
    });
}

}  // namespace orvane
