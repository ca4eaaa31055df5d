/*
 * Builds the JavaScript through which top-level application pages send commands to the shell and
 * get answers. The page's invoke makes a promise with two random callback ids and sends the
 * command by fetch to the ipc scheme; the result header of the response picks the id to run. When
 * fetch or the reading of its reply fails, that command and the later ones go as script messages
 * through window.ipc to the relay, which adds the invoke key and calls the native handler. The
 * labels script fills in an object that the glue script creates, so it has to run after it.
 */
#include "shell/channel/glue_script.h"

#include "shell/channel/channel.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace orvane {
namespace {

// Placeholders are written {{name}}. The invoke key stays a constant of the closure,
// never a property of a page object.
constexpr std::string_view kTemplate = R"JS((function () {
  'use strict';
  // Only the application's own top-level pages, served from its scheme, get the glue:
  // not frames, and not documents made from object URLs, which share the origin.
  if (window.top !== window || !window.location.href.startsWith({{app_origin}} + '/')) return;
  // The built-ins that see the key, taken before any script of the page runs: a
  // frame of the same origin could replace the page's own later.
  const fetch = window.fetch.bind(window);
  const Headers = window.Headers;
  const ownKeys = Object.keys;
  const lowerCase = Function.prototype.call.bind(String.prototype.toLowerCase);
  const stringify = JSON.stringify;
  const encode = encodeURIComponent;
  {{page_message_script}}
  const osName = {{os_name}};
  const channelFetchCommand = {{channel_fetch_command}};
  const invokeKey = {{invoke_key}};
  const postMessage = window.ipc.postMessage;
  // Header names the glue sets itself, in lower case: the page's own of the same name give way.
  const ownHeaders = { __proto__: null };
  ownHeaders['content-type'] = true;
  ownHeaders[lowerCase({{callback_header}})] = true;
  ownHeaders[lowerCase({{error_header}})] = true;
  ownHeaders[lowerCase({{invoke_key_header}})] = true;

  const internals = window.{{page_object}} || {};
  Object.defineProperty(window, {{page_object_name}}, { value: internals, configurable: false, writable: false });
  internals.hosted = true;
  internals.os = osName;
  internals.channelFetchCommand = channelFetchCommand;
  internals.path = Object.freeze({ sep: '/', delimiter: ':' });

  const callbacks = new Map();
  function transformCallback(callback, once) {
    const id = crypto.getRandomValues(new Uint32Array(1))[0];
    callbacks.set(id, function (value) {
      if (once) callbacks.delete(id);
      return callback && callback(value);
    });
    return id;
  }
  function unregisterCallback(id) { callbacks.delete(id); }
  function runCallback(id, value) {
    const callback = callbacks.get(id);
    if (callback) callback(value);
    else console.warn('[orvane] no callback is registered under id ' + id);
  }

  const serializeKey = {{serialize_key}};
  function replacer(key, value) {
    if (value instanceof Map) return Object.fromEntries(value);
    if (value instanceof ArrayBuffer) return Array.from(new Uint8Array(value));
    if (value instanceof Uint8Array) return Array.from(value);
    if (value && typeof value === 'object' && typeof value[serializeKey] === 'function') return value[serializeKey]();
    return value;
  }
  function plainHeaders(headers) {
    return headers ? Object.fromEntries(new Headers(headers)) : {};
  }

  // The request's headers as a plain record without a prototype: fetch reads its own
  // properties as they are, through no iterator or method page script could replace.
  function requestHeaders(given, type, callback, error) {
    const record = { __proto__: null };
    const page = plainHeaders(given);
    const names = ownKeys(page);
    for (let i = 0; i < names.length; i++) {
      if (!ownHeaders[lowerCase(names[i])]) record[names[i]] = page[names[i]];
    }
    record['Content-Type'] = type;
    record[{{callback_header}}] = callback;
    record[{{error_header}}] = error;
    record[{{invoke_key_header}}] = invokeKey;
    return record;
  }

  let fallback = false;
  function sendIpcMessage(message) {
    const { cmd, callback, error, payload, options } = message;
    if (fallback) {
      // Posted without the key, which every listener of the page's messages would
      // see: the relay in the glue's private world puts it in place of the null.
      const rest = stringify({
        __proto__: null, cmd: cmd, callback: callback, error: error, payload: payload,
        options: { headers: plainHeaders(options && options.headers), customProtocolIpcBlocked: fallback },
      }, replacer);
      postMessage(rest.slice(0, -1) + ',' + stringify({{invoke_key_member}}) + ':null}');
      return;
    }
    const raw = payload instanceof ArrayBuffer || ArrayBuffer.isView(payload) || Array.isArray(payload);
    const headers = requestHeaders(options && options.headers, raw ? 'application/octet-stream' : 'application/json',
                                   '' + callback, '' + error);
    fetch('{{ipc_scheme}}://localhost/' + encode(cmd), {
      __proto__: null,
      method: 'POST',
      body: raw ? payload : stringify(payload, replacer),
      headers: headers,
    }).then(function (response) {
      const id = response.headers.get({{result_header}}) === 'ok' ? callback : error;
      const type = (response.headers.get('Content-Type') || '').split(',')[0];
      const read = type === 'application/json' ? response.json()
        : type === 'text/plain' ? response.text() : response.arrayBuffer();
      return read.then(function (value) { return [id, value]; });
    }).then(function (reply) {
      runCallback(reply[0], reply[1]);
    }, function (reason) {
      console.warn('[orvane] the ipc scheme failed, sending commands as script messages from now on', reason);
      fallback = true;
      sendIpcMessage(message);
    });
  }

