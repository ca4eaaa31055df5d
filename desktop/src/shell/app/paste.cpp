/*
 * Handles pasting into the page: reads file URIs from clipboard data, chooses who performs the
 * paste, and renders the script that delivers files to the page. That script announces the paste,
 * collects the files from a chooser or by fetching, and dispatches a synthetic paste event with
 * those it obtained. The remaining functions word the messages for files that were refused.
 */
#include "shell/app/paste.h"

#include <glib.h>

#include <algorithm>

#include "shell/channel/channel.h"

namespace orvane {
namespace {

std::vector<std::string_view> lines_of(std::string_view data) {
    std::vector<std::string_view> out;
    // Splits at "\n" and drops one "\r" before it, so "a\r\nb\n" gives "a" and "b". Empty lines in
    // between are kept, but a final line break adds none. The views point into the caller's data.
    while (!data.empty()) {
        const auto end = data.find('\n');
        std::string_view line = data.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.push_back(line);
        if (end == std::string_view::npos) break;
        data.remove_prefix(end + 1);
    }
    return out;
}

bool starts_with_ci(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && g_ascii_strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

}  // namespace

std::vector<std::string> pasted_file_uris(std::string_view target, std::string_view data) {
    std::vector<std::string> uris;
    std::vector<std::string_view> lines = lines_of(data);
    std::size_t first = 0;
    // This format puts the operation, "copy" or "cut", on the first line and URIs after it.
    // Without a valid operation nothing is returned, and the two operations are treated alike.
    if (target == kGnomeCopiedFiles) {
        if (lines.empty() || (lines[0] != "copy" && lines[0] != "cut")) return uris;
        first = 1;
    } else if (target != kUriList) {
        return uris;
    }
    for (std::size_t i = first; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // Lines starting with "#" are comments in a URI list; they and empty lines are skipped.
        if (line.empty() || line.front() == '#') continue;
        if (starts_with_ci(line, "file:")) uris.emplace_back(line);
    }
    return uris;
}

// Files win when the page takes them and rank is positive. Otherwise an image goes no further: its
// accompanying text is pasted if the page does not take files, and nothing is pasted in the other
// cases. Without an image the web view does its usual paste.
PasteRoute paste_route(bool page_takes_files, int rank, bool has_image, bool has_text) {
    if (page_takes_files && rank > 0) return PasteRoute::kShellFiles;
    if (has_image) return has_text && !page_takes_files ? PasteRoute::kTextOnly : PasteRoute::kNothing;
    return PasteRoute::kWebView;
}

std::string paste_target_script(std::string_view app_origin) {
    return R"JS((function () {
  if (window.top !== window || window.location.href.indexOf()JS" +
           js_string_literal(std::string(app_origin) + "/") + R"JS() !== 0) return false;
  const active = document.activeElement;
  return !(active && (active.isContentEditable || active.tagName === 'TEXTAREA' ||
    (active.tagName === 'INPUT' && !/^(button|checkbox|color|file|hidden|image|radio|range|reset|submit)$/i.test(active.type))));
})())JS";
}

std::string render_paste_script(const std::vector<PasteLink>& files, std::string_view app_origin,
                                std::string_view chooser_token) {
    std::string list = "[";
    for (const PasteLink& f : files) {
        // The opening bracket makes the size 1, so a comma is added only from the second entry on.
        // Each entry is [url, name, type, size], with the size as a bare number.
        if (list.size() > 1) list += ',';
        list += "[" + js_string_literal(f.url) + "," + js_string_literal(f.name) + "," + js_string_literal(f.mime_type) +
                "," + std::to_string(f.size) + "]";
    }
    list += "]";
    // An entry with an empty URL is taken from the chooser, the others are fetched. Chooser files
    // are matched by position among the empty URLs alone: for disk, fetched, disk, the first and
    // third entries take files 0 and 1. A failed entry is left out without losing the rest, and
    // the settled event, with the same id as the pending one, follows even if no file was
    // obtained.
    return "(function () {\n  if (!" + paste_target_script(app_origin) + ") return;\n  const files = " + list +
           ";\n  const pending = " + js_string_literal(std::string(kPastePendingEvent)) +
           ", settled = " + js_string_literal(std::string(kPasteSettledEvent)) +
           ", chooserType = " + js_string_literal(std::string(kPasteChooserType) + std::string(chooser_token)) + R"JS(;
  const id = Math.random().toString(36).slice(2) + Date.now().toString(36);
  document.dispatchEvent(new CustomEvent(pending, {
    detail: { id: id, files: files.map(([, name, type, size]) => ({ name: name, type: type, size: size })) } }));
  // Files on disk come as Add Files brings them: the shell answers this input's chooser.
  const chosen = !files.some(([url]) => !url) ? Promise.resolve([]) : new Promise((resolve) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.multiple = true;
    input.accept = chooserType;
    input.hidden = true;
    const done = (list) => { input.remove(); resolve(list); };
    input.addEventListener('change', () => done(Array.from(input.files || [])), { once: true });
    input.addEventListener('cancel', () => done([]), { once: true });
    document.body.appendChild(input);
    input.click();
  });
  let next = 0;
  Promise.allSettled(files.map(([url, name, type]) => {
    if (!url) {
      const at = next++;
      return chosen.then((list) => {
        if (!list[at]) throw new Error('not pasted');
        return new File([list[at]], name, { type: type, lastModified: list[at].lastModified });
      });
    }
    return fetch(url, { cache: 'no-store' })
      .then((r) => { if (!r.ok) throw new Error('not pasted'); return r.blob(); })
      .then((blob) => new File([blob], name, { type: type, lastModified: Date.now() }));
  }))
    .then((results) => {
      const made = results.filter((r) => r.status === 'fulfilled').map((r) => r.value);
      if (made.length > 0) {
        const transfer = new DataTransfer();
        for (const file of made) transfer.items.add(file);
        document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: transfer, bubbles: true, cancelable: true }));
      }
      document.dispatchEvent(new CustomEvent(settled, { detail: { id: id } }));
    });
})();)JS";
}

std::string paste_too_large_reason() {
    // Shifting by 20 bits divides by 1,048,576, turning bytes into whole MiB.
    return "a paste may hold at most " + std::to_string(kMaxPasteBytes >> 20) + " MiB";
}

std::string paste_unreadable_image_reason() { return "the clipboard did not hand the image over"; }

std::string refusal_summary(const std::vector<PasteRefusal>& refusals) {
    std::string text;
    // Only the first kNamedRefusals entries are spelled out; the rest are counted, and no refusals
    // give an empty text.
    const std::size_t named = std::min(refusals.size(), kNamedRefusals);
    for (std::size_t i = 0; i < named; ++i) {
        if (!text.empty()) text += '\n';
        text += "\u201c" + refusals[i].name + "\u201d: " + refusals[i].reason;
    }
    const std::size_t rest = refusals.size() - named;
    if (rest > 0) {
        // Thousands grouped with commas, as the count may run into them.
        std::string count = std::to_string(rest);
        // Working from the right keeps the positions still to come valid: "1234567" becomes
        // "1234,567" and then "1,234,567".
        for (std::size_t at = count.size(); at > 3; at -= 3) count.insert(at - 3, ",");
        text += "\nand " + count + (rest == 1 ? " more file" : " more files");
    }
    return text;
}

}  // namespace orvane
