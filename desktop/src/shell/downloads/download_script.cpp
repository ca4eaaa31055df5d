/*
 * Builds the JavaScript that brings a page's saves to the shell's download endpoint. Saves start
 * from calls on `window.orvaneDownloads` or from clicks on download links, which takeOver() sorts
 * by address. Both lead blobs through handOver(): it makes an object URL of its own, waits until
 * that can be fetched, sends "expect" for a token, then "wait" with the token, and revokes the URL
 * at the end. A file of the application needs the single request "asset". Link saves share one
 * promise queue, while direct saves are not queued here.
 */
#include "shell/downloads/download_script.h"

#include "shell/channel/channel.h"
#include "shell/channel/glue_script.h"

namespace orvane {
namespace {

// An arrow function called at once, so its constants stay inside the closure. saveMany() relies on
// percent-encoding to keep line breaks out of names: a lone 5-byte file "a b.txt" gives the index
// "5 a%20b.txt" plus a line break, 12 characters, and X-Orvane-Index is 12. The answer is matched
// by position, so it must hold one line per file in the order sent; "+" marks a saved file and a
// missing line counts as an error. takeOver() takes the blob out of `blobs` during the click, so
// the page may revoke its URL right afterwards while the save still waits in the queue.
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
  const responseStatus = Function.prototype.call.bind(Object.getOwnPropertyDescriptor(Response.prototype, 'status').get);
  const PromiseOf = Promise;
  const later = setTimeout.bind(window);
  const responseBlob = Function.prototype.call.bind(Response.prototype.blob);
  const blobSize = Function.prototype.call.bind(Object.getOwnPropertyDescriptor(Blob.prototype, 'size').get);
  const encode = encodeURIComponent;
  const decode = decodeURIComponent;
  const BlobOf = Blob;
  const splitText = Function.prototype.call.bind(String.prototype.split);
  const sliceText = Function.prototype.call.bind(String.prototype.slice);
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
  const Aborter = AbortController;
  const abortWith = Function.prototype.call.bind(AbortController.prototype.abort);
  const signalOf = Function.prototype.call.bind(Object.getOwnPropertyDescriptor(AbortController.prototype, 'signal').get);
  const randomWords = Function.prototype.call.bind(Crypto.prototype.getRandomValues);
  const pageCrypto = crypto;
  const Words = Uint32Array;
  const hex = Function.prototype.call.bind(Number.prototype.toString);

  const again = async (load) => {
    for (let attempt = 1; ; attempt++) {
      try {
        return await load();
      } catch (error) {
        if (attempt >= 4) throw error;
      }
    }
  };

  // An id for one request, the same each time it is sent.
  const requestId = () => {
    const words = randomWords(pageCrypto, new Words(4));
    let id = '';
    for (let i = 0; i < 4; i++) id += hex(0x100000000 + words[i], 16);
    return id;
  };

  // One request to the endpoint. The init and headers objects have no prototype, so
  // no getter the page adds to Object.prototype is consulted while they are read.
  // A navigation the page starts (a link the web view downloads itself) cancels the
  // loads in flight; every request may be sent again. A request that saves something
  // carries an id: the shell answers it again as it did, should only its answer have
  // been lost, instead of saving twice.
  // "Too many at once" (429) passes as the shell's downloads settle: asked again for a while.
  const request = async (op, headers, body) => {
    headers['X-Orvane-Key'] = invokeKey;
    if (op === 'expect' || op === 'wait' || op === 'asset') headers['X-Orvane-Request'] = requestId();
    let response;
    for (let busy = 0; ; busy++) {
      response = await again(() => fetchURL(endpoint + op, { __proto__: null, method: 'POST', headers, body }));
      if (responseStatus(response) !== 429 || busy >= 50) break;
      await new PromiseOf((resolve) => later(resolve, 200));
    }
    const text = await responseText(response);
    if (!responseOk(response)) throw new Failure(text || 'the file could not be saved');
    return text;
  };

  // A new object URL reaches the web view's network process in a message of the page's
  // own, while the shell's download of it is asked for along another path: on a busy
  // machine the download can get there first and find no such URL. Reading the first
  // byte through the same path as the message waits until it has arrived; the rest of
  // the file is not read.
  const registered = async (url, size) => {
    const stop = new Aborter();
    const init = { __proto__: null, signal: signalOf(stop) };
    if (size > 0) init.headers = { __proto__: null, Range: 'bytes=0-0' };
    try {
      await fetchURL(url, init);
    } catch (error) {
      // Reported by the download itself, should it fail.
    } finally {
      abortWith(stop);
    }
  };