  function invoke(cmd, payload, options) {
    return new Promise(function (resolve, reject) {
      const callback = transformCallback(function (value) { unregisterCallback(error); resolve(value); }, true);
      const error = transformCallback(function (value) { unregisterCallback(callback); reject(value); }, true);
      sendIpcMessage({ cmd: cmd, callback: callback, error: error, payload: payload === undefined ? {} : payload,
                       options: options });
    });
  }

  internals.invoke = invoke;
  internals.transformCallback = transformCallback;
  internals.unregisterCallback = unregisterCallback;
  internals.runCallback = runCallback;
  internals.serializeKey = serializeKey;
  // Event listeners are callbacks registered with the event group.
  internals.unregisterListener = function (event, eventId) {
    return invoke('plugin:event|unlisten', { event: event, eventId: eventId });
  };

  // Elements marked as window drag regions move and maximise the window.
  function inDragRegion(target) {
    return target instanceof Element && target.closest('[data-orvane-drag-region]') !== null;
  }
  document.addEventListener('mousedown', function (e) {
    if (e.button === 0 && e.detail === 1 && inDragRegion(e.target)) {
      e.preventDefault();
      invoke('plugin:window|start_dragging').catch(function () {});
    }
  });
  document.addEventListener('dblclick', function (e) {
    if (inDragRegion(e.target)) invoke('plugin:window|internal_toggle_maximize').catch(function () {});
  });
  window.print = function () { return invoke('plugin:webview|print'); };
})();
)JS";

// A JSON string is also a JavaScript string literal, so dump() supplies both the surrounding
// quotes and the escapes: a"b becomes "a\"b". Text that is not valid UTF-8 makes dump() throw, and
// no script is rendered.
std::string js_string(const std::string& text) { return nlohmann::json(text).dump(); }

}  // namespace

// These are bare statements, not a function of their own: they are spliced into the glue's
// closure, where postToSelf stays a local constant. The own-property test matters because the
// property is not configurable, and defining it a second time with another object would throw and
// end the glue script. String(message) is needed since the relay ignores a member that is not a
// string.
std::string default_page_message_script() {
    return R"JS(const postToSelf = window.postMessage.bind(window);
  if (!Object.prototype.hasOwnProperty.call(window, 'ipc')) {
    Object.defineProperty(window, 'ipc', {
      value: Object.freeze({
        // The message handler lives in the glue's private script world, out of the
        // page's reach; the glue's relay there takes messages that the page posts to
        // itself and sends them on with the page's address.
        postMessage: function (message) { postToSelf({ __proto__: null, [)JS" +
           js_string(std::string(kRelayMember)) + R"JS(]: String(message) }, '*'); },
      }),
      configurable: false, enumerable: false, writable: false,
    });
  })JS";
}

// The relay listens for the window's own message events, keeps those whose data has a string under
// the relay member, and passes on the text with the page's current URL. The limit is compared with
// the text as posted, before the key takes the place of null, so the text handed over can be
// longer than the limit by the difference. Text that does not end in the null member is passed on
// unchanged.
std::string render_glue_world_relay_script(const std::string& app_origin, std::size_t limit,
                                           const std::string& invoke_key) {
    // With a member named K and the key abc, the relay swaps the ending ,"K":null} for
    // ,"K":"abc"}. The glue cuts the last brace off its JSON and appends exactly the first form,
    // without spaces and with the member last; a change to that spelling on one side only would
    // leave the null in place.
    const std::string key_member = "," + js_string(std::string(kInvokeKeyMember)) + ":";
    return R"JS((function () {
  'use strict';
  if (window.top !== window || !window.location.href.startsWith()JS" +
           js_string(app_origin + "/") + R"JS()) return;
  const handler = window.webkit.messageHandlers[)JS" +
           js_string(std::string(kIpcHandlerName)) + R"JS(];
  const member = )JS" + js_string(std::string(kRelayMember)) + R"JS(;
  // The glue's messages end with the key member set to null; the key is put in here,
  // where no script of the page can read it.
  const keyless = )JS" + js_string(key_member + "null}") + R"JS(;
  const keyed = )JS" + js_string(key_member + nlohmann::json(invoke_key).dump() + "}") + R"JS(;
  // Only what this document posts to itself: a frame's message has the frame as its source.
  window.addEventListener('message', function (event) {
    const data = event.data;
    if (event.source !== window || !data || typeof data !== 'object' || typeof data[member] !== 'string') return;
    if (data[member].length > )JS" + std::to_string(limit) + R"JS() {
      console.error('[orvane] a page command over the size limit was refused');
      return;
    }
    let text = data[member];
    if (text.endsWith(keyless)) text = text.slice(0, text.length - keyless.length) + keyed;
    handler.postMessage({ message: text, frame: window.location.href });
  });
})();
)JS";
}

// One pass from left to right. For "a{{x}}b" with x giving "1", open is 1 and close is 4, so "a"
// is copied, the name is the one character at 3, "1" is added, pos becomes 6 and the tail "b"
// completes "a1b". Any pair of opening braces counts as a placeholder, so the template's own
// JavaScript has to keep nested braces apart.
std::string fill_script_template(std::string_view text,
                                 const std::function<std::optional<std::string>(std::string_view)>& value) {
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t open = text.find("{{", pos);
        if (open == std::string_view::npos) break;
        // The search begins at the opening braces, so closing pairs earlier in the text are
        // ordinary script.
        const std::size_t close = text.find("}}", open);
        if (close == std::string_view::npos) throw std::runtime_error("unterminated placeholder in a script template");
        out.append(text.substr(pos, open - pos));
        // The name is taken without trimming: spaces inside the braces become part of it and the
        // lookup fails.
        const std::string_view name = text.substr(open + 2, close - open - 2);
        std::optional<std::string> filled = value(name);
        // Only a missing value is an error; an empty string is a valid value and simply removes
        // the placeholder.
        if (!filled) throw std::runtime_error("unknown placeholder in a script template: " + std::string(name));
        out += *filled;
        // The search goes on in the template, not in the output, so braces inside an inserted
        // value are never taken for placeholders.
        pos = close + 2;
    }
    out.append(text.substr(pos));
    return out;
}

// Each launch value or shared constant is matched to its placeholder by name. Whether a value is
// quoted here depends on where the template uses it: most stand as whole expressions and need a
// literal, while three are inserted as they are.
std::string render_page_glue_script(const GlueScriptValues& values) {
    return fill_script_template(kTemplate, [&](std::string_view name) -> std::optional<std::string> {
        // Inserted as code. The template places it before it reads window.ipc.postMessage, so
        // these statements must have defined window.ipc by then.
        if (name == "page_message_script") return values.page_message_script;
        if (name == "os_name") return js_string(values.os_name);
        if (name == "channel_fetch_command") return js_string(values.channel_fetch_command);
        if (name == "invoke_key") return js_string(values.invoke_key);
        if (name == "app_origin") return js_string(values.app_origin);
        // Follows "window." in the template, so the constant has to be a plain identifier; the
        // quoted form below names the same property for defineProperty.
        if (name == "page_object") return std::string(kPageObject);
        if (name == "page_object_name") return js_string(std::string(kPageObject));
        if (name == "serialize_key") return js_string(std::string(kSerializeKey));
        if (name == "invoke_key_member") return js_string(std::string(kInvokeKeyMember));
        // The template uses these header names as record keys and, in lower case, as a filter: a
        // page header with the same name in any letter case is dropped before the glue sets its
        // own.
        if (name == "callback_header") return js_string(std::string(kCallbackHeader));
        if (name == "error_header") return js_string(std::string(kErrorHeader));
        if (name == "invoke_key_header") return js_string(std::string(kInvokeKeyHeader));
        if (name == "result_header") return js_string(std::string(kResultHeader));
        // Lands inside a literal that the template has already quoted, in front of
        // "://localhost/"; quotes added here would break the URL.
        if (name == "ipc_scheme") return std::string(kIpcScheme);
        // Makes the fill throw, so a new placeholder in the template needs its line in this list
        // too.
        return std::nullopt;
    });
}

// Window and web view labels are separate because they can differ: window "main" with web view
// "side" gives currentWindow.label "main", currentWebview.windowLabel "main" and
// currentWebview.label "side".
std::string render_page_labels_script(const std::string& window_label, const std::string& webview_label,
                                      const std::string& app_origin) {
    // Without the page object the script does nothing, so running it before the glue leaves the
    // page with no metadata. The origin is given without a trailing slash, since one is added here
    // and a doubled slash would not match the page's URL.
    return "(function () {\n"
           "  if (window.top !== window || !window.location.href.startsWith(" + js_string(app_origin + "/") + ")) return;\n"
           "  const internals = window." + std::string(kPageObject) + ";\n"
           "  if (internals) internals.metadata = Object.freeze({\n"
           "    currentWindow: Object.freeze({ label: " + js_string(window_label) + " }),\n"
           "    currentWebview: Object.freeze({ windowLabel: " + js_string(window_label) +
           ", label: " + js_string(webview_label) + " }),\n"
           "  });\n"
           "})();\n";
}

}  // namespace orvane