  // The shell downloads the blob into the download folder itself (its bytes never
  // pass through JavaScript) and answers a token; "wait" with that token is answered
  // once the file is saved there. The URL is not in `blobs`, so the page never sees
  // it as one of its own.
  const handOver = async (blob, headers) => {
    const url = callURL(URL, blob);
    try {
      await registered(url, blobSize(blob));
      headers['X-Orvane-Url'] = encode(url);
      headers['X-Orvane-Size'] = toText(blobSize(blob));
      const token = await request('expect', headers, null);
      return await request('wait', { __proto__: null, 'X-Orvane-Token': token }, null);
    } finally {
      callRevoke(URL, url);
    }
  };

  const saveNow = (blob, name) => handOver(blob, { __proto__: null, 'X-Orvane-Name': encode(toText(name)) });

  // Many files in one download: an index (a line per file, its size and its name),
  // then the files' bytes; the blob made of them refers to the files, it copies
  // nothing. Answers one outcome per file, in order: { saved } or { error }.
  const saveMany = async (files) => {
    const count = files.length;
    const parts = [];
    let index = '';
    let first = '';
    for (let i = 0; i < count; i++) {
      const file = files[i];
      const blob = file && file.blob;
      if (!isBlob(blob)) throw new Failure('not a file');
      const name = toText(file.name);
      if (i === 0) first = name;
      index += toText(blobSize(blob)) + ' ' + encode(name) + '\n';
      parts[i + 1] = blob;
    }
    if (count === 0) return [];
    parts[0] = index;  // only ASCII: its length is its size in bytes
    const headers = { __proto__: null, 'X-Orvane-Name': encode(first), 'X-Orvane-Index': toText(index.length),
                      'X-Orvane-Count': toText(count) };
    let answer;
    try {
      answer = await handOver(new BlobOf(parts), headers);
    } catch (error) {
      const reason = toText((error && error.message) || 'the file could not be saved');
      const failed = [];
      for (let i = 0; i < count; i++) failed[i] = freeze({ __proto__: null, error: reason });
      return freeze(failed);
    }
    const lines = splitText(answer, '\n');
    const outcomes = [];
    for (let i = 0; i < count; i++) {
      const line = lines[i] || '-';
      const text = decode(sliceText(line, 1));
      outcomes[i] = freeze(line[0] === '+' ? { __proto__: null, saved: text } : { __proto__: null, error: text || 'the file could not be saved' });
    }
    return freeze(outcomes);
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
    value: freeze({ __proto__: null, save, saveMany, pending, running }),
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

// The values become constants of the returned text, so another key or origin needs another
// rendering. The text has to run before the page's own scripts: it binds `fetch` and the other
// builtins as it starts, and would otherwise bind whatever the page had put there. Object URLs
// made before it runs are also missing from `blobs`, so takeOver() declines links to them. Running
// it twice in one window throws at defineProperty, because `orvaneDownloads` is not configurable.
std::string render_download_page_script(std::string_view invoke_key, std::string_view app_origin) {
    // The template is filled by asking this lambda for each placeholder's text by name. In kScript
    // the placeholders stand without quotes around them, as in `const endpoint = {{endpoint}};`,
    // so each branch must return a complete JavaScript literal; a bare string would break the
    // syntax of the whole script and leave the page without any of its download handling.
    return fill_script_template(kScript, [&](std::string_view name) -> std::optional<std::string> {
        if (name == "app_origin") return js_string_literal(app_origin);
        // request() adds this key to the headers object by plain assignment, so its callers pass
        // objects made with `__proto__: null`. On an ordinary object, a setter that the page
        // defined on Object.prototype for "X-Orvane-Key" would be handed the key. New code that
        // handles the key has to keep to this, and to the builtins bound at the top of the script
        // instead of looking up globals when it is called.
        if (name == "invoke_key") return js_string_literal(invoke_key);
        if (name == "endpoint") return js_string_literal(std::string(kDownloadScheme) + "://localhost/");
        // Reached for a name that none of the branches supplies. The three above cover the
        // placeholders kScript has now, so a new one in the script needs its own branch here.
        return std::nullopt;
    });
}

}  // namespace orvane
